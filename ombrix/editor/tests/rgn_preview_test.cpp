// The shape beside the region editor: it follows every change of the list, shows the
// interpreter's message where the editor accepts what the interpreter refuses, and never opens a
// box or takes the activation.
#include <string>

#include "EditorFixture.h"
#include "ombrix/editor/RgnPreview.h"
#include "platform/user/Activation.h"
#include "platform/user/Screen.h"
#include "platform/user/WindowPos.h"

namespace {

class RgnPreviewTest : public EditorTest {
protected:
  // Fails the test if a message box opens while the preview translates.
  void ForbidBoxes() {
    OnNextModalWindow([](HWND) { ADD_FAILURE() << "a window opened"; });
  }
};

TEST_F(RgnPreviewTest, FollowsEveryChangeOfTheList) {
  TRgnEditDlg& editor = NewEditor("R0,0,100,50");
  ForbidBoxes();
  EXPECT_EQ(editor.Preview->Shape(), Region::Rect({0, 0, 100, 50}));
  editor.BtnXORClick(editor.BtnXOR);
  editor.InsCommand("R50,0,150,50");
  EXPECT_EQ(editor.Preview->Shape(), Region::Combine(Region::Rect({0, 0, 50, 50}), Region::Rect({100, 0, 150, 50}), RGN_OR));
  editor.LBox->SetItemIndex(1);
  editor.BtnDelClick(editor.LBox);  // the XOR: the rest is joined by OR
  EXPECT_EQ(editor.Preview->Shape(), Region::Rect({0, 0, 150, 50}));
  editor.SetRgnString("");
  EXPECT_FALSE(editor.Preview->Shape().has_value());
  EXPECT_EQ(editor.Preview->Message(), "");
  OnNextModalWindow(nullptr);
}

TEST_F(RgnPreviewTest, ShowsTheInterpretersMessageWithoutABox) {
  TRgnEditDlg& editor = NewEditor();
  ForbidBoxes();
  std::string nested;
  for (int i = 0; i < 15; ++i) nested += "{\r\n";
  editor.SetRgnString(nested + "R0,0,W,H");
  EXPECT_EQ(Items(editor).size(), 15u + 1u + 15u + 1u) << "the editor takes fifteen blocks";
  EXPECT_FALSE(editor.Preview->Shape().has_value());
  EXPECT_EQ(editor.Preview->Message(), "Region, line15: Too many brackets");

  editor.SetRgnString("R0,0,W,H\r\nD\r\nTLT0,0,Logo");
  EXPECT_EQ(editor.Preview->Shape(), Region::Rect({0, 0, 320, 240})) << "the rest still takes effect";
  EXPECT_EQ(editor.Preview->Message(), "Region, line 3: External region LOGO not found");
  OnNextModalWindow(nullptr);
}

TEST_F(RgnPreviewTest, StandsBesideTheOpenEditorWithoutTakingTheActivation) {
  TRgnEditDlg& editor = NewEditor("E0,0,W,H");
  bool previewShown = false, previewEnabled = true, editorActive = false;
  TRect editorBounds, previewBounds;
  Script({[&] {
    previewShown = IsWindowVisible(editor.Preview->Handle());
    previewEnabled = IsWindowEnabled(editor.Preview->Handle());
    editorActive = editor.Active();
    editorBounds = editor.BoundsRect();
    previewBounds = editor.Preview->BoundsRect();
    InjectKey(VK_ESCAPE);
  }});
  editor.ShowModal();
  EXPECT_TRUE(previewShown);
  EXPECT_FALSE(previewEnabled) << "it takes no input";
  EXPECT_TRUE(editorActive);
  EXPECT_GE(previewBounds.Left, editorBounds.Right) << "right of the editor: the screen has room";
  EXPECT_LE(previewBounds.Right, ScreenSize().cx);
  EXPECT_EQ(previewBounds.Top, editorBounds.Top);
  EXPECT_FALSE(IsWindowVisible(editor.Preview->Handle())) << "it goes with the editor";
}

}  // namespace
