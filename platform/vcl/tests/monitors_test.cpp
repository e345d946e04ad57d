// Two monitors on the headless screen: the screen object lists them, forms are placed and
// maximised on the monitor they belong to, and a change of monitors reaches the forms.
#include "FormFixture.h"

#include <memory>

#include "platform/user/Screen.h"
#include "platform/user/SystemMetrics.h"
#include "platform/vcl/forms/ScreenObject.h"

namespace {

TPoint TopLeft(const TRect& r) { return {r.Left, r.Top}; }

// The primary monitor on the left with a panel along its top, a taller second one on its right.
const MonitorArea kLeft{{0, 0, 800, 600}, {0, 30, 800, 600}};
const MonitorArea kRight{{800, 0, 1824, 768}, {800, 0, 1824, 728}};

class MonitorsTest : public FormTest {
protected:
  MonitorsTest() {
    display_->SetScreenSize({1824, 768});
    display_->SetMonitors({kLeft, kRight});
    ui_.RunUntilIdle();
  }
};

TEST_F(MonitorsTest, TheScreenListsTheMonitorsThePrimaryFirst) {
  ASSERT_EQ(Screen->MonitorCount(), 2);
  const TMonitor* primary = Screen->Monitors(0);
  EXPECT_TRUE(primary->Primary());
  EXPECT_EQ(primary, Screen->PrimaryMonitor());
  EXPECT_EQ(primary->BoundsRect(), kLeft.bounds);
  const TMonitor* second = Screen->Monitors(1);
  EXPECT_FALSE(second->Primary());
  EXPECT_EQ(second->MonitorNum(), 1);
  EXPECT_EQ((TRect{second->Left(), second->Top(), second->Left() + second->Width(), second->Top() + second->Height()}),
            kRight.bounds);
  EXPECT_EQ(second->WorkareaRect(), kRight.workArea);
  EXPECT_THROW(Screen->Monitors(2), EListError);
  // The screen's size is the primary monitor's, the desktop all of them.
  EXPECT_EQ(Screen->Width(), 800);
  EXPECT_EQ(Screen->Height(), 600);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
  EXPECT_EQ(Screen->DesktopWidth(), 1824);
  EXPECT_EQ(Screen->DesktopHeight(), 768);
  EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), 2);
  EXPECT_EQ(Screen->WorkAreaRect(), kLeft.workArea);
  // A rectangle belongs to the monitor that shows most of it, or to the nearest.
  EXPECT_EQ(Screen->MonitorFromRect({700, 100, 1000, 200}), second);
  EXPECT_EQ(Screen->MonitorFromRect({700, 100, 850, 200}), primary);
  EXPECT_EQ(Screen->MonitorFromRect({2000, 100, 2100, 200}), second);
}

TEST_F(MonitorsTest, FormsArePlacedOnTheirMonitor) {
  TForm* main = NewForm(Bounds(900, 100, 300, 200));
  main->Show();
  ASSERT_EQ(GetActiveWindow(), main->Handle());
  const struct {
    TPosition position;
    TPoint expected;  // of a 200 x 100 form
  } cases[] = {
      // On the monitor of the active form, the second one.
      {poScreenCenter, {800 + (1024 - 200) / 2, (768 - 100) / 2}},
      {poDesktopCenter, {(1824 - 200) / 2, (768 - 100) / 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(GetEnumName(c.position));
    std::unique_ptr<TForm> form(TCustomForm::CreateNew<TForm>(nullptr));
    form->SetBounds(10, 20, 200, 100);
    form->SetPosition(c.position);
    form->Show();
    EXPECT_EQ(TopLeft(WindowRect(form->Handle())), c.expected);
  }
  // Without an active form, the primary monitor.
  main->Hide();
  std::unique_ptr<TForm> alone(TCustomForm::CreateNew<TForm>(nullptr));
  alone->SetBounds(10, 20, 200, 100);
  alone->SetPosition(poScreenCenter);
  alone->Show();
  EXPECT_EQ(TopLeft(WindowRect(alone->Handle())), (TPoint{(800 - 200) / 2, (600 - 100) / 2}));
}

TEST_F(MonitorsTest, ADefaultPlaceIsInThePrimaryMonitorsWorkArea) {
  std::unique_ptr<TForm> form(TCustomForm::CreateNew<TForm>(nullptr));
  form->SetPosition(poDefault);
  form->Show();
  const TRect placed = WindowRect(form->Handle());
  EXPECT_TRUE(kLeft.workArea.Contains(TopLeft(placed))) << placed.Left << "," << placed.Top;
  EXPECT_EQ(placed.Width(), 400);  // half the primary monitor
  EXPECT_EQ(placed.Height(), 300);
}

TEST_F(MonitorsTest, MaximisingFillsTheWorkAreaOfTheFormsMonitor) {
  const int fx = GetSystemMetrics(SM_CXFRAME), fy = GetSystemMetrics(SM_CYFRAME);
  const struct {
    const char* name;
    TRect bounds;
    MonitorArea monitor;
  } cases[] = {
      {"on the primary monitor", Bounds(100, 100, 300, 200), kLeft},
      {"on the second monitor", Bounds(1000, 300, 300, 200), kRight},
      {"mostly on the second", Bounds(700, 300, 300, 200), kRight},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TForm* form = NewForm(c.bounds);
    form->Show();
    form->SetWindowState(wsMaximized);
    const TRect& w = c.monitor.workArea;
    EXPECT_EQ(WindowRect(form->Handle()), (TRect{w.Left - fx, w.Top - fy, w.Right + fx, w.Bottom + fy}));
    form->SetWindowState(wsNormal);
    EXPECT_EQ(WindowRect(form->Handle()), c.bounds);
    delete form;
  }
}

TEST_F(MonitorsTest, AChangeOfMonitorsReachesTheFormsAndTheScreen) {
  TForm* form = NewForm(Bounds(100, 100, 300, 200));
  int changes = 0;
  LPARAM size = 0;
  const TWndMethod inherited = form->WindowProc();
  form->SetWindowProc([&, inherited](TMessage& m) {
    if (m.Msg == WM_DISPLAYCHANGE) {
      ++changes;
      size = m.LParam;
    }
    inherited(m);
  });
  form->Show();
  ui_.RunUntilIdle();
  display_->SetMonitors({kRight, kLeft});
  ui_.RunUntilIdle();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(size, MAKELPARAM(1824, 768));
  EXPECT_EQ(Screen->PrimaryMonitor()->BoundsRect(), kRight.bounds);
  EXPECT_EQ(Screen->Width(), 1024);
  form->SetWindowProc(inherited);
}

TEST_F(MonitorsTest, MonitorsOutsideTheScreenAreRefused) {
  const MonitorArea wrong[] = {
      {{1800, 0, 1900, 100}, {1800, 0, 1900, 100}},  // beyond the right edge
      {{0, 0, 0, 600}, {0, 0, 0, 600}},              // empty
      {{0, 0, 800, 600}, {0, 0, 900, 600}},          // its work area beyond it
  };
  for (const MonitorArea& m : wrong) EXPECT_THROW(display_->SetMonitors({m}), EBackendError);
  ASSERT_EQ(Screen->MonitorCount(), 2);  // as they were
  display_->SetMonitors({});
  ASSERT_EQ(Screen->MonitorCount(), 1);
  EXPECT_EQ(Screen->PrimaryMonitor()->BoundsRect(), (TRect{0, 0, 1824, 768}));
}

}  // namespace
