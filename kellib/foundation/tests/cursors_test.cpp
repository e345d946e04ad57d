// The library's cursors: loaded from its resources when it starts, each a 32x32 picture with its
// hot spot, handed to a cursor table in identifier order and shown over a window.
#include "platform/user/tests/WindowTestFixture.h"

#include <vector>

#include "kellib/foundation/KelVCL.h"
#include "platform/user/Window.h"
#include "platform/vcl/forms/ScreenObject.h"

namespace {

constexpr COLORREF kShown = 0x000000;

struct CursorCase {
  int id;
  TPoint hotSpot;
};

constexpr CursorCase kCursors[] = {
    {crKelHandPoint, {6, 0}},     {crKelSmallHandPoint, {13, 9}}, {crKelGrabHand, {4, 2}},
    {crKelGrabHandArrow, {0, 0}}, {crKelDragHand, {0, 0}},
};

int ShownPixels(const Bitmap& mask) {
  int shown = 0;
  for (int y = 0; y < mask.Height(); ++y)
    for (int x = 0; x < mask.Width(); ++x) shown += mask.Pixel(x, y) == kShown;
  return shown;
}

TEST(KelCursors, EachIsA32By32PictureWithItsHotSpotAndInk) {
  for (const CursorCase& c : kCursors) {
    const HCURSOR cursor = KelCursor(c.id);
    ASSERT_TRUE(cursor) << c.id;
    EXPECT_EQ(cursor->color.Width(), 32) << c.id;
    EXPECT_EQ(cursor->color.Height(), 32) << c.id;
    EXPECT_EQ(cursor->mask.Width(), 32) << c.id;
    EXPECT_EQ(cursor->mask.Height(), 32) << c.id;
    EXPECT_EQ(cursor->hotSpot, c.hotSpot) << c.id;
    // A hand covers a fair part of the square but leaves the screen showing around it.
    const int shown = ShownPixels(cursor->mask);
    EXPECT_GT(shown, 100) << c.id;
    EXPECT_LT(shown, 32 * 32 / 2) << c.id;
  }
  // The pointing hands point with their hot spot.
  EXPECT_EQ(KelCursor(crKelHandPoint)->mask.Pixel(6, 0), kShown);
  EXPECT_EQ(KelCursor(crKelSmallHandPoint)->mask.Pixel(13, 9), kShown);
}

TEST(KelCursors, OnlyTheLibrarysIdentifiersHaveOne) {
  for (const int id : {14999, 15005, 0, -15000}) EXPECT_EQ(KelCursor(id), nullptr) << id;
}

TEST(KelCursors, RegistrationHandsThemOverInIdentifierOrder) {
  std::vector<std::pair<int, HCURSOR>> stored;
  RegisterKelCursors([&](int id, HCURSOR cursor) { stored.emplace_back(id, cursor); });
  ASSERT_EQ(stored.size(), std::size(kCursors));
  for (std::size_t i = 0; i < stored.size(); ++i) {
    EXPECT_EQ(stored[i].first, kCursors[i].id);
    EXPECT_EQ(stored[i].second, KelCursor(kCursors[i].id));
  }
}

TEST(KelCursors, TheScreensTableHasThemFromTheStart) {
  for (const CursorCase& c : kCursors) EXPECT_EQ(Screen->Cursors(c.id), KelCursor(c.id)) << c.id;
}

class KelCursorOverAWindow : public WindowTest {
protected:
  // Points at the middle of a 50x50 window at the origin and checks for the pointing hand.
  void ExpectPointingHandShown() {
    ui_.RunUntilIdle();
    ui_.MoveTo({25, 25});
    ui_.RunUntilIdle();
    const std::optional<CursorImage>& shown = display_->Cursor(display_->WindowAt({25, 25}));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->hotSpot, (TPoint{6, 0}));
    EXPECT_EQ(shown->mask, KelCursor(crKelHandPoint)->mask);
  }
};

// A borderless top-level control.
class TPopupControl : public TCustomControl {
public:
  using TCustomControl::TCustomControl;

protected:
  void CreateParams(TCreateParams& params) override {
    TCustomControl::CreateParams(params);
    params.Style = (params.Style & ~DWORD{WS_CHILD}) | WS_POPUP;
  }
};

TEST_F(KelCursorOverAWindow, ThePointingHandShowsWithItsHotSpot) {
  WNDCLASS wc;
  wc.lpfnWndProc = DefWindowProc;
  wc.hCursor = KelCursor(crKelHandPoint);
  wc.lpszClassName = "KelHandPointWindow";
  RegisterClass(wc);
  CreateWindowEx(0, "KelHandPointWindow", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr);
  ExpectPointingHandShown();
}

TEST_F(KelCursorOverAWindow, AControlWithTheNumberShowsThePointingHand) {
  TPopupControl control(nullptr);
  control.SetBounds(0, 0, 50, 50);
  control.SetCursor(crKelHandPoint);
  control.HandleNeeded();
  ExpectPointingHandShown();
}

}  // namespace
