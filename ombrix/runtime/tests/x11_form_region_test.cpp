// A form region on the real desktop: under Xvfb, a capture of the root window shows the form
// exactly inside its region and the root everywhere else around it.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "ombrix/runtime/RegionParts.h"
#include "platform/backend/X11Backend.h"
#include "platform/backend/tests/XvfbServer.h"
#include "platform/user/Desktop.h"
#include "platform/user/QueueSources.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/WindowPos.h"
#include "platform/vcl/forms/Forms.h"

namespace {

TEST(X11FormRegion, TheRootShowsTheFormExactlyInsideItsRegion) {
  XvfbServer& server = XvfbServer::Shared();
  REQUIRE_XVFB(server);
  X11Options options;
  options.display = server.Display().c_str();
  auto owned = std::make_unique<X11Backend>(options);
  X11Backend* backend = owned.get();
  Desktop desktop(std::move(owned));

  const TRect bounds{60, 50, 300, 230};
  const Bitmap before = backend->CaptureScreen(bounds);
  std::unique_ptr<TForm> form(TCustomForm::CreateNew<TForm>(nullptr));
  form->SetBorderStyle(bsNone);
  form->SetColor(clRed);
  form->SetBoundsRect(bounds);
  auto* region = new TFormRegion(form.get());
  region->SetRegion("U0,0,W,H,60,60\r\nD\r\nE70,60,W-70,H-50");
  form->Show();

  Region expected = Region::RoundRect({0, 0, 240, 180}, 60, 60);
  expected.CombineWith(Region::Ellipse({70, 60, 170, 130}), RGN_DIFF);
  // What the root shows, as the window's pixels and the root's own.
  const auto wrongPixels = [&] {
    const Bitmap shot = backend->CaptureScreen(bounds);
    int wrong = 0;
    for (int y = 0; y < shot.Height(); ++y)
      for (int x = 0; x < shot.Width(); ++x)
        if (shot.Pixel(x, y) != (expected.Contains(x, y) ? RGB(255, 0, 0) : before.Pixel(x, y))) ++wrong;
    return wrong;
  };
  // The window is mapped and painted through the server's events; wait for them, not for time.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  int wrong = 0;
  do {
    MSG msg;
    while (PeekMessage(msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(msg);
    wrong = wrongPixels();
    if (wrong == 0) break;
    PullDisplayEvents(50);
  } while (std::chrono::steady_clock::now() < deadline);
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(GetWindowRgn(form->Handle()), expected);
}

}  // namespace
