/*
 * Checks the main form as its stored design builds it, shown as a real window on the test desktop.
 * Each test gets a fresh form, already shown and idle, and reaches the components through the
 * fields bound by name, so a null field means a binding that failed. The first tests compare
 * stored values and the menu tree; the last one works the window frame with the mouse and finds
 * the caption buttons by hit-testing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "demo/Main.h"
#include "platform/user/Screen.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/WindowPos.h"
#include "platform/user/tests/WindowTestFixture.h"

namespace {

// The WindowTest base is constructed before form_ and destroyed after it, so the form's window
// goes while the base's test environment is still in place.
class MainFormTest : public WindowTest {
protected:
  // With no owner, the unique_ptr alone decides the form's lifetime; the global MainForm is not
  // set here.
  MainFormTest() : form_(std::make_unique<TMainForm>(nullptr)) {
    form_->Show();
    ui_.RunUntilIdle();
  }

  HWND Window() const { return form_->Handle(); }
  TRect WindowRect() const {
    TRect r;
    GetWindowRect(Window(), r);
    return r;
  }
  // The first point of the window's caption row answering this hit-test code, if any.
  std::optional<TPoint> FindHit(LRESULT code) const {
    // WM_NCHITTEST takes screen coordinates, which is what GetWindowRect gives, so no conversion
    // is needed.
    const TRect r = WindowRect();
    // The row runs through the middle of the caption: with a frame of 3 and a caption of 19, for
    // example, it lies 3 + 9 = 12 below the window's top.
    const int y = r.Top + GetSystemMetrics(SM_CYDLGFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
    for (int x = r.Left; x < r.Right; ++x) {
      if (SendMessage(Window(), WM_NCHITTEST, 0, MAKELPARAM(x, y)) == code) return TPoint{x, y};
    }
    return std::nullopt;
  }

  std::unique_ptr<TMainForm> form_;
};

TEST_F(MainFormTest, StoredDesignGivesTheWindowItsAttributes) {
  EXPECT_EQ(form_->Caption(), "Kellib Demo");
  EXPECT_EQ(form_->ClientWidth(), 548);
  EXPECT_EQ(form_->ClientHeight(), 393);
  EXPECT_EQ(form_->BorderStyle(), bsSingle);
  EXPECT_EQ(form_->Color(), clBtnFace);
  EXPECT_EQ(form_->Font()->Name(), "MS Sans Serif");
  // A negative height measures the characters without internal leading; -11 is about 8 points at
  // 96 dots per inch.
  EXPECT_EQ(form_->Font()->Height(), -11);
  EXPECT_EQ(form_->Menu(), form_->MnuMain);

  const TRect r = WindowRect();
  const TSize screen = ScreenSize();
  // Left + Right is twice the window's centre, so it is compared with the full screen width. The
  // tolerance of 1 covers an odd remainder: a width of 554 on a screen of 801 gives 123 + 677 =
  // 800.
  EXPECT_LE(std::abs((r.Left + r.Right) - screen.cx), 1) << "centred across";
  EXPECT_LE(std::abs((r.Top + r.Bottom) - screen.cy), 1) << "centred down";
}

TEST_F(MainFormTest, ButtonsAndMenuAreBoundByNameWithTheirGlyphs) {
  struct Case {
    TBitBtn* button;
    TGroupBox* group;
    const char* caption;
    TRect bounds;
  };
  // Bounds takes left, top, width and height, and the positions are relative to the group box, not
  // to the form. That is why both groups have buttons at a top of 23.
  const std::vector<Case> cases = {
      {form_->BtnLabels, form_->GrpControls, "Labels", Bounds(45, 23, 100, 33)},
      {form_->BtnButtons, form_->GrpControls, "Buttons", Bounds(160, 23, 100, 33)},
      {form_->BtnListBoxes, form_->GrpControls, "List Boxes", Bounds(270, 23, 100, 33)},
      {form_->BtnPanels, form_->GrpControls, "Panels", Bounds(380, 23, 100, 33)},
      {form_->BtnColorGrid, form_->GrpControls, "Color Grid", Bounds(140, 73, 111, 33)},
      {form_->BtnImages, form_->GrpControls, "Images", Bounds(280, 73, 104, 33)},
      {form_->BtnSelectDirectory, form_->GrpDiaogs, "Select Directory", Bounds(50, 23, 126, 33)},
      {form_->BtnConfirmDialog, form_->GrpDiaogs, "Confirm Dialog", Bounds(200, 23, 126, 33)},
      {form_->BtnWarningDialog, form_->GrpDiaogs, "Warning Dialog", Bounds(350, 23, 131, 33)},
      {form_->BtnInformationDialog, form_->GrpDiaogs, "Information Dialog", Bounds(15, 71, 131, 33)},
      {form_->BtnStopDialog, form_->GrpDiaogs, "Stop Dialog", Bounds(160, 71, 100, 33)},
      {form_->BtnPasswordDialog, form_->GrpDiaogs, "Password Dialog", Bounds(270, 71, 131, 33)},
      {form_->BtnLoginDialog, form_->GrpDiaogs, "Login Dialog", Bounds(410, 71, 101, 33)},
      {form_->BtnImageViewDialog, form_->GrpDiaogs, "Image View Dialog", Bounds(25, 118, 146, 33)},
      {form_->BtnCalculatorDialog, form_->GrpDiaogs, "Calculator Dialog", Bounds(185, 118, 141, 33)},
      {form_->BtnCalculatorDialogModal, form_->GrpDiaogs, "Calculator Dialog (Modal)", Bounds(340, 118, 166, 33)},
  };
  for (const Case& c : cases) {
    // Stops the test before a null button is used below. The caption goes into the message because
    // the trace that names the case is not yet set.
    ASSERT_NE(c.button, nullptr) << c.caption;
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(c.button->Caption(), c.caption);
    EXPECT_EQ(c.button->Parent(), c.group);
    EXPECT_EQ(c.button->BoundsRect(), c.bounds);
    const TBitmap* glyph = c.button->Glyph();
    // Glyph sizes vary from button to button, so a range is accepted: 22 to 28 across and 20 to 26
    // down. An empty glyph fails it.
    EXPECT_GE(glyph->Width(), 22);
    EXPECT_LE(glyph->Width(), 28);
    EXPECT_GE(glyph->Height(), 20);
    EXPECT_LE(glyph->Height(), 26);
  }
  EXPECT_EQ(form_->GrpControls->Caption(), "Controls");
  // The expected text is the caption exactly as the design stores it, so the two must change
  // together.
  EXPECT_EQ(form_->GrpDiaogs->Caption(), "Diaogs");
  EXPECT_EQ(form_->LblLogo->Caption(), "Kellib");
  EXPECT_EQ(form_->Bevel1->Align(), alTop);
  EXPECT_EQ(form_->MnuFileExit->ShortCut(), TextToShortCut("Alt+X"));
}

TEST_F(MainFormTest, TheNameIsShownInEffectLabelsOverALine) {
  struct Case {
    TKelLabel* label;
    TRect bounds;
    int fontHeight;
  };
  // The heights of -27 and -16 are about 20 and 12 points at 96 dots per inch; the checks in the
  // loop body apply to both labels alike.
  for (const Case& c : {Case{form_->LblLogo, Bounds(84, 12, 392, 38), -27},
                        Case{form_->LblCopyright, Bounds(109, 49, 340, 21), -16}}) {
    ASSERT_NE(c.label, nullptr);
    SCOPED_TRACE(c.label->Name());
    EXPECT_EQ(c.label->BoundsRect(), c.bounds);
    EXPECT_EQ(c.label->Alignment(), taCenter);
    EXPECT_FALSE(c.label->AutoSize());
    EXPECT_EQ(c.label->Font()->Name(), "Times New Roman");
    EXPECT_EQ(c.label->Font()->Height(), c.fontHeight);
    EXPECT_EQ(c.label->Font()->Style(), TFontStyles{fsBold});
    EXPECT_EQ(c.label->Font()->Color(), clNavy);
    // The look was given value by value, so it stays custom.
    EXPECT_EQ(c.label->ShadowStyle(), ssCustom);
    EXPECT_EQ(c.label->HighlightDirection(), drUpLeft);
    EXPECT_EQ(c.label->HighlightDepth(), 1);
    EXPECT_EQ(c.label->ShadowDirection(), drUpLeft);
    EXPECT_EQ(c.label->ShadowDepth(), 1);
    EXPECT_EQ(c.label->ShadowSize(), 1);
    EXPECT_EQ(c.label->ShadowColor(), clWhite);
    EXPECT_EQ(c.label->VerticalAlignment(), vaCenter);
  }
  // The wording is left open; the label just has to say something.
  EXPECT_FALSE(form_->LblCopyright->Caption().empty());
  EXPECT_EQ(form_->Bevel1->Shape(), bsTopLine);
  // Aligned to the top, the bevel spans the full client width of 548. With bsTopLine, its height
  // of 11 adds no second line.
  EXPECT_EQ(form_->Bevel1->BoundsRect(), Bounds(0, 0, 548, 11));
  // biMaximize is absent from the set, which is what the mouse test at the end relies on.
  EXPECT_EQ(form_->BorderIcons(), (TBorderIcons{biSystemMenu, biMinimize}));
  EXPECT_EQ(form_->Position(), poScreenCenter);
}

// The menu as an outline, one item a line, indented by its depth.
std::string Outline(const TMenuItem& item, int depth = 0) {
  // Lists the children of the item, not the item itself, each parent before its own children. An
  // item without children yields an empty string, which ends the recursion. MnuFileExit, at depth
  // 1, becomes two spaces, its name, its caption and a line break.
  std::string text;
  for (int i = 0; i < item.Count(); ++i) {
    const TMenuItem& child = *item.Items(i);
    text += std::string(2 * depth, ' ') + child.Name() + " " + child.Caption() + "\n";
    text += Outline(child, depth + 1);
  }
  return text;
}

// The whole outline is compared as one string, so a changed order, nesting, name or access-key
// ampersand fails it, as does an added item.
TEST_F(MainFormTest, TheMenuHoldsEveryCommand) {
  EXPECT_EQ(Outline(*form_->MnuMain->Items()),
            "MnuFile &File\n"
            "  MnuFileExit E&xit\n"
            "MnuCategories &Categories\n"
            "  MnuCategoriesLabels &Labels\n"
            "  MnuCategoriesButtons &Buttons\n"
            "  MnuCategoriesListBoxes &List Boxes\n"
            "  MnuCategoriesPanels &Panels\n"
            "  MnuCategoriesColorGrid Color &Grid\n"
            "  MnuCategoriesImages &Images\n"
            "  MnuCategoriesDialogs &Dialogs\n"
            "    MnuDialogDirectoryDialog Directory Dialog\n"
            "    MnuDialogConfirmDialog Confirm Dialog\n"
            "    MnuDialogWarningDialog Warning Dialog\n"
            "    MnuDialogInformationDialog Information Dialog\n"
            "    MnuDialogStopDialog Stop Dialog\n"
            "    MnuDialogPasswordDialog Password Dialog\n"
            "    MnuDialogLoginDialog Login Dialog\n"
            "    MnuDialogImageView Image View\n"
            "    MnuDialogCalculator Calculator Dialog\n"
            "    MnuDialogCalculatorModal Calculator Dialog (Modal)\n"
            "MnuHelp &Help\n"
            "  MnuHelpAbout &About...\n");
}

// The style bits are checked first, then the behaviour they should lead to. Minimising comes last
// because an iconic window no longer has the rectangle that the other gestures aim at.
TEST_F(MainFormTest, CanBeMinimisedButNeitherMaximisedNorResized) {
  const DWORD style = static_cast<DWORD>(GetWindowLongPtr(Window(), GWL_STYLE));
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_FALSE(style & WS_THICKFRAME);

  // Dragging the corner, double-clicking the caption or clicking the (greyed) maximise box
  // leaves the size alone.
  const TRect before = WindowRect();
  // The click happens only if some point answers HTMAXBUTTON; a caption without such a point is
  // accepted as well.
  if (const std::optional<TPoint> maximise = FindHit(HTMAXBUTTON)) ui_.Click(*maximise);
  ui_.RunUntilIdle();
  // Right and Bottom lie just outside the window, so the drag starts one pixel inside, on the
  // corner itself. If the frame could be sized, the window would grow by about 81 by 61.
  ui_.Drag({before.Right - 1, before.Bottom - 1}, {before.Right + 80, before.Bottom + 60});
  ui_.RunUntilIdle();
  // Four pixels below the frame is still within the caption, and 60 from the left keeps clear of
  // the system menu at its start.
  ui_.DoubleClick({before.Left + 60, before.Top + GetSystemMetrics(SM_CYDLGFRAME) + 4});
  ui_.RunUntilIdle();
  // Only width and height are compared, so a mere move would not fail the test.
  EXPECT_EQ(WindowRect().Width(), before.Width());
  EXPECT_EQ(WindowRect().Height(), before.Height());
  EXPECT_FALSE(IsZoomed(Window()));

  // FindHit reads the window's rectangle afresh, so the point is right even if an earlier gesture
  // moved the window. Here the button has to exist, unlike the maximise box above.
  const std::optional<TPoint> minimise = FindHit(HTMINBUTTON);
  ASSERT_TRUE(minimise);
  ui_.Click(*minimise);
  ui_.RunUntilIdle();
  EXPECT_TRUE(IsIconic(Window()));
}

}  // namespace
