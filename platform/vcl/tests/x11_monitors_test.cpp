// Two RandR monitors on an X server of the test's own: the program learns of them from the
// server's change notice, places and maximises forms on the monitor they belong to, and each
// monitor's work area is what the desktop's work area leaves of it.
#include <gtest/gtest.h>

#include <memory>

#include "RunUntil.h"
#include "platform/backend/X11Backend.h"
#include "platform/backend/tests/XClient.h"
#include "platform/backend/tests/XvfbServer.h"
#include "platform/user/Activation.h"
#include "platform/user/Desktop.h"
#include "platform/user/Screen.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/WindowPos.h"
#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/forms/ScreenObject.h"

namespace {

const TRect kLeft{0, 0, 640, 800}, kRight{640, 0, 1280, 800};

TEST(X11Monitors, FormsFollowTheMonitorsTheServerTellsOf) {
  if (!XvfbServer::Installed()) GTEST_SKIP() << "Xvfb is not installed";
  // A server of its own: the monitors set here would move the other tests' windows.
  XvfbServer server("1280x800x24");
  ASSERT_TRUE(server.Running()) << server.Failure();
  X11Options options;
  options.display = server.Display().c_str();
  auto owned = std::make_unique<X11Backend>(options);
  X11Backend& backend = *owned;
  Desktop desktop(std::move(owned));
  XClient client(server.Display());
  ASSERT_EQ(Screen->MonitorCount(), 1);
  EXPECT_EQ(Screen->PrimaryMonitor()->BoundsRect(), (TRect{0, 0, 1280, 800}));

  struct Counts {
    int displayChanges = 0;
  };
  auto counts = std::make_shared<Counts>();
  std::unique_ptr<TForm> main(TCustomForm::CreateNew<TForm>(nullptr));
  main->SetBoundsRect(Bounds(700, 100, 300, 200));
  const TWndMethod inherited = main->WindowProc();
  main->SetWindowProc([counts, inherited](TMessage& m) {
    if (m.Msg == WM_DISPLAYCHANGE) ++counts->displayChanges;
    inherited(m);
  });
  main->Show();
  ASSERT_TRUE(RunUntil([&] { return GetActiveWindow() == main->Handle(); }));

  client.SetMonitor("Right", kRight, false, false);
  client.SetMonitor("Left", kLeft, true, true);
  client.MakeFirstOutputPrimary();
  ASSERT_TRUE(RunUntil([&] { return counts->displayChanges == 1; })) << "the change never reached the form";
  ASSERT_EQ(Screen->MonitorCount(), 2);
  EXPECT_EQ(Screen->Monitors(0)->BoundsRect(), kLeft);
  EXPECT_EQ(Screen->Monitors(1)->BoundsRect(), kRight);
  EXPECT_EQ(Screen->Width(), 640);

  // Centred on the monitor of the active form, the right one.
  std::unique_ptr<TForm> dialog(TCustomForm::CreateNew<TForm>(nullptr));
  dialog->SetBounds(0, 0, 200, 100);
  dialog->SetPosition(poScreenCenter);
  dialog->Show();
  backend.Sync();
  const TRect centred = Bounds(640 + (640 - 200) / 2, (800 - 100) / 2, 200, 100);
  EXPECT_EQ(WindowRect(dialog->Handle()), centred);
  EXPECT_EQ(client.Geometry(backend.NativeWindow(desktop.DisplayWindowOf(dialog->Handle()))), centred);
  dialog.reset();

  // A panel a desktop keeps along the bottom leaves each monitor less; the main form, mostly on
  // the right monitor, is maximised there.
  const std::uint32_t workArea[] = {0, 0, 1280, 770};
  xcb_change_property(client.Connection(), XCB_PROP_MODE_REPLACE, client.Root(), client.Atom("_NET_WORKAREA"),
                      XCB_ATOM_CARDINAL, 32, 4, workArea);
  client.Sync();
  ASSERT_TRUE(RunUntil([&] { return counts->displayChanges == 2; })) << "the new work area is no news";
  EXPECT_EQ(Screen->Monitors(1)->WorkareaRect(), (TRect{640, 0, 1280, 770}));
  EXPECT_EQ(Screen->WorkAreaRect(), (TRect{0, 0, 640, 770}));
  main->SetWindowState(wsMaximized);
  backend.Sync();
  const int fx = GetSystemMetrics(SM_CXFRAME), fy = GetSystemMetrics(SM_CYFRAME);
  const TRect maximized{640 - fx, -fy, 1280 + fx, 770 + fy};
  EXPECT_EQ(WindowRect(main->Handle()), maximized);
  EXPECT_EQ(client.Geometry(backend.NativeWindow(desktop.DisplayWindowOf(main->Handle()))), maximized);
  main->SetWindowProc(inherited);
}

}  // namespace
