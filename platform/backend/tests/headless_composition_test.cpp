// The virtual screen: windows composed in stacking order through their shapes.
#include <gtest/gtest.h>

#include "platform/backend/HeadlessBackend.h"

namespace {
constexpr COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kGreen = RGB(0, 255, 0);

class HeadlessScreen : public ::testing::Test {
protected:
  // A shown window filled with one colour and presented in full.
  BackendWindowId SolidWindow(const TRect& bounds, COLORREF color) {
    // A window appears in the composition only once it is both shown and presented, so the helper
    // does both. Each new window also lands above the earlier ones.
    BackendWindowId id = screen.CreateTopLevel(bounds);
    screen.Show(id, true);
    PresentSolid(id, bounds.Width(), bounds.Height(), color);
    return id;
  }
  void PresentSolid(BackendWindowId id, int w, int h, COLORREF color) {
    Bitmap fb(w, h);
    fb.Fill(color);
    screen.Present(id, fb, Region::Rect(0, 0, w, h));
  }
  // Captures a single pixel afresh on each call, so a check sees the effect of whatever was
  // changed just before it.
  COLORREF At(int x, int y) { return screen.CaptureScreen({x, y, x + 1, y + 1}).Pixel(0, 0); }
  COLORREF Desktop() const { return ColorToRGB(clBackground); }

  HeadlessBackend screen;
};

TEST_F(HeadlessScreen, EmptyScreenShowsTheDesktopColour) {
  EXPECT_EQ(screen.ScreenSize(), (TSize{1280, 1024}));
  EXPECT_EQ(At(0, 0), Desktop());
  EXPECT_EQ(At(1279, 1023), Desktop());
  screen.SetDesktopColor(clTeal);
  EXPECT_EQ(At(640, 512), ColorToRGB(clTeal));
}

TEST_F(HeadlessScreen, LaterWindowsCoverEarlierOnesUntilRestacked) {
  BackendWindowId bottom = SolidWindow({10, 10, 60, 60}, kRed);
  BackendWindowId top = SolidWindow({40, 40, 90, 90}, kBlue);
  EXPECT_EQ(At(20, 20), kRed);
  EXPECT_EQ(At(50, 50), kBlue);
  EXPECT_EQ(At(80, 80), kBlue);
  EXPECT_EQ(At(95, 95), Desktop());

  // An insertAfter of 0 means the top of the stack. Nothing is presented again: the new order
  // alone must change the overlap at (50, 50).
  screen.Restack(bottom, 0, false);
  EXPECT_EQ(At(50, 50), kRed);
  screen.Restack(bottom, top, false);  // back below the other one
  EXPECT_EQ(At(50, 50), kBlue);
}

TEST_F(HeadlessScreen, ShapeShowsWhatIsBelowOutsideIt) {
  SolidWindow({0, 0, 100, 100}, kGreen);  // below the shaped one
  BackendWindowId shaped = SolidWindow({100, 0, 200, 100}, kRed);
  // A ring: the window's own hole shows the desktop, its cut-away left part the window below.
  Region ring = Region::Rect(0, 0, 100, 100);
  ring.CombineWith(Region::Rect(40, 40, 60, 60), RGN_DIFF);
  screen.SetShape(shaped, ring);
  // The shape is in window coordinates and so travels with the window. With the left edge now at
  // 50, the hole covers x 90 to 109 and y 40 to 59 on the screen. The green window ends at x 99,
  // so (100, 50) has nothing behind it but the desktop.
  screen.SetBounds(shaped, {50, 0, 150, 100});

  EXPECT_EQ(At(55, 5), kRed);
  EXPECT_EQ(At(50 + 50, 50), Desktop());  // the hole, beyond the window below
  // Screen x 89 is the last column before the hole and x 110 the first after it, as right edges
  // are exclusive.
  EXPECT_EQ(At(50 + 39, 50), kRed);       // just outside the hole
  EXPECT_EQ(At(50 + 60, 50), kRed);

  Region leftCut = Region::Rect(30, 0, 100, 100);
  // A new shape replaces the ring instead of being combined with it. What remains starts at 50 +
  // 30 = 80, so x 60 shows the green window and x 80 is the first red column.
  screen.SetShape(shaped, leftCut);
  EXPECT_EQ(At(60, 50), kGreen);  // under the cut-away part
  EXPECT_EQ(At(80, 50), kRed);

  // No shape at all restores the full rectangle. That is a different request from the empty region
  // below, which leaves nothing of the window.
  screen.SetShape(shaped, std::nullopt);
  EXPECT_EQ(At(60, 50), kRed);
  screen.SetShape(shaped, Region());  // an empty shape hides the window entirely
  EXPECT_EQ(At(120, 50), Desktop());
  EXPECT_EQ(At(60, 50), kGreen);
}

TEST_F(HeadlessScreen, OnlyShownAndPresentedWindowsAreComposed) {
  BackendWindowId w = screen.CreateTopLevel({0, 0, 50, 50});
  // Presenting a hidden window is allowed and its picture is kept, so Show alone is enough to make
  // it appear afterwards.
  PresentSolid(w, 50, 50, kRed);
  EXPECT_EQ(At(10, 10), Desktop()) << "hidden";
  screen.Show(w, true);
  EXPECT_EQ(At(10, 10), kRed);
  screen.Show(w, false);
  EXPECT_EQ(At(10, 10), Desktop());

  BackendWindowId unpresented = screen.CreateTopLevel({100, 0, 150, 50});
  screen.Show(unpresented, true);
  EXPECT_EQ(At(110, 10), Desktop());
  EXPECT_EQ(screen.WindowAt({110, 10}), unpresented) << "yet it takes input, as a mapped window does";
}

TEST_F(HeadlessScreen, PresentUpdatesOnlyTheDirtyArea) {
  BackendWindowId w = SolidWindow({0, 0, 40, 40}, kRed);
  Bitmap blue(40, 40);
  blue.Fill(kBlue);
  // The framebuffer is blue all over, but just the region may be taken from it: columns and rows
  // 10 to 19 turn blue, and 20 is still red.
  screen.Present(w, blue, Region::Rect(10, 10, 20, 20));
  EXPECT_EQ(At(5, 5), kRed);
  EXPECT_EQ(At(10, 10), kBlue);
  EXPECT_EQ(At(19, 19), kBlue);
  EXPECT_EQ(At(20, 20), kRed);
  // The window's stored image has taken the partial update too, not just the composed screen.
  EXPECT_EQ(screen.WindowImage(w).Pixel(15, 15), kBlue);
}

TEST_F(HeadlessScreen, FramebufferSmallerThanTheWindowLeavesTheRestUncovered) {
  BackendWindowId w = screen.CreateTopLevel({0, 0, 60, 60});
  screen.Show(w, true);
  // The picture covers 0 to 29 of a window 60 wide. Beyond it the desktop shows through, not black
  // or stretched content.
  PresentSolid(w, 30, 30, kRed);
  EXPECT_EQ(At(29, 29), kRed);
  EXPECT_EQ(At(30, 30), Desktop());
}

TEST_F(HeadlessScreen, MovingAWindowRecomposesWhereItWas) {
  BackendWindowId w = SolidWindow({0, 0, 20, 20}, kRed);
  EXPECT_EQ(At(5, 5), kRed);
  // There is no new Present after the move, so the backend has to keep the picture and draw it at
  // the new place.
  screen.SetBounds(w, {100, 100, 120, 120});
  EXPECT_EQ(At(5, 5), Desktop());
  EXPECT_EQ(At(105, 105), kRed);
  screen.DestroyTopLevel(w);
  EXPECT_EQ(At(105, 105), Desktop());
}

TEST_F(HeadlessScreen, CaptureOutsideTheScreenIsBlack) {
  screen.SetScreenSize({100, 80});
  SolidWindow({90, 70, 120, 100}, kRed);  // partly off screen
  // The shot begins at screen (80, 60), and the screen ends at (100, 80), so only shot pixels 0 to
  // 19 each way lie on it. (15, 15) is screen (95, 75), inside the window. (25, 25) is (105, 85),
  // within the window's bounds but off the screen, and (5, 25) is (85, 85), below the bottom edge.
  Bitmap shot = screen.CaptureScreen({80, 60, 110, 90});
  ASSERT_EQ(shot.Width(), 30);
  ASSERT_EQ(shot.Height(), 30);
  EXPECT_EQ(shot.Pixel(0, 0), Desktop());
  EXPECT_EQ(shot.Pixel(15, 15), kRed);
  EXPECT_EQ(shot.Pixel(25, 25), 0u);
  EXPECT_EQ(shot.Pixel(5, 25), 0u);
}

TEST_F(HeadlessScreen, TwentyFourBitFramebuffersAreShownToo) {
  BackendWindowId w = screen.CreateTopLevel({0, 0, 7, 3});
  screen.Show(w, true);
  // Seven pixels of three bytes make 21 bytes, which is not a multiple of four. A wrong row stride
  // would therefore misplace the last pixel of the last row, which is why that one is coloured
  // differently.
  Bitmap fb(7, 3, pf24bit);
  fb.Fill(kGreen);
  fb.SetPixel(6, 2, kBlue);
  screen.Present(w, fb, Region::Rect(0, 0, 7, 3));
  EXPECT_EQ(At(0, 0), kGreen);
  EXPECT_EQ(At(6, 2), kBlue);
}

TEST_F(HeadlessScreen, BadRequestsRaise) {
  EXPECT_THROW(screen.Show(42, true), EBackendError);
  EXPECT_THROW(screen.DestroyTopLevel(0), EBackendError);
  BackendWindowId w = screen.CreateTopLevel({0, 0, 10, 10});
  EXPECT_THROW(screen.Restack(w, 42, false), EBackendError);
  EXPECT_THROW(screen.SetScreenSize({0, 10}), EBackendError);
  EXPECT_THROW(screen.SetLogicalDpi(0), EBackendError);
  screen.DestroyTopLevel(w);
  EXPECT_THROW(screen.Present(w, Bitmap(1, 1), Region::Rect(0, 0, 1, 1)), EBackendError);
}
TEST_F(HeadlessScreen, CaptureBelowLeavesOutTheWindowAndThoseAboveIt) {
  BackendWindowId bottom = SolidWindow({0, 0, 50, 50}, kRed);
  BackendWindowId middle = SolidWindow({20, 20, 70, 70}, kBlue);
  SolidWindow({40, 40, 90, 90}, kGreen);
  std::optional<Bitmap> below = screen.CaptureBelow(middle, {10, 10, 80, 80});
  ASSERT_TRUE(below);
  EXPECT_EQ(below->Width(), 70);
  EXPECT_EQ(below->Pixel(35, 35), kRed) << "(45, 45): the bottom window, not the two above";
  EXPECT_EQ(below->Pixel(55, 55), Desktop());
  // Also while the window is hidden, and beyond the screen's edge (black).
  screen.Show(middle, false);
  EXPECT_EQ(screen.CaptureBelow(middle, {10, 10, 80, 80})->Pixel(15, 15), kRed);
  EXPECT_EQ(screen.CaptureBelow(bottom, {-5, 0, 5, 1})->Pixel(0, 0), RGB(0, 0, 0));
  EXPECT_EQ(screen.CaptureBelow(bottom, {-5, 0, 5, 1})->Pixel(5, 0), Desktop());
  EXPECT_EQ(At(45, 45), kGreen) << "the screen itself is as it was";
  EXPECT_THROW(screen.CaptureBelow(999, {0, 0, 1, 1}), EBackendError);
}

}  // namespace
