// Glass on the real desktop: under Xvfb, the root window shows a glass form over windows of
// known colours as the blend of those colours, also without hiding it where the server composes.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "ombrix/runtime/GlassRegion.h"
#include "ombrix/runtime/tests/WatchedForm.h"
#include "platform/backend/X11Backend.h"
#include "platform/backend/tests/XvfbServer.h"
#include "platform/user/Desktop.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/QueueSources.h"
#include "platform/user/WindowPos.h"
#include "platform/vcl/forms/Forms.h"

namespace {

template <class F = TForm>
std::unique_ptr<F> ShownForm(const TRect& bounds, TColor color) {
  std::unique_ptr<F> form(TCustomForm::CreateNew<F>(nullptr));
  form->SetBorderStyle(bsNone);
  form->SetColor(color);
  form->SetBoundsRect(bounds);
  form->Show();
  return form;
}

TEST(X11Glass, TheRootShowsTheBlendOfTheWindowsBehindTheGlass) {
  XvfbServer& server = XvfbServer::Shared();
  REQUIRE_XVFB(server);
  X11Options options;
  options.display = server.Display().c_str();
  auto owned = std::make_unique<X11Backend>(options);
  X11Backend* backend = owned.get();
  Desktop desktop(std::move(owned));

  for (bool flickerFree : {false, true}) {
    SCOPED_TRACE(flickerFree ? "flicker-free option" : "hide and capture");
    const std::unique_ptr<TForm> left = ShownForm({100, 100, 200, 300}, clBlue);
    const std::unique_ptr<TForm> right = ShownForm({200, 100, 300, 300}, clYellow);
    const std::unique_ptr<TWatchedForm> glassy = ShownForm<TWatchedForm>({150, 150, 250, 250}, clRed);
    auto* glass = new TGlassRegion(glassy.get());
    glass->SetDelayTime(100);
    glass->Coordinator()->SetFlickerFree(flickerFree);
    glass->SetColor(clWhite);
    glass->SetRegion("R0,0,W,H");
    // Black glass over white would not tell the two apart: at 50 blue gives (127, 127, 255)
    // and yellow (255, 255, 127).
    const auto blended = [&] {
      const Bitmap shot = backend->CaptureScreen({150, 150, 250, 250});
      return shot.Pixel(20, 50) == RGB(127, 127, 255) && shot.Pixel(80, 50) == RGB(255, 255, 127);
    };
    // Painted through the server's events: wait for them, not for time.
    const auto shownSoon = [&] {
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      do {
        MSG msg;
        while (PeekMessage(msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(msg);
        if (blended()) return true;
        PullDisplayEvents(50);
      } while (std::chrono::steady_clock::now() < deadline);
      return false;
    };
    EXPECT_TRUE(shownSoon());
    // Painted again: with the option the server's off-screen pictures serve, and the form stays.
    glassy->hides = 0;
    glassy->Invalidate();
    EXPECT_TRUE(shownSoon());
    EXPECT_EQ(glassy->hides, flickerFree ? 0 : 1);
    EXPECT_TRUE(IsWindowVisible(glassy->Handle()));
  }
}

}  // namespace
