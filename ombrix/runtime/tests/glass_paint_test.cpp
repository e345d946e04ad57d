// Glass on the headless screen with windows behind: the form hidden for the capture and shown
// again as it was, the wait that lets the windows below repaint, the last capture reused while
// the form is moved, and the option that composes without hiding.
#include <gtest/gtest.h>

#include <vector>

#include "ombrix/runtime/GlassRegion.h"
#include "ombrix/runtime/tests/ShapedFormFixture.h"
#include "ombrix/runtime/tests/WatchedForm.h"
#include "platform/user/Activation.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/WindowPos.h"
#include "platform/vcl/stdctrls/Timer.h"

namespace {

class GlassPaint : public ShapedFormTest {
protected:
  TForm* below = NewForm({0, 0, 400, 300}, bsNone, clBlue);
  TWatchedForm* glassy = NewForm<TWatchedForm>({60, 50, 260, 200}, bsNone, clRed);
  // Black glass at 50 over the whole client area but a 10-pixel strip on the left.
  TGlassRegion* glass = NewGlass();

  TGlassRegion* NewGlass() {
    auto* g = new TGlassRegion(glassy);
    g->SetRegion("R10,0,W,H");
    ui_.RunUntilIdle();
    return g;
  }
  // Paints the glass form and gives the time the paint took on the virtual clock.
  std::uint32_t Repaint() {
    const std::uint32_t before = clock_.Ticks();
    glassy->Invalidate();
    ui_.RunUntilIdle();
    return clock_.Ticks() - before;
  }
  // The stacking of the desktop's windows, top first.
  std::vector<HWND> ZOrder() {
    std::vector<HWND> order;
    for (HWND w = GetWindow(below->Handle(), GW_HWNDFIRST); w; w = GetWindow(w, GW_HWNDNEXT))
      if (IsWindowVisible(w)) order.push_back(w);
    return order;
  }
};

TEST_F(GlassPaint, TheFormIsHiddenForDelayTimeAndShowsTheWindowsBelowThroughItsGlass) {
  glassy->hides = 0;
  EXPECT_EQ(Repaint(), 300u) << "the virtual clock moves while the paint waits";
  EXPECT_EQ(glassy->hides, 1);
  EXPECT_EQ(ScreenPixel(60 + 100, 50 + 50), RGB(0, 0, 127)) << "blue behind, black glass at 50";
  EXPECT_EQ(ScreenPixel(60 + 5, 50 + 50), RGB(255, 0, 0)) << "the form's colour outside the glass";

  // Set on another glass region of the form, the delay is the form's.
  auto* second = new TGlassRegion(glassy);
  second->SetDelayTime(40);
  EXPECT_EQ(glass->DelayTime(), 40u);
  EXPECT_EQ(Repaint(), 40u);
  delete second;
}

TEST_F(GlassPaint, TheFormComesBackWithItsActivationAndPlaceInTheZOrder) {
  struct Case {
    const char* name;
    bool glassyActive;
  };
  for (const Case& c : {Case{"the glass form active", true}, Case{"a form above it active", false}}) {
    SCOPED_TRACE(c.name);
    TForm* above = NewForm({300, 20, 500, 120}, bsNone, clGreen);
    if (c.glassyActive) SetActiveWindow(glassy->Handle());
    ui_.RunUntilIdle();
    const HWND active = GetActiveWindow();
    const std::vector<HWND> order = ZOrder();
    ASSERT_EQ(active == glassy->Handle(), c.glassyActive);
    Repaint();
    EXPECT_EQ(GetActiveWindow(), active);
    EXPECT_EQ(ZOrder(), order);
    EXPECT_TRUE(IsWindowVisible(glassy->Handle()));
    DestroyForm(above);
  }
}

TEST_F(GlassPaint, WindowsBelowRepaintWhileTheFormWaitsHidden) {
  // A window below changes its colour 100 ms into the wait; the capture comes after.
  TTimer timer(below);
  timer.SetInterval(100);
  timer.SetOnTimer(TNotifyEvent([&](TObject*) {
    timer.SetEnabled(false);
    below->SetColor(clLime);
  }));
  ui_.RunUntilIdle();
  EXPECT_EQ(Repaint(), 300u);
  EXPECT_EQ(ScreenPixel(160, 100), RGB(0, 127, 0));
}

TEST_F(GlassPaint, MovingOrSizingReusesTheLastCaptureWithoutHiding) {
  SendMessage(glassy->Handle(), WM_ENTERSIZEMOVE, 0, 0);
  below->SetColor(clLime);
  ui_.RunUntilIdle();
  glassy->hides = 0;
  EXPECT_EQ(Repaint(), 0u);
  EXPECT_EQ(glassy->hides, 0);
  EXPECT_EQ(ScreenPixel(160, 100), RGB(0, 0, 127)) << "the capture made before the move";
  // The move itself repaints, again from the old capture.
  glassy->SetBounds(glassy->Left() + 20, glassy->Top(), glassy->Width(), glassy->Height());
  ui_.RunUntilIdle();
  EXPECT_EQ(glassy->hides, 0);
  EXPECT_EQ(ScreenPixel(180, 100), RGB(0, 0, 127));

  SendMessage(glassy->Handle(), WM_EXITSIZEMOVE, 0, 0);
  EXPECT_EQ(Repaint(), 300u);
  EXPECT_EQ(glassy->hides, 1);
  EXPECT_EQ(ScreenPixel(180, 100), RGB(0, 127, 0));
}

TEST_F(GlassPaint, ThePreviewWhileDesigningNeverHidesTheForm) {
  glass->SetColor(clBlue);
  glassy->SetDesigning(true);
  ui_.RunUntilIdle();
  glassy->hides = 0;
  EXPECT_EQ(Repaint(), 0u);
  EXPECT_EQ(glassy->hides, 0);
  // Inside the client area the glass is a checkerboard of its colour and the form's.
  const TPoint client = glassy->ClientOrigin();
  const COLORREF a = ScreenPixel(client.X + 50, client.Y + 50), b = ScreenPixel(client.X + 51, client.Y + 50);
  EXPECT_NE(a, b);
  for (COLORREF c : {a, b}) EXPECT_TRUE(c == RGB(0, 0, 255) || c == RGB(255, 0, 0)) << std::hex << c;
  glassy->SetDesigning(false);
}

TEST_F(GlassPaint, FlickerFreeComposesFromTheWindowsBelowWithoutHiding) {
  glass->Coordinator()->SetFlickerFree(true);
  // A window above the glass form does not show through it.
  TForm* above = NewForm({200, 120, 320, 240}, bsNone, clYellow);
  glassy->hides = 0;
  EXPECT_EQ(Repaint(), 0u);
  EXPECT_EQ(glassy->hides, 0);
  EXPECT_EQ(ScreenPixel(160, 100), RGB(0, 0, 127));
  EXPECT_EQ(ScreenPixel(250, 190), RGB(255, 255, 0));
  // Under the part the window above covers, the glass is still made of the window below.
  SetWindowPos(above->Handle(), nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
  ui_.RunUntilIdle();
  EXPECT_EQ(ScreenPixel(250, 190), RGB(0, 0, 127));
  DestroyForm(above);
}

}  // namespace
