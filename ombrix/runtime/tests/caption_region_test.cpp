// The caption region: what it paints, how it answers the mouse and the keyboard through the
// window hook, what repaints it, and how it is stored.
#include <gtest/gtest.h>

#include <functional>

#include "ombrix/runtime/Ombrix.h"
#include "ombrix/runtime/tests/CaptionFixture.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"
#include "platform/user/Activation.h"
#include "platform/user/SystemMetrics.h"

namespace {

const COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kYellow = RGB(255, 255, 0);

TEST_F(CaptionTest, TheAreaIsFilledInTheColourOfTheActivationStateOrNotAtAll) {
  struct Case {
    TColor activeColor, inactiveColor;
    COLORREF active, inactive;
  };
  TForm* other = NewForm({300, 300, 340, 340});
  for (const Case& c : std::vector<Case>{
           {clActiveCaption, clInactiveCaption, ColorToRGB(clActiveCaption), ColorToRGB(clInactiveCaption)},
           {clNone, clGreen, kRed, ColorToRGB(clGreen)},
           {clBlue, clNone, kBlue, kRed}}) {
    SCOPED_TRACE(std::to_string(c.activeColor));
    caption->SetActiveColor(c.activeColor);
    caption->SetInactiveColor(c.inactiveColor);
    form->Show();
    ui_.RunUntilIdle();
    ASSERT_TRUE(form->Active());
    EXPECT_EQ(Client(100, 10), c.active);
    EXPECT_EQ(Client(100, 25), kRed);
    // Activation repaints the caption, also when one of the two colours is clNone.
    other->Show();
    ui_.RunUntilIdle();
    ASSERT_FALSE(form->Active());
    EXPECT_EQ(Client(100, 10), c.inactive);
  }
}

TEST_F(CaptionTest, ALabelIsTurnedAroundItsPointAndTakesItsOwnColourNotItsFonts) {
  caption->SetRegion("R0,0,W,H");
  caption->SetActiveColor(clBlack);
  TCaptionLabel* label = caption->Labels()->Add();
  label->SetText("Hello");
  label->Font()->SetHeight(-16);
  label->Font()->SetColor(clLime);
  label->SetActiveColor(clYellow);
  label->SetLeft(20);
  label->SetTop(100);
  label->SetAngle(900);
  ui_.RunUntilIdle();
  const TRect ink = Ink({0, 0, 200, 150}, RGB(0, 0, 0));
  // Upwards from (20, 100), the glyphs' tops towards the left... of the line, which is now the
  // right of the point: the text lies in a tall box right of and above the point.
  EXPECT_GE(ink.Left, 20);
  EXPECT_LE(ink.Bottom, 100);
  EXPECT_LT(ink.Right, 20 + 20);
  EXPECT_GT(ink.Height(), 2 * ink.Width());
  bool yellow = false, green = false;
  for (int y = ink.Top; y < ink.Bottom; ++y)
    for (int x = ink.Left; x < ink.Right; ++x) {
      const COLORREF p = Client(x, y);
      yellow |= p == kYellow;
      green |= GetGValue(p) > GetRValue(p) + 8;
    }
  EXPECT_TRUE(yellow);
  EXPECT_FALSE(green);
}

TEST_F(CaptionTest, AnInvisibleLabelIsNotDrawnAndLeavesTheOthersAsTheyWere) {
  caption->SetRegion("R0,0,W,40");
  auto addLabel = [&](const char* text, int left) {
    TCaptionLabel* label = caption->Labels()->Add();
    label->SetText(text);
    label->SetLeft(left);
    label->SetTop(10);
    return label;
  };
  addLabel("One", 10);
  ui_.RunUntilIdle();
  const COLORREF fill = ColorToRGB(clActiveCaption);
  const TRect alone = Ink({0, 0, 200, 40}, fill);
  addLabel("Two", 100)->SetVisible(false);
  ui_.RunUntilIdle();
  EXPECT_EQ(Ink({0, 0, 200, 40}, fill), alone);
  caption->Labels()->Items(1)->SetVisible(true);
  ui_.RunUntilIdle();
  EXPECT_GT(Ink({0, 0, 200, 40}, fill).Right, 100);
}

TEST_F(CaptionTest, ThePictureShowsTheProgramsIconAtItsSizeAndAPlaceholderWhileDesigning) {
  TSysMenuPicture* picture = caption->SysMenuPicture();
  EXPECT_EQ(picture->RealWidth(), GetSystemMetrics(SM_CXSMICON));
  EXPECT_EQ(picture->RealHeight(), GetSystemMetrics(SM_CYSMICON));
  picture->SetLeft(4);
  picture->SetTop(2);
  picture->SetVisible(true);
  ui_.RunUntilIdle();
  // The 32 x 32 icon, blue left and yellow right, made 16 x 16.
  EXPECT_EQ(Client(4, 2), kBlue);
  EXPECT_EQ(Client(11, 17), kBlue);
  EXPECT_EQ(Client(12, 2), kYellow);
  EXPECT_EQ(Client(19, 17), kYellow);
  EXPECT_EQ(Client(20, 2), ColorToRGB(clActiveCaption));
  picture->SetWidth(24);
  ui_.RunUntilIdle();
  EXPECT_EQ(picture->RealWidth(), 24);
  EXPECT_EQ(Client(15, 10), kBlue);
  EXPECT_EQ(Client(16, 10), kYellow);
  EXPECT_EQ(Client(27, 10), kYellow);

  form->SetDesigning(true);
  form->Invalidate();
  ui_.RunUntilIdle();
  EXPECT_EQ(Client(4, 2), RGB(0, 0, 0));
  EXPECT_EQ(Client(27, 17), RGB(0, 0, 0));
  EXPECT_EQ(Client(10, 10), RGB(255, 255, 255));
  form->SetDesigning(false);
}

TEST_F(CaptionTest, AGlyphReplacesTheIconAndKeepsItsSize) {
  TBitmap glyph;
  glyph.SetSize(10, 6);
  glyph.Canvas()->Brush()->SetColor(clLime);
  glyph.Canvas()->FillRect({0, 0, 10, 6});
  TSysMenuPicture* picture = caption->SysMenuPicture();
  picture->SetVisible(true);
  picture->SetGlyph(&glyph);
  ui_.RunUntilIdle();
  EXPECT_EQ(picture->RealWidth(), 10);
  EXPECT_EQ(picture->RealHeight(), 6);
  // The glyph is all its lower-left colour, so transparent: the fill shows.
  EXPECT_EQ(Client(5, 3), ColorToRGB(clActiveCaption));
  picture->SetTransparent(false);
  ui_.RunUntilIdle();
  EXPECT_EQ(Client(5, 3), RGB(0, 255, 0));
  // Sizes are the icon's: a glyph keeps its own, and nothing is repainted.
  picture->SetWidth(30);
  EXPECT_FALSE(Invalid());
  EXPECT_EQ(picture->RealWidth(), 10);
}

TEST_F(CaptionTest, EveryWriterRepaintsTheFormWhenTheValueChanges) {
  TCaptionLabel* label = caption->Labels()->Add();
  TSysMenuPicture* picture = caption->SysMenuPicture();
  struct Case {
    const char* what;
    std::function<void()> change;
    bool repaints;
  };
  for (const Case& c : std::vector<Case>{
           {"active colour", [&] { caption->SetActiveColor(clGreen); }, true},
           {"same active colour", [&] { caption->SetActiveColor(clGreen); }, false},
           {"inactive colour", [&] { caption->SetInactiveColor(clGreen); }, true},
           {"label text", [&] { label->SetText("A"); }, true},
           {"same label text", [&] { label->SetText("A"); }, false},
           {"label font", [&] { label->Font()->SetHeight(-20); }, true},
           {"label angle", [&] { label->SetAngle(450); }, true},
           {"label colour", [&] { label->SetInactiveColor(clRed); }, true},
           {"hidden picture moved", [&] { picture->SetLeft(5); }, false},
           {"picture shown", [&] { picture->SetVisible(true); }, true},
           {"shown picture moved", [&] { picture->SetTop(5); }, true},
           {"icon size", [&] { picture->SetHeight(20); }, true},
           {"picture hidden", [&] { picture->SetVisible(false); }, true},
           {"labels", [&] { caption->SetLabels(caption->Labels()); }, true},
       }) {
    SCOPED_TRACE(c.what);
    ui_.RunUntilIdle();
    c.change();
    EXPECT_EQ(Invalid(), c.repaints);
  }
}

TEST_F(CaptionTest, TheAreaDragsTheWindowAndTheRestOfTheFormDoesNot) {
  ui_.Drag(At(100, 10), At(150, 40));
  EXPECT_EQ(form->BoundsRect(), TRect(90, 60, 290, 210));
  ui_.Drag(At(100, 60), At(150, 90));
  EXPECT_EQ(form->Left(), 90);
  // While designing the platform's own answer stands.
  form->SetDesigning(true);
  EXPECT_EQ(SendMessage(form->Handle(), WM_NCHITTEST, 0, PointToLParam(At(100, 10))), HTCLIENT);
  form->SetDesigning(false);
}

TEST_F(CaptionTest, ClicksOpenTheMenuWhereAPersonExpectsIt) {
  TNotingPopup* menu = Menu();
  Item(menu, "Close");
  caption->SetPopupMenu(menu);
  TSysMenuPicture* picture = caption->SysMenuPicture();
  picture->SetLeft(4);
  picture->SetTop(2);
  picture->SetVisible(true);
  ui_.RunUntilIdle();
  // A right click on the caption opens the menu at the pointer, a left click on the picture
  // under the picture; the rest of the form opens nothing.
  ui_.Click(At(100, 10), mbRight);
  ui_.Click(At(8, 8));
  ui_.Click(At(100, 60), mbRight);
  EXPECT_EQ(menu->opened, (std::vector<TPoint>{At(100, 10), At(4, 2 + 16)}));
  EXPECT_EQ(caption->PointArea(At(8, 8)), 2);
  picture->SetVisible(false);
  EXPECT_EQ(caption->PointArea(At(8, 8)), 1);
  EXPECT_EQ(caption->PointArea(At(8, 30)), 0);
  EXPECT_TRUE(log.empty());
}

TEST_F(CaptionTest, ADoubleClickOnThePictureRunsTheFirstDefaultItem) {
  TNotingPopup* menu = Menu();
  Item(menu, "Plain");
  Item(menu, "First default", true);
  Item(menu, "Second default", true);
  caption->SetPopupMenu(menu);
  caption->SysMenuPicture()->SetVisible(true);
  ui_.RunUntilIdle();
  // The first click opens the menu and the Escape key closes it; the second click comes soon
  // enough after to make a double click.
  ui_.Click(At(5, 5));
  ui_.Click(At(5, 5));
  EXPECT_EQ(log, (PartLog{"First default"}));
  // The first press opened the menu; the second press of the double click did not.
  EXPECT_EQ(menu->opened.size(), 1u);
}

TEST_F(CaptionTest, ADoubleClickOnTheCaptionMaximisesABorderlessFormThatMayBeMaximised) {
  struct Case {
    TBorderIcons icons;
    TWindowState first, second;
  };
  for (const Case& c : std::vector<Case>{{{biSystemMenu, biMaximize}, wsMaximized, wsNormal},
                                         {{biSystemMenu}, wsNormal, wsNormal}}) {
    // The icons before the caption: changing them makes the window again.
    TForm* shaped = NewForm({300, 40, 500, 200});
    shaped->SetBorderIcons(c.icons);
    (new TCaptionRegion(shaped))->SetRegion("R0,0,W,20");
    ui_.RunUntilIdle();
    ui_.DoubleClick({400, 50});
    EXPECT_EQ(shaped->WindowState(), c.first);
    ui_.DoubleClick(shaped->ClientToScreen({100, 10}));
    EXPECT_EQ(shaped->WindowState(), c.second);
    DestroyForm(shaped);
  }
}

TEST_F(CaptionTest, AltSpaceOpensTheMenuAtTheVisiblePicture) {
  TNotingPopup* menu = Menu();
  Item(menu, "Close");
  caption->SetPopupMenu(menu);
  caption->SysMenuPicture()->SetLeft(30);
  caption->SysMenuPicture()->SetVisible(true);
  ui_.RunUntilIdle();
  ui_.KeyCombination({VK_MENU, VK_SPACE});
  ui_.RunUntilIdle();
  EXPECT_EQ(menu->opened, (std::vector<TPoint>{At(30, 16)}));
}

TEST_F(CaptionTest, AltSpaceWithoutAVisiblePictureOrHotSpotOpensTheWindowMenu) {
  TNotingPopup* menu = Menu();
  Item(menu, "Close");
  caption->SetPopupMenu(menu);
  ui_.RunUntilIdle();
  // The window's own menu: its Maximize letter maximises the borderless form.
  bool windowMenu = false;
  OnNextModalWindow([&](HWND) {
    windowMenu = true;
    ui_.KeyDown(VK_X);
    ui_.KeyUp(VK_X);
  });
  ui_.KeyCombination({VK_MENU, VK_SPACE});
  ui_.RunUntilIdle();
  OnNextModalWindow({});
  EXPECT_TRUE(windowMenu);
  EXPECT_TRUE(menu->opened.empty());
  EXPECT_EQ(form->WindowState(), wsMaximized);
}

TEST_F(CaptionTest, AShortCutOfTheCaptionsMenuRunsItsItem) {
  TNotingPopup* menu = Menu();
  Item(menu, "Keep");
  Item(menu, "Shade", false, scCtrl | 'K');
  caption->SetPopupMenu(menu);
  ui_.KeyCombination({VK_CONTROL, 'K'});
  ui_.RunUntilIdle();
  EXPECT_EQ(log, (PartLog{"Shade"}));
  EXPECT_TRUE(menu->opened.empty());
}

TEST_F(CaptionTest, DestroyingTheMenuClearsItAndARightClickThenOpensNothing) {
  TNotingPopup* menu = Menu();
  caption->SetPopupMenu(menu);
  delete menu;
  EXPECT_EQ(caption->PopupMenu(), nullptr);
  ui_.Click(At(100, 10), mbRight);
  EXPECT_EQ(SendMessage(form->Handle(), WM_NCRBUTTONDOWN, HTCAPTION, PointToLParam(At(100, 10))), 0);
}

TEST_F(CaptionTest, DestroyingTheCaptionRepaintsTheForm) {
  EXPECT_EQ(Client(100, 10), ColorToRGB(clActiveCaption));
  delete caption;
  ui_.RunUntilIdle();
  EXPECT_EQ(Client(100, 10), kRed);
}

TEST_F(CaptionTest, TheMistakesAreRefusedWithTheirMessages) {
  struct Case {
    std::function<void()> make;
    std::string message;
  };
  TComponent notAForm(nullptr);
  for (const Case& c : std::vector<Case>{
           {[&] { new TCaptionRegion(form); }, "Only one TCaptionRegion component on a form is allowed"},
           {[&] { new TCaptionRegion(&notAForm); }, "The owner of TCaptionRegion component must be the TForm descendant"},
           {[&] { TSysMenuPicture picture(nullptr); }, "TSysMenuPicture must have a owner"}}) {
    try {
      c.make();
      ADD_FAILURE() << "no exception for " << c.message;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
  EXPECT_EQ(GetCoordinator(form)->CaptionRegion(), caption);
}

TEST_F(CaptionTest, AssigningAPictureCopiesAllOfIt) {
  TForm* second = NewForm({300, 30, 400, 130});
  auto* other = new TCaptionRegion(second);
  TSysMenuPicture* from = caption->SysMenuPicture();
  from->SetLeft(3);
  from->SetTop(4);
  from->SetTransparent(false);
  from->SetVisible(true);
  from->SetHeight(20);
  from->SetWidth(22);
  TBitmap glyph;
  glyph.SetSize(5, 7);
  from->SetGlyph(&glyph);
  other->SetSysMenuPicture(from);
  TSysMenuPicture* to = other->SysMenuPicture();
  EXPECT_EQ((std::vector<int>{to->Left(), to->Top(), to->Transparent(), to->Visible(), to->Height(), to->Width(),
                              to->Glyph()->Width(), to->Glyph()->Height()}),
            (std::vector<int>{3, 4, false, true, 20, 22, 5, 7}));
  EXPECT_THROW(to->Assign(caption->Labels()), EConvertError);
}

TEST_F(CaptionTest, AFormFileKeepsTheLabelsThePictureAndTheMenu) {
  TNotingPopup* menu = Menu();
  menu->SetName("CaptionMenu");
  caption->SetName("Caption");
  caption->SetPopupMenu(menu);
  caption->SetActiveColor(clNone);
  TCaptionLabel* label = caption->Labels()->Add();
  label->SetText("Turned");
  label->SetAngle(900);
  label->SetLeft(7);
  label->Font()->SetStyle({fsBold});
  caption->Labels()->Add()->SetVisible(false);
  caption->SysMenuPicture()->SetVisible(true);
  caption->SysMenuPicture()->SetWidth(24);
  form->SetName("Shaped");
  const std::string text = WriteComponent(*form);

  std::unique_ptr<TForm> copy(TCustomForm::CreateNew<TForm>(nullptr));
  RegisterClass(TPopupMenu::StaticClass());
  ReadComponent(text, *copy);
  auto* read = dynamic_cast<TCaptionRegion*>(copy->FindComponent("Caption"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->Region(), "R0,0,W,20");
  EXPECT_EQ(read->BuiltRegion(), Region::Rect(0, 0, 200, 20));
  EXPECT_EQ(read->ActiveColor(), clNone);
  EXPECT_EQ(read->InactiveColor(), clInactiveCaption);
  EXPECT_EQ(read->PopupMenu(), copy->FindComponent("CaptionMenu"));
  ASSERT_EQ(read->Labels()->Count(), 2);
  EXPECT_EQ(read->Labels()->Items(0)->DisplayName(), "Turned");
  EXPECT_EQ(read->Labels()->Items(0)->Angle(), 900);
  EXPECT_EQ(read->Labels()->Items(0)->Left(), 7);
  EXPECT_TRUE(read->Labels()->Items(0)->Font()->Style().Contains(fsBold));
  EXPECT_FALSE(read->Labels()->Items(1)->Visible());
  EXPECT_TRUE(read->SysMenuPicture()->Visible());
  EXPECT_EQ(read->SysMenuPicture()->Width(), 24);
  EXPECT_EQ(read->SysMenuPicture()->Height(), -1);
  // Defaults are not written.
  EXPECT_EQ(text.find("InactiveColor = clInactiveCaption"), std::string::npos);
}

}  // namespace
