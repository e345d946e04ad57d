// The form manager: nested switches of the shaped-form machinery, and a form kept on top on its
// new window with its hook and shape.
#include <gtest/gtest.h>

#include "ombrix/runtime/OXManager.h"
#include "ombrix/runtime/tests/ShapedFormFixture.h"
#include "platform/user/WindowPos.h"

namespace {

// Members are initialised in the order written: the form must exist before its parts, and the
// procedure is read after both have been made. The form is 240 by 180 (290 - 50, 220 - 40), the
// size the first ellipses below are checked against.
class OXManagerTest : public ShapedFormTest {
protected:
  TForm* form = NewForm({50, 40, 290, 220});
  TFormRegion* region = new TFormRegion(form);
  TOXManager* manager = new TOXManager(form);
  WNDPROC hook = ProcOf(form);
};

TEST_F(OXManagerTest, NestedDeactivationsAreCounted) {
  // The procedure the hook replaced, so finding it on the window means the form is unhooked.
  const WNDPROC own = region->Coordinator()->OldWndProc();
  manager->Deactivate();
  manager->Deactivate();
  EXPECT_EQ(ProcOf(form), own);
  // One activation against two deactivations takes the count from 2 to 1, so the form stays
  // unhooked until the next.
  manager->Activate();
  EXPECT_EQ(ProcOf(form), own);
  EXPECT_EQ(manager->DeactivationCount(), 1);
  manager->Activate();
  EXPECT_TRUE(region->Coordinator()->Hooked());
  EXPECT_EQ(region->Coordinator()->OldWndProc(), own);
  // Activating without a deactivation hooks nothing a second time.
  manager->Activate();
  EXPECT_EQ(manager->DeactivationCount(), 0);
  // Had the hook been put on twice, the saved procedure would now be the hook itself.
  EXPECT_EQ(region->Coordinator()->OldWndProc(), own);
  region->SetClientDrag(true);
  EXPECT_EQ(SendMessage(form->Handle(), WM_NCHITTEST, 0, PointToLParam({100, 100})), HTCAPTION);
}

TEST_F(OXManagerTest, ActivationRebuildsWhatChangedWhileUnhooked) {
  region->SetRegion("E0,0,W,H");
  manager->Deactivate();
  form->SetBounds(50, 40, 100, 60);  // nobody rebuilds: the form is unhooked
  EXPECT_EQ(region->BuiltRegion(), Region::Ellipse({0, 0, 240, 180}));
  manager->Activate();
  EXPECT_EQ(GetWindowRgn(form->Handle()), Region::Ellipse({0, 0, 100, 60}));
}

TEST_F(OXManagerTest, StayingOnTopKeepsHookAndShapeOnTheNewWindow) {
  region->SetRegion("E0,0,W,H");
  region->SetClientDrag(true);
  const HWND before = form->Handle();
  manager->StayOnTop(true);
  const HWND after = form->Handle();
  EXPECT_NE(after, before);
  EXPECT_FALSE(IsWindow(before));
  EXPECT_TRUE(GetWindowLongPtr(after, GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_EQ(GetWindowRgn(after), Region::Ellipse({0, 0, 240, 180}));
  // The screen point is the ellipse's centre, 50 + 240 / 2 and 40 + 180 / 2; the answer shows that
  // the new window's messages still pass through the hook.
  EXPECT_EQ(SendMessage(after, WM_NCHITTEST, 0, PointToLParam({170, 130})), HTCAPTION);
  EXPECT_EQ(manager->DeactivationCount(), 0);

  manager->StayOnTop(false);
  EXPECT_FALSE(GetWindowLongPtr(form->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_EQ(GetWindowRgn(form->Handle()), Region::Ellipse({0, 0, 240, 180}));
}

TEST_F(OXManagerTest, TheLastPartGoingRestoresTheFormsProcedureAfterDeactivation) {
  const WNDPROC own = region->Coordinator()->OldWndProc();
  manager->Deactivate();
  // Deleted while unhooked, the parts must leave the form's procedure in place.
  delete region;
  delete manager;
  EXPECT_EQ(ProcOf(form), own);
}

}  // namespace
