#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ControlsFixture.h"
#include "ScreenInk.h"
#include "platform/backend/VirtualKeys.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"
#include "platform/vcl/controls/InvalidOperation.h"
#include "platform/vcl/stdctrls/TabNotBk.h"

namespace {

// TabRect and PageRect are relative to the notebook. As the root sits at 0,0, adding these offsets
// gives screen coordinates.
constexpr int kX = 10, kY = 10;
const COLORREF kFace = ColorToRGB(clBtnFace);
const COLORREF kLight = ColorToRGB(clBtnHighlight);
const COLORREF kDark = ColorToRGB(cl3DDkShadow);

// A notebook with pages A, B and C, each holding a focusable control of its own colour.
class Notebook : public ControlTest {
protected:
  Notebook() {
    root_ = &MakeRoot(Bounds(0, 0, 400, 300));
    notebook_ = &Make<TTabbedNotebook>(*root_, Bounds(kX, kY, 300, 200));
    // Setting the whole list replaces the one page a new notebook begins with. It must come before
    // the loop, which needs pages 0 to 2.
    notebook_->Pages()->SetCommaText("A,B,C");
    const TColor colors[] = {clRed, clLime, clBlue};
    for (int i = 0; i < 3; ++i) {
      auto& probe = Make<TProbeControl>(*notebook_->Page(i), Bounds(10, 10, 40, 20));
      probe.SetColor(colors[i]);
      probe.SetTabStop(true);
      probes_.push_back(&probe);
    }
    // The handlers are attached after the pages are made, so building them leaves nothing in log_.
    notebook_->SetOnChange(TPageChangeEvent(this, &Notebook::Changing));
    notebook_->SetOnClick(TNotifyEvent(this, &Notebook::Clicked));
    ui_.RunUntilIdle();
  }

  // The request is logged before the verdict is given, so a refused change appears in log_ too,
  // but without a click after it.
  void Changing(TObject*, int newTab, bool& allow) {
    log_.push_back("change to " + std::to_string(newTab));
    allow = allowChange_;
  }
  void Clicked(TObject*) { log_.push_back("click"); }

  // The middle of a tab on the screen.
  TPoint TabCentre(int index) const {
    const TRect r = notebook_->TabRect(index);
    return {kX + (r.Left + r.Right) / 2, kY + (r.Top + r.Bottom) / 2};
  }
  // The screen pixel at the spot every page's control covers.
  COLORREF ProbeSpot() {
    const TRect page = notebook_->PageRect();
    // The probe covers 10 to 50 across and 10 to 30 down in its page, so the point 20,15 lies well
    // inside it.
    return ScreenPixel(kX + page.Left + 20, kY + page.Top + 15);
  }

  TTestRoot* root_;
  TTabbedNotebook* notebook_;
  // Indexed by the order of creation, not by the current page index: probes_[1] stays the probe of
  // B even when pages are inserted before it.
  std::vector<TProbeControl*> probes_;
  std::vector<std::string> log_;
  bool allowChange_ = true;
};

TEST_F(Notebook, AClickOnATabShowsItsPageAndOnlyItsControls) {
  EXPECT_EQ(notebook_->PageIndex(), 0);
  EXPECT_EQ(ProbeSpot(), clRed);

  ui_.Click(TabCentre(2));
  ui_.RunUntilIdle();
  EXPECT_EQ(notebook_->PageIndex(), 2);
  EXPECT_EQ(notebook_->ActivePage(), "C");
  EXPECT_EQ(ProbeSpot(), clBlue);
  EXPECT_TRUE(probes_[2]->Showing());
  EXPECT_FALSE(probes_[0]->Showing());
  EXPECT_FALSE(probes_[1]->Showing());
  EXPECT_TRUE(notebook_->Focused());
  // The handler is asked first, and the click is reported once the change has been allowed.
  EXPECT_EQ(log_, (std::vector<std::string>{"change to 2", "click"}));

  // The current tab again changes nothing; a refused change keeps the page.
  log_.clear();
  ui_.Click(TabCentre(2));
  allowChange_ = false;
  ui_.Click(TabCentre(1));
  ui_.RunUntilIdle();
  EXPECT_EQ(notebook_->PageIndex(), 2);
  EXPECT_EQ(ProbeSpot(), clBlue);
  // A single entry proves both points: the click on the current tab did not even ask, and the
  // refused change gave no click.
  EXPECT_EQ(log_, (std::vector<std::string>{"change to 1"}));
}

TEST_F(Notebook, TheCurrentTabShowsTheFocusOnlyWhileTheNotebookHasIt) {
  const auto tabInk = [&] {
    ui_.RunUntilIdle();
    return InkBox(display_->CaptureScreen(notebook_->TabRect(0).Offset(kX, kY).Inflate(-3, -3)), kFace);
  };
  probes_[0]->SetFocus();
  const TRect caption = tabInk();
  ASSERT_FALSE(caption.IsEmpty());
  ui_.Click(TabCentre(0));
  ASSERT_TRUE(notebook_->Focused());
  const TRect focused = tabInk();
  EXPECT_GT(focused.Width(), caption.Width());  // the dotted frame around the caption
  EXPECT_TRUE(focused.Contains({caption.Left, caption.Top}));
  probes_[0]->SetFocus();
  EXPECT_EQ(tabInk(), caption);
}

TEST_F(Notebook, CtrlTabGoesRoundThePagesWhileTheFocusIsInside) {
  // The focus is on a control inside the page and not on the notebook itself, so the notebook must
  // get the key from its child.
  probes_[0]->SetFocus();
  ui_.KeyCombination({VK_CONTROL, VK_TAB});
  ui_.RunUntilIdle();
  EXPECT_EQ(notebook_->PageIndex(), 1);
  // The focus left the hidden page for the control of the shown one.
  EXPECT_TRUE(probes_[1]->Focused());
  EXPECT_EQ(ProbeSpot(), clLime);

  // From page 1 the first step back reaches page 0 and the second goes round to page 2.
  ui_.KeyCombination({VK_CONTROL, VK_SHIFT, VK_TAB});
  ui_.KeyCombination({VK_CONTROL, VK_SHIFT, VK_TAB});
  ui_.RunUntilIdle();
  EXPECT_EQ(notebook_->PageIndex(), 2);
  EXPECT_TRUE(probes_[2]->Focused());

  // With the focus elsewhere the keys are not the notebook's.
  auto& outside = Make<TProbeControl>(*root_, Bounds(320, 10, 40, 20));
  outside.SetTabStop(true);
  outside.SetFocus();
  ui_.KeyCombination({VK_CONTROL, VK_TAB});
  ui_.RunUntilIdle();
  EXPECT_EQ(notebook_->PageIndex(), 2);
  // Three changes for four key combinations: the last one, pressed with the focus outside, must
  // add nothing.
  EXPECT_EQ(log_, (std::vector<std::string>{"change to 1", "click", "change to 0", "click", "change to 2", "click"}));
}

TEST_F(Notebook, ArrowKeysStepThroughTheTabsWhenTheNotebookHasTheFocus) {
  notebook_->SetFocus();
  ui_.PressKey(VK_RIGHT);
  ui_.PressKey(VK_RIGHT);
  // The steps go from page 0 to 1 and 2, and the third press has to stay at 2 instead of going
  // round as Ctrl+Tab does.
  ui_.PressKey(VK_RIGHT);  // no further than the last
  EXPECT_EQ(notebook_->PageIndex(), 2);
  ui_.PressKey(VK_LEFT);
  EXPECT_EQ(notebook_->PageIndex(), 1);
  // Stepping with the arrows leaves the focus on the tabs, or the next arrow key would go to a
  // control of the page.
  EXPECT_TRUE(notebook_->Focused());
}

// Right-to-left, the tabs run from the right: the first tab is the rightmost, drawn as it was
// at the left, and the arrow keys go the way they point.
TEST_F(Notebook, RightToLeftTheTabsRunFromTheRight) {
  const auto onScreen = [&](int index) { return notebook_->TabRect(index).Offset(kX, kY); };
  const TRect firstAtLeft = onScreen(0);
  const Bitmap firstDrawn = display_->CaptureScreen(firstAtLeft);
  root_->SetBiDiMode(bdRightToLeft);
  ui_.RunUntilIdle();
  ASSERT_EQ(notebook_->BiDiMode(), bdRightToLeft);
  const TRect first = onScreen(0);
  EXPECT_EQ(first.Right, kX + notebook_->ClientWidth() - 2);
  EXPECT_EQ(notebook_->TabRect(1).Right, notebook_->TabRect(0).Left);
  EXPECT_EQ(display_->CaptureScreen(first), firstDrawn);
  EXPECT_NE(display_->CaptureScreen(firstAtLeft), firstDrawn);

  ui_.Click({firstAtLeft.Left + 5, (first.Top + first.Bottom) / 2});  // the leftmost tab: the last page
  ui_.RunUntilIdle();
  EXPECT_EQ(notebook_->PageIndex(), 2);
  EXPECT_EQ(ProbeSpot(), clBlue);
  ui_.PressKey(VK_RIGHT);
  ui_.PressKey(VK_RIGHT);
  EXPECT_EQ(notebook_->PageIndex(), 0);
  ui_.PressKey(VK_LEFT);
  EXPECT_EQ(notebook_->PageIndex(), 1);
}

TEST_F(Notebook, TheCurrentTabStandsOutAndOpensIntoTheFrame) {
  ui_.Click(TabCentre(1));
  ui_.RunUntilIdle();
  const TRect current = notebook_->TabRect(1), other = notebook_->TabRect(2);
  // Both tabs stand in the same row, so the bottom of the current one marks the top of the frame
  // for the other as well.
  const int frameTop = current.Bottom;
  const int midCurrent = kX + (current.Left + current.Right) / 2, midOther = kX + (other.Left + other.Right) / 2;
  // Tops: the current tab two pixels higher.
  EXPECT_EQ(ScreenPixel(midCurrent, kY + current.Top - 2), kLight);
  EXPECT_EQ(ScreenPixel(midOther, kY + other.Top - 2), kFace);
  EXPECT_EQ(ScreenPixel(midOther, kY + other.Top), kLight);
  // The frame's raised edge (its light line in the button face, then white) runs under the
  // other tabs but not under the current one.
  EXPECT_EQ(ScreenPixel(midOther, kY + frameTop + 1), kLight);
  EXPECT_EQ(ScreenPixel(midCurrent, kY + frameTop + 1), kFace);
  // Dark right sides, the current tab's wider.
  EXPECT_EQ(ScreenPixel(kX + other.Right - 1, kY + other.Top + 5), kDark);
  // The current tab is drawn past its TabRect, so its dark side lies at Right + 1, two pixels
  // further out than the other's at Right - 1.
  EXPECT_EQ(ScreenPixel(kX + current.Right + 1, kY + current.Top + 5), kDark);
  // The caption inside the tab.
  const Bitmap tab = display_->CaptureScreen(Bounds(kX + other.Left + 3, kY + other.Top + 2, other.Width() - 6,
                                                    other.Height() - 3));
  // The captured area is set in from the tab's edges by 3 pixels at the sides, 2 at the top and 1
  // at the bottom, so the ink found is the caption and not the border.
  EXPECT_FALSE(InkBox(tab, kFace).IsEmpty());
}

TEST_F(Notebook, MoreTabsThanARowHoldsMakeRowsWithTheCurrentOneNextToThePages) {
  notebook_->Pages()->Add("D");
  notebook_->Pages()->Add("E");
  // Five tabs at three per row make the rows A B C and D E. With a tab height of 20, the row of D
  // is at 2, the current row at 22 and the pages begin at 46.
  const int h = notebook_->TabRect(0).Height();
  EXPECT_EQ(notebook_->TabRect(0).Top, 2 + h);  // the current row last
  EXPECT_EQ(notebook_->TabRect(3).Top, 2);
  EXPECT_EQ(notebook_->PageRect().Top, 2 + 2 * h + 4);
  EXPECT_EQ(notebook_->Page(0)->BoundsRect(), notebook_->PageRect());

  ui_.Click(TabCentre(4));
  ui_.RunUntilIdle();
  EXPECT_EQ(notebook_->PageIndex(), 4);
  // Choosing E swaps the rows as a whole: its row moves next to the pages and the row of A goes to
  // the top.
  EXPECT_EQ(notebook_->TabRect(4).Top, 2 + h);
  EXPECT_EQ(notebook_->TabRect(0).Top, 2);
  // E is the second tab of its row as B is of the other, so they share a left edge.
  EXPECT_EQ(notebook_->TabRect(4).Left, notebook_->TabRect(1).Left);
}

TEST_F(Notebook, ThePagesListMakesRenamesAndDestroysPages) {
  TStrings& pages = *notebook_->Pages();
  notebook_->SetPageIndex(1);
  pages.Insert(0, "First");
  // The current page is kept by identity: B moves from index 1 to 2 and remains the one shown,
  // with PageIndex following.
  EXPECT_EQ(notebook_->ActivePage(), "B");
  EXPECT_EQ(notebook_->PageIndex(), 2);
  pages.SetStrings(2, "Bee");
  EXPECT_EQ(notebook_->Page(2)->Caption(), "Bee");
  // Pages are found by name without regard to case.
  EXPECT_EQ(notebook_->GetIndexForPage("bee"), 2);

  // Deleting the current page shows the next; its controls go with it.
  probes_[1]->SetName("OnB");
  // With the root as its owner, the probe can be looked up by name, and a null result later shows
  // that it was destroyed. After the Delete below, probes_[1] must not be used again.
  root_->InsertComponent(probes_[1]);
  pages.Delete(2);
  EXPECT_EQ(root_->FindComponent("OnB"), nullptr);
  EXPECT_EQ(notebook_->ActivePage(), "C");
  EXPECT_EQ(pages.CommaText(), "First,A,C");
  ui_.RunUntilIdle();
  EXPECT_EQ(ProbeSpot(), clBlue);

  pages.Clear();
  EXPECT_EQ(notebook_->PageIndex(), -1);
  EXPECT_EQ(notebook_->ActivePage(), "");
  // Handling and painting the queue must also get through when there is no page left.
  ui_.RunUntilIdle();
}

TEST_F(Notebook, BadIndexesAndNamesAreRefusedAndChangeNothing) {
  EXPECT_THROW(notebook_->SetPageIndex(3), EListError);
  // PageIndex reports -1 for a notebook without pages, but -1 cannot be set.
  EXPECT_THROW(notebook_->SetPageIndex(-1), EListError);
  EXPECT_THROW(notebook_->SetActivePage("Z"), EInvalidOperation);
  // With three pages, 3 would still append, while 5 leaves a gap and is refused.
  EXPECT_THROW(notebook_->Pages()->Insert(5, "X"), EListError);
  EXPECT_THROW(notebook_->Pages()->Delete(3), EListError);
  EXPECT_THROW(notebook_->SetTabsPerRow(0), EInvalidOperation);
  EXPECT_EQ(notebook_->PageIndex(), 0);
  EXPECT_EQ(notebook_->Pages()->CommaText(), "A,B,C");
  EXPECT_EQ(notebook_->TabsPerRow(), 3);
}

using NotebookAlone = ControlTest;

TEST_F(NotebookAlone, BeginsWithOneDefaultPage) {
  TTabbedNotebook notebook(nullptr);
  EXPECT_EQ(notebook.Pages()->CommaText(), "Default");
  EXPECT_EQ(notebook.PageIndex(), 0);
}

using NotebookFormFile = ControlTest;

TEST_F(NotebookFormFile, PagesAndTheirControlsAreNestedObjects) {
  RegisterControlClasses();
  RegisterTabbedNotebookClasses();
  RegisterClasses({&TTestRoot::StaticClass(), &TProbeControl::StaticClass()});
  const std::string text =
      "object Root: TTestRoot\n"
      "  Left = 0\n  Top = 0\n  Width = 320\n  Height = 240\n"
      "  object Book: TTabbedNotebook\n"
      "    Left = 8\n    Top = 8\n    Width = 300\n    Height = 200\n"
      "    PageIndex = 1\n"
      "    TabOrder = 0\n"
      "    object TTabPage\n"
      "      Caption = 'General'\n"
      "      object Name: TProbeControl\n        Left = 4\n        Top = 4\n        Width = 50\n        Height = 20\n"
      "        TabOrder = 0\n      end\n"
      "    end\n"
      "    object TTabPage\n"
      "      Caption = 'Details'\n"
      "      object Notes: TProbeControl\n        Left = 4\n        Top = 30\n        Width = 50\n        Height = 20\n"
      "        TabOrder = 0\n      end\n"
      "    end\n"
      "  end\n"
      "end\n";
  std::unique_ptr<TComponent> read = ReadComponent(text);
  auto& root = dynamic_cast<TTestRoot&>(*read);
  auto& book = dynamic_cast<TTabbedNotebook&>(*root.FindComponent("Book"));
  EXPECT_EQ(book.Pages()->CommaText(), "General,Details");
  EXPECT_EQ(book.PageIndex(), 1);
  EXPECT_EQ(root.FindComponent("Name")->GetParentComponent(), book.Page(0));
  EXPECT_EQ(root.FindComponent("Notes")->GetParentComponent(), book.Page(1));
  EXPECT_FALSE(book.Page(0)->Visible());
  EXPECT_TRUE(book.Page(1)->Visible());
  EXPECT_EQ(book.Page(1)->BoundsRect(), book.PageRect());
  EXPECT_EQ(WriteComponent(root), text);

  root.HandleNeeded();
  ui_.RunUntilIdle();
  EXPECT_TRUE(dynamic_cast<TControl*>(root.FindComponent("Notes"))->Showing());
  // Showing the first page brings it to the front of the controls; the file keeps the order.
  book.SetPageIndex(0);
  const std::string written = WriteComponent(root);
  EXPECT_LT(written.find("'General'"), written.find("'Details'")) << written;
}

}  // namespace
