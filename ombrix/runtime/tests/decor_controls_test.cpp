// The form decor controls: system buttons, menu hot spots and caption texts on a shaped form,
// driven by the mouse and the keyboard of the headless screen.
#include <gtest/gtest.h>

#include <functional>

#include "ombrix/runtime/DecorControls.h"
#include "ombrix/runtime/Ombrix.h"
#include "ombrix/runtime/tests/CaptionFixture.h"
#include "platform/core/FormReader.h"
#include "platform/gdi/Edges.h"
#include "platform/user/SystemMetrics.h"

namespace {

const COLORREF kRedForm = RGB(255, 0, 0);

// A form that notes the system commands it is sent instead of carrying them out.
class TCommandForm : public TForm {
public:
  using TForm::TForm;
  std::vector<WPARAM> commands;

protected:
  void WndProc(TMessage& message) override {
    if (message.Msg == WM_SYSCOMMAND && message.LParam == -1) {
      commands.push_back(message.WParam);
      return;
    }
    TForm::WndProc(message);
  }
};

class DecorTest : public CaptionTest {
protected:
  TCommandForm* commanded = NewForm<TCommandForm>({300, 40, 500, 200});

  TSystemButton* Button(TSysButtonKind kind) {
    auto* button = new TSystemButton(commanded);
    button->SetParent(commanded);
    button->SetLeft(10);
    button->SetTop(10);
    button->SetKind(kind);
    ui_.RunUntilIdle();
    return button;
  }
  TPoint On(TControl* control, int x, int y) { return control->ClientToScreen({x, y}); }
  // Whether the control shows what a frame control of that type and state draws.
  bool Shows(TControl* control, unsigned type, unsigned state) {
    TBitmap expected;
    expected.SetSize(control->Width(), control->Height());
    TRect r{0, 0, control->Width(), control->Height()};
    expected.Canvas()->Handle()->DrawFrameControl(r, type, state);
    const TPoint o = On(control, 0, 0);
    const Bitmap shot = display_->CaptureScreen(Bounds(o.X, o.Y, control->Width(), control->Height()));
    for (int y = 0; y < control->Height(); ++y)
      for (int x = 0; x < control->Width(); ++x)
        if (shot.Pixel(x, y) != static_cast<COLORREF>(expected.Canvas()->Pixels(x, y))) return false;
    return true;
  }
};

TEST_F(DecorTest, ASystemButtonSendsItsCommandOnlyWhenReleasedOverIt) {
  TSystemButton* button = Button(sbClose);
  const TPoint in = On(button, 4, 4), out = On(button, 40, 4);
  ui_.MoveTo(in);
  ui_.Press(mbLeft);
  ui_.RunUntilIdle();
  EXPECT_TRUE(button->Pressed());
  ui_.MoveTo(out);
  ui_.RunUntilIdle();
  EXPECT_FALSE(button->Pressed());
  ui_.Release(mbLeft);
  ui_.RunUntilIdle();
  EXPECT_TRUE(commanded->commands.empty());
  EXPECT_FALSE(button->Pressed());

  ui_.MoveTo(in);
  ui_.Press(mbLeft);
  ui_.MoveTo(out);
  ui_.RunUntilIdle();
  ui_.MoveTo(in);
  ui_.RunUntilIdle();
  EXPECT_TRUE(button->Pressed());
  ui_.Release(mbLeft);
  ui_.RunUntilIdle();
  EXPECT_EQ(commanded->commands, (std::vector<WPARAM>{SC_CLOSE}));
  EXPECT_FALSE(button->Pressed());
}

TEST_F(DecorTest, EachKindSendsTheCommandOfTheFormsState) {
  struct Case {
    TSysButtonKind kind;
    TWindowState state;
    std::vector<WPARAM> commands;
  };
  for (const Case& c : std::vector<Case>{{sbClose, wsNormal, {SC_CLOSE}},
                                         {sbMinimize, wsNormal, {SC_MINIMIZE}},
                                         {sbMaximize, wsNormal, {SC_MAXIMIZE}},
                                         {sbMaximize, wsMaximized, {SC_RESTORE}},
                                         {sbHelp, wsNormal, {SC_CONTEXTHELP}},
                                         {sbGlyph, wsNormal, {}},
                                         {sbOwnerDraw, wsNormal, {}}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    commanded->SetWindowState(c.state);
    ui_.RunUntilIdle();
    TSystemButton* button = Button(c.kind);
    int clicks = 0;
    button->SetOnClick(TNotifyEvent([&](TObject*) { ++clicks; }));
    commanded->commands.clear();
    ui_.Click(On(button, 3, 3));
    EXPECT_EQ(commanded->commands, c.commands);
    EXPECT_EQ(clicks, 1);
    delete button;
    commanded->SetWindowState(wsNormal);
  }
}

TEST_F(DecorTest, TheMaximiseButtonShowsRestoreOnAMaximisedFormAndFollowsTheSize) {
  commanded->SetWindowState(wsMaximized);
  TSystemButton* button = Button(sbMaximize);
  EXPECT_TRUE(Shows(button, DFC_CAPTION, DFCS_CAPTIONRESTORE));
  // The size change repaints it through the coordinator.
  commanded->SetWindowState(wsNormal);
  ui_.RunUntilIdle();
  EXPECT_TRUE(Shows(button, DFC_CAPTION, DFCS_CAPTIONMAX));
  ui_.MoveTo(On(button, 3, 3));
  ui_.Press(mbLeft);
  ui_.RunUntilIdle();
  EXPECT_TRUE(Shows(button, DFC_CAPTION, DFCS_CAPTIONMAX | DFCS_PUSHED));
  ui_.Release(mbLeft);
  ui_.RunUntilIdle();
}

TEST_F(DecorTest, ADisabledButtonIsDrawnInactiveAndTakesNoInput) {
  TSystemButton* button = Button(sbClose);
  button->SetEnabled(false);
  ui_.RunUntilIdle();
  EXPECT_TRUE(Shows(button, DFC_CAPTION, DFCS_CAPTIONCLOSE | DFCS_INACTIVE));
  ui_.Click(On(button, 3, 3));
  EXPECT_TRUE(commanded->commands.empty());
}

TEST_F(DecorTest, ResizingAButtonEndsItsAutoSizeAndMovingItDoesNot) {
  TSystemButton* button = Button(sbHelp);
  const TSize standard{GetSystemMetrics(SM_CXSIZE) - 2, GetSystemMetrics(SM_CYSIZE) - 4};
  EXPECT_EQ((TSize{button->Width(), button->Height()}), standard);
  button->SetBounds(30, 20, button->Width(), button->Height());
  EXPECT_TRUE(button->AutoSize());
  button->SetWidth(40);
  EXPECT_FALSE(button->AutoSize());
  button->SetAutoSize(true);
  EXPECT_EQ(button->BoundsRect(), Bounds(30, 20, standard.cx, standard.cy));

  TBitmap glyph;
  button->SetGlyph(&glyph);
  EXPECT_EQ(button->Kind(), sbHelp);
  glyph.SetSize(8, 8);
  button->SetGlyph(&glyph);
  EXPECT_EQ(button->Kind(), sbGlyph);
}

TEST_F(DecorTest, AHotSpotWithoutGlyphIsTheIconAndAGlyphGivesItsSize) {
  auto* hotSpot = new TMenuHotSpot(form);
  hotSpot->SetParent(form);
  hotSpot->SetBounds(30, 40, 50, 30);
  ui_.RunUntilIdle();
  EXPECT_EQ(hotSpot->BoundsRect(), Bounds(30, 40, 16, 16));
  EXPECT_EQ(Client(31, 41), RGB(0, 0, 255));
  EXPECT_EQ(Client(45, 55), RGB(255, 255, 0));
  TBitmap glyph;
  glyph.SetSize(24, 20);
  hotSpot->SetGlyph(&glyph);
  ui_.RunUntilIdle();
  EXPECT_EQ(hotSpot->BoundsRect(), Bounds(30, 40, 24, 20));
}

TEST_F(DecorTest, TwoPressesOnAHotSpotOpenItsMenuOnceThenRunTheDefaultItem) {
  auto* hotSpot = new TMenuHotSpot(form);
  hotSpot->SetParent(form);
  hotSpot->SetBounds(30, 40, 16, 16);
  TNotingPopup* menu = Menu();
  Item(menu, "Move");
  Item(menu, "Close", true);
  hotSpot->SetPopupMenu(menu);
  ui_.RunUntilIdle();
  ui_.Click(At(35, 45));
  ui_.AdvanceClock(GetDoubleClickTime() / 2);
  ui_.Click(At(35, 45));
  EXPECT_EQ(menu->opened, (std::vector<TPoint>{At(30, 56)}));
  EXPECT_EQ(log, (PartLog{"Close"}));
  ui_.AdvanceClock(GetDoubleClickTime() + 1);
  ui_.Click(At(35, 45));
  EXPECT_EQ(menu->opened.size(), 2u);
}

TEST_F(DecorTest, AltSpaceAndShortCutsReachTheFirstHotSpotWithAMenuWhenThePictureIsHidden) {
  TNotingPopup* captionMenu = Menu();
  Item(captionMenu, "Caption item", false, scCtrl | 'C');
  caption->SetPopupMenu(captionMenu);
  auto* bare = new TMenuHotSpot(form);
  bare->SetParent(form);
  auto* hotSpot = new TMenuHotSpot(form);
  hotSpot->SetParent(form);
  hotSpot->SetBounds(60, 30, 16, 16);
  TNotingPopup* menu = Menu();
  Item(menu, "Hot spot item", false, scCtrl | 'H');
  hotSpot->SetPopupMenu(menu);
  form->Show();
  ui_.RunUntilIdle();
  ui_.KeyCombination({VK_MENU, VK_SPACE});
  ui_.KeyCombination({VK_CONTROL, 'H'});
  ui_.KeyCombination({VK_CONTROL, 'C'});
  ui_.RunUntilIdle();
  EXPECT_TRUE(captionMenu->opened.empty());
  EXPECT_EQ(menu->opened, (std::vector<TPoint>{At(60, 46)}));
  EXPECT_EQ(log, (PartLog{"Hot spot item", "Caption item"}));
  EXPECT_EQ(bare->HotSpotMenu(), nullptr);
}

TEST_F(DecorTest, TheControlsRefuseAnOwnerThatIsNotAForm) {
  TComponent notAForm(nullptr);
  struct Case {
    std::function<void()> make;
    std::string message;
  };
  for (const Case& c : std::vector<Case>{
           {[&] { new TMenuHotSpot(&notAForm); }, "The owner of TMenuHotSpot component must be the TForm descendant"},
           {[&] { new TSystemButton(&notAForm); }, "The owner of TSystemButton component must be the TForm descendant"},
           {[&] { new TCaptionText(nullptr); }, "The owner of TCaptionText component must be TForm descendant"}}) {
    try {
      c.make();
      ADD_FAILURE() << "no exception for " << c.message;
    } catch (const EOwnerMustBeForm& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
  EXPECT_EQ(notAForm.ComponentCount(), 0);
}

TEST_F(DecorTest, AFormFileKeepsTheControlsAndAStoredButtonSizeGivesWayToTheSystems) {
  std::unique_ptr<TForm> read(TCustomForm::CreateNew<TForm>(nullptr));
  ReadComponent(
      "object Decor: TForm\n"
      "  BorderStyle = bsNone\n"
      "  object Max: TSystemButton\n"
      "    Width = 40\n"
      "    Height = 40\n"
      "    Kind = sbMaximize\n"
      "  end\n"
      "  object Fixed: TSystemButton\n"
      "    Width = 40\n"
      "    Height = 30\n"
      "    AutoSize = False\n"
      "  end\n"
      "  object Spot: TMenuHotSpot\n"
      "    Transparent = False\n"
      "    ActiveColor = clGreen\n"
      "  end\n"
      "  object Title: TCaptionText\n"
      "    Angle = 2700\n"
      "    Caption = 'Up'\n"
      "  end\n"
      "end\n",
      *read);
  auto* max = dynamic_cast<TSystemButton*>(read->FindComponent("Max"));
  auto* fixed = dynamic_cast<TSystemButton*>(read->FindComponent("Fixed"));
  auto* spot = dynamic_cast<TMenuHotSpot*>(read->FindComponent("Spot"));
  auto* title = dynamic_cast<TCaptionText*>(read->FindComponent("Title"));
  ASSERT_TRUE(max && fixed && spot && title);
  EXPECT_EQ(max->Kind(), sbMaximize);
  EXPECT_TRUE(max->AutoSize());
  EXPECT_EQ(max->Width(), GetSystemMetrics(SM_CXSIZE) - 2);
  EXPECT_EQ((TSize{fixed->Width(), fixed->Height()}), (TSize{40, 30}));
  EXPECT_FALSE(spot->Transparent());
  EXPECT_EQ(spot->ActiveColor(), clGreen);
  EXPECT_EQ(title->Angle(), 2700);
  EXPECT_EQ(GetCoordinator(read.get())->SystemButtons().Parts().size(), 2u);
  EXPECT_EQ(GetCoordinator(read.get())->MenuHotSpots().First(), spot);
}

class CaptionTextTest : public CaptionTest {
protected:
  TCaptionText* text = MakeText();
  TCaptionText* MakeText() {
    auto* made = new TCaptionText(form);
    made->SetParent(form);
    made->SetLeft(50);
    made->SetTop(40);
    made->Font()->SetHeight(-20);
    made->Font()->SetStyle({fsBold});
    made->SetCaption("Ombrix");
    made->SetActiveColor(clYellow);
    ui_.RunUntilIdle();
    return made;
  }
};

TEST_F(CaptionTextTest, TheAngleIsKeptWithinOneTurn) {
  for (auto [given, kept] : std::vector<std::pair<int, int>>{{-10, 3590}, {3600, 0}, {7205, 5}, {-3600, 0}, {900, 900}}) {
    text->SetAngle(given);
    EXPECT_EQ(text->Angle(), kept) << given;
  }
}

TEST_F(CaptionTextTest, AtNinetyDegreesTheSizeTurnsAndTheTextStartsAtTheBottom) {
  const TSize flat{text->Width(), text->Height()};
  text->SetAngle(900);
  EXPECT_EQ((TSize{text->Width(), text->Height()}), (TSize{flat.cy, flat.cx}));
  EXPECT_EQ(text->StartPoint(), (TPoint{0, flat.cx}));
  text->SetAutoSize(false);
  text->SetCaption("O");
  EXPECT_EQ((TSize{text->Width(), text->Height()}), (TSize{flat.cy, flat.cx}));
}

TEST_F(CaptionTextTest, EveryRowOfTheStartPointsKeepsTheTurnedTextInsideTheControl) {
  for (int angle : {0, 300, 900, 1200, 1800, 2100, 2700, 3300}) {
    SCOPED_TRACE(angle);
    text->SetAngle(angle);
    ui_.RunUntilIdle();
    const TRect box = text->BoundsRect();
    const TRect ink = Ink(box.Inflate(6, 6), kRedForm);
    EXPECT_EQ(box.Inflate(1, 1).Intersect(ink), ink) << ink.Left << "," << ink.Top << "-" << ink.Right << "," << ink.Bottom;
    // The text fills most of the box the turned size gives.
    EXPECT_GT(ink.Width(), box.Width() / 2);
    EXPECT_GT(ink.Height(), box.Height() / 2);
  }
}

TEST_F(CaptionTextTest, TheColourFollowsTheFormsActivation) {
  auto has = [&](COLORREF colour) {
    const TRect box = text->BoundsRect();
    const TPoint o = At(box.Left, box.Top);
    const Bitmap shot = display_->CaptureScreen(Bounds(o.X, o.Y, box.Width(), box.Height()));
    for (int y = 0; y < box.Height(); ++y)
      for (int x = 0; x < box.Width(); ++x)
        if (shot.Pixel(x, y) == colour) return true;
    return false;
  };
  EXPECT_TRUE(has(RGB(255, 255, 0)));
  text->SetInactiveColor(clBlue);
  NewForm({300, 300, 340, 340});
  EXPECT_FALSE(form->Active());
  EXPECT_TRUE(has(RGB(0, 0, 255)));
  EXPECT_FALSE(has(RGB(255, 255, 0)));
}

}  // namespace
