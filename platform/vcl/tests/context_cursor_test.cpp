#include <gtest/gtest.h>

#include <vector>

#include "ControlsFixture.h"
#include "platform/user/Cursor.h"

namespace {

// Records the menus the popup handler is asked to show.
struct PopupLog {
  std::vector<std::pair<TComponent*, TPoint>> shown;
};

class ContextMenus : public ControlTest {
protected:
  ContextMenus() {
    SetPopupMenuHandler([this](TComponent* menu, TControl&, TPoint screen) {
      log.shown.push_back({menu, screen});
      return true;
    });
  }
  ~ContextMenus() override { SetPopupMenuHandler(nullptr); }
  PopupLog log;
};

TEST_F(ContextMenus, ARightClickOpensThePopupMenuOfTheControlUnderThePointer) {
  TTestRoot& root = MakeRoot(Bounds(100, 100, 300, 200));
  TComponent rootMenu(nullptr), graphicMenu(nullptr);
  root.SetPopupMenu(&rootMenu);
  auto& graphic = Make<TProbeGraphic>(root, Bounds(10, 10, 50, 30));
  graphic.SetPopupMenu(&graphicMenu);
  // The second click, at screen (210, 120), is (110, 20) in the root and lands here.
  auto& windowed = Make<TProbeControl>(root, Bounds(100, 10, 50, 30));
  ui_.RunUntilIdle();

  // The root starts at (100, 100), so this is (20, 20) inside it, within the graphic control's 10
  // to 60 by 10 to 40.
  ui_.Click({120, 120}, mbRight);
  ui_.Click({210, 120}, mbRight);  // the windowed child has none: its parent's opens
  // At (150, 150) in the root there is no child, so the root's own menu is asked for.
  ui_.Click({250, 250}, mbRight);
  ui_.RunUntilIdle();
  ASSERT_EQ(log.shown.size(), 3u);
  EXPECT_EQ(log.shown[0].first, &graphicMenu);
  EXPECT_EQ(log.shown[0].second, (TPoint{120, 120}));
  EXPECT_EQ(log.shown[1].first, &rootMenu);
  EXPECT_EQ(log.shown[2].first, &rootMenu);
  (void)windowed;
}

TEST_F(ContextMenus, OnContextPopupCanTakeTheRequestAndAFreedMenuIsForgotten) {
  TTestRoot& root = MakeRoot(Bounds(0, 0, 300, 200));
  auto* menu = new TComponent(nullptr);
  root.SetPopupMenu(menu);
  struct Taker {
    TPoint at;
    // Setting handled ends the request here: the popup handler is not called and log stays empty.
    void Popup(TObject*, TPoint mousePos, bool& handled) { at = mousePos; handled = true; }
  } taker;
  root.SetOnContextPopup(TContextPopupEvent(&taker, &Taker::Popup));
  ui_.RunUntilIdle();
  ui_.Click({30, 40}, mbRight);
  ui_.RunUntilIdle();
  EXPECT_TRUE(log.shown.empty());
  EXPECT_EQ(taker.at, (TPoint{30, 40}));

  // The root holds a plain pointer to the menu and must drop it when the menu dies, or PopupMenu()
  // would dangle.
  delete menu;
  EXPECT_EQ(root.PopupMenu(), nullptr);
}

using Cursors = ControlTest;

TEST_F(Cursors, TheCursorOfTheControlUnderThePointerIsShown) {
  TTestRoot& root = MakeRoot(Bounds(0, 0, 300, 200));
  auto& graphic = Make<TProbeGraphic>(root, Bounds(10, 10, 50, 30));
  graphic.SetCursor(crHandPoint);
  auto& windowed = Make<TProbeControl>(root, Bounds(100, 10, 50, 30));
  windowed.SetCursor(crIBeam);
  ui_.RunUntilIdle();

  ui_.MoveTo({20, 20});
  ui_.RunUntilIdle();
  EXPECT_EQ(GetCursor(), LoadCursor(IDC_HAND));
  ui_.MoveTo({110, 20});
  ui_.RunUntilIdle();
  EXPECT_EQ(GetCursor(), LoadCursor(IDC_IBEAM));
  // This point is over neither child, so the root's own cursor, the arrow, comes back.
  ui_.MoveTo({200, 150});
  ui_.RunUntilIdle();
  EXPECT_EQ(GetCursor(), LoadCursor(IDC_ARROW));

  // The screen's table replaces the standard one.
  const HCURSOR custom = LoadCursor(IDC_CROSS);
  // The provider in force until now is returned and kept, so that it can be put back below.
  const TCursorProvider installed =
      SetCursorProvider([custom](TCursor c) { return c == 5 ? custom : LoadCursor(IDC_ARROW); });
  graphic.SetCursor(5);
  // The pointer was last over the bare root; moving back onto the graphic control makes its cursor
  // 5 go through the new provider.
  ui_.MoveTo({20, 21});
  ui_.RunUntilIdle();
  // Putting the provider back does not change the cursor already showing, so the check below still
  // sees the custom one.
  SetCursorProvider(installed);
  EXPECT_EQ(GetCursor(), custom);
}

}  // namespace
