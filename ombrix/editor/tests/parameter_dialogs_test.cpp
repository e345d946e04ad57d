// The parameter dialogs run on their own, as the region editor runs them: their stored layouts,
// what Execute shows and returns, and the messages that keep them open.
#include <string>
#include <vector>

#include "EditorFixture.h"
#include "ombrix/editor/RDExtRgn.h"
#include "ombrix/editor/RDOp.h"
#include "ombrix/editor/RDPoly.h"
#include "ombrix/editor/RDRect.h"
#include "ombrix/editor/RDRound.h"
#include "platform/vcl/stdctrls/Buttons.h"
#include "platform/vcl/stdctrls/ComboBox.h"
#include "platform/vcl/stdctrls/GroupBox.h"

namespace {

using Lines = std::vector<std::string>;

class ParameterDialog : public EditorTest {
protected:
  // Owned by one region editor, as the editor makes them.
  template <class Dialog>
  Dialog& Make() {
    if (!editor_) editor_ = &NewEditor();
    return *new Dialog(editor_);
  }
  Lines Texts(std::initializer_list<const char*> edits) {
    Lines texts;
    for (const char* edit : edits) texts.push_back(Part<TEdit>(edit).Text());
    return texts;
  }

private:
  TRgnEditDlg* editor_ = nullptr;
};

TEST_F(ParameterDialog, StoredLayoutsHaveTheirSizesAndCaptions) {
  struct Case {
    TForm* dialog;
    int width, height;
    const char* caption;
  };
  const Case cases[] = {{&Make<TRectEditDlg>(), 258, 95, nullptr},
                        {&Make<TRoundEditDlg>(), 258, 153, "Rounded Rectangle"},
                        {&Make<TPolyEditDlg>(), 337, 249, "Polygon"},
                        {&Make<TOpEditDlg>(), 233, 118, "Operation"},
                        {&Make<TExtRgnEditDlg>(), 371, 139, "External Region Attachment"}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.dialog->BorderStyle(), bsDialog) << c.dialog->ClassName();
    EXPECT_EQ(c.dialog->Position(), poScreenCenter) << c.dialog->ClassName();
    EXPECT_EQ(c.dialog->ClientWidth(), c.width) << c.dialog->ClassName();
    EXPECT_EQ(c.dialog->ClientHeight(), c.height) << c.dialog->ClassName();
    if (c.caption) {
      EXPECT_EQ(c.dialog->Caption(), c.caption);
    }
  }
  auto& rect = dynamic_cast<TRectEditDlg&>(*cases[0].dialog);
  EXPECT_EQ(rect.EditR->BoundsRect(), (TRect{169, 8, 169 + 81, 8 + 21}));
  EXPECT_EQ(rect.Label4->Caption(), "Bottom");
  EXPECT_TRUE(rect.BtnOK->Default());
  auto& round = dynamic_cast<TRoundEditDlg&>(*cases[1].dialog);
  EXPECT_EQ(round.EditH->Left(), 108);
  EXPECT_EQ(round.EditH->Top(), 88);
  auto& op = dynamic_cast<TOpEditDlg&>(*cases[3].dialog);
  EXPECT_EQ(op.RGroupOp->Items()->Strings(2), "Opertaion &XOR");
  EXPECT_EQ(op.RGroupOp->Columns(), 2);
  auto& poly = dynamic_cast<TPolyEditDlg&>(*cases[2].dialog);
  EXPECT_EQ(poly.BtnAdd->Caption(), "<=");
  EXPECT_TRUE(poly.BtnAdd->Font()->Style().Contains(fsBold));
  EXPECT_EQ(poly.ListBox->Items()->Count(), 1) << "the blank terminator";
}

TEST_F(ParameterDialog, RectangleShowsTheValuesAndReturnsThemUpperCased) {
  auto& dialog = Make<TRectEditDlg>();
  Lines shown;
  Script({[&] {
    shown = Texts({"EditL", "EditT", "EditR", "EditB"});
    TypeInto("EditB", "h-10");
    InjectKey(VK_RETURN);
  }});
  EXPECT_EQ(dialog.Execute("10,10,W-10,H-10", "Ellipse"), "10,10,W-10,H-10");
  EXPECT_EQ(shown, (Lines{"10", "10", "W-10", "H-10"}));
  EXPECT_EQ(dialog.Caption(), "Ellipse");

  // A new command empties the boxes; the rest after the third comma goes to the bottom.
  Script({[&] {
    shown = Texts({"EditL", "EditT", "EditR", "EditB"});
    InjectKey(VK_ESCAPE);
  }});
  EXPECT_EQ(dialog.Execute("", "Rectangle"), "");
  EXPECT_EQ(shown, (Lines{"", "", "", ""}));
  Script({[&] {
    shown = Texts({"EditL", "EditT", "EditR", "EditB"});
    InjectKey(VK_ESCAPE);
  }});
  dialog.Execute("1,2,3,4,5", "Rectangle");
  EXPECT_EQ(shown, (Lines{"1", "2", "3", "4,5"}));
}

TEST_F(ParameterDialog, AValueThatIsNoExpressionKeepsTheDialogOpen) {
  auto& dialog = Make<TRoundEditDlg>();
  std::string message, stillOpen;
  Script({
      [&] {
        TypeInto("EditH", "10 20");
        InjectKey(VK_RETURN);
      },
      [&] {
        message = BoxText();
        InjectKey(VK_RETURN);
      },
      [&] {
        stillOpen = Active().Caption();
        TypeInto("EditH", "w");
        InjectKey(VK_RETURN);
      },
  });
  EXPECT_EQ(dialog.Execute("0,0,W,H,20,20"), "U0,0,W,H,20,W");
  EXPECT_EQ(message, "Syntax error in parameters");
  EXPECT_EQ(stillOpen, "Rounded Rectangle");
}

TEST_F(ParameterDialog, PolygonAddsMovesAndDeletesPoints) {
  auto& dialog = Make<TPolyEditDlg>();
  std::string tooFew, badPoint, fill;
  Lines afterMoves;
  auto add = [&](const char* x, const char* y) {
    TypeInto("EditX", x);
    TypeInto("EditY", y);
    InjectKey(VK_RETURN);  // "<=" is the default button
  };
  auto select = [&](int index) {
    const TRect item = dialog.ListBox->ItemRect(index);
    InjectClick(dialog.ListBox->ClientToScreen({item.Left + 4, item.Top + 4}));
  };
  Script({
      [&] {
        fill = dialog.RGroupF->Items()->Strings(dialog.RGroupF->ItemIndex());
        InjectClick(CentreOf(*dialog.BtnOK));
      },
      [&] {
        tooFew = BoxText();
        InjectKey(VK_RETURN);
      },
      [&] { add("0", "0"); },
      [&] { add("w", "0"); },
      [&] { add("W", "H"); },
      [&] { add("1 2", "0"); },
      [&] {
        badPoint = BoxText();
        InjectKey(VK_RETURN);
      },
      [&] {
        select(0);
        InjectClick(CentreOf(*dialog.BtnUp));  // the first cannot go up
        select(2);
        InjectClick(CentreOf(*dialog.BtnDown));  // nor the last down
      },
      [&] {
        afterMoves = Lines{dialog.ListBox->Items()->Strings(0), dialog.ListBox->Items()->Strings(1),
                           dialog.ListBox->Items()->Strings(2)};
        select(1);
        InjectClick(CentreOf(*dialog.BtnUp));
        add("5", "5");  // in front of the selected point, which stays selected
      },
      [&] {
        InjectClick(CentreOf(*dialog.BtnDown));
        InjectClick(CentreOf(*dialog.BtnDel));
      },
      [&] {
        InjectClick(dialog.RGroupF->ClientToScreen({20, 45}));  // "&Winding"
        InjectClick(CentreOf(*dialog.BtnOK));
      },
  });
  const std::string result = dialog.Execute("L");
  EXPECT_EQ(fill, "&Alternate");
  EXPECT_EQ(tooFew, "It bust be 3 or more points in polygon");
  EXPECT_EQ(badPoint, "Syntax error in coordiantes");
  EXPECT_EQ(afterMoves, (Lines{"0,0", "W,0", "W,H"}));
  EXPECT_EQ(result, "W5,5,0,0,W,H");
}

TEST_F(ParameterDialog, PolygonReadsTheCommandItEdits) {
  auto& dialog = Make<TPolyEditDlg>();
  Lines items;
  int fill = -1;
  Script({[&] {
    fill = dialog.RGroupF->ItemIndex();
    for (int i = 0; i < dialog.ListBox->Items()->Count(); ++i) items.push_back(dialog.ListBox->Items()->Strings(i));
    InjectClick(CentreOf(*dialog.BtnOK));
  }});
  EXPECT_EQ(dialog.Execute("W0,0,10,0,(W/2),H"), "W0,0,10,0,(W/2),H");
  EXPECT_EQ(fill, 1);
  EXPECT_EQ(items, (Lines{"0,0", "10,0", "(W/2),H", " "}));
}

TEST_F(ParameterDialog, OperatorDialogPreselectsTheOperatorAndCancelKeepsIt) {
  auto& dialog = Make<TOpEditDlg>();
  std::string selected;
  Script({[&] {
    selected = dialog.RGroupOp->Items()->Strings(dialog.RGroupOp->ItemIndex());
    InjectKey(VK_ESCAPE);
  }});
  EXPECT_EQ(dialog.Execute('D'), 'D');
  EXPECT_EQ(selected, "Operation &Diff");
  Script({[&] {
    selected = dialog.RGroupOp->Items()->Strings(dialog.RGroupOp->ItemIndex());
    dialog.RGroupOp->SetItemIndex(2);
    InjectClick(CentreOf(*dialog.BitBtn1));
  }});
  EXPECT_EQ(dialog.Execute('A'), 'X');
  EXPECT_EQ(selected, "Operation &AND");
}

class ExternalRegionDialog : public ParameterDialog {
protected:
  ExternalRegionDialog() { names_.SetText("Logo\r\nBadge\r\n"); }
  TStringList names_;
};

TEST_F(ExternalRegionDialog, ShowsThePlacementAndReturnsTheNameAsTyped) {
  auto& dialog = Make<TExtRgnEditDlg>();
  Lines shown;
  std::string h, v;
  Lines offered;
  Script({[&] {
    shown = Texts({"EditX", "EditY"});
    shown.push_back(dialog.CBoxR->Text());
    h = dialog.RGroupH->Items()->Strings(dialog.RGroupH->ItemIndex());
    v = dialog.RGroupV->Items()->Strings(dialog.RGroupV->ItemIndex());
    for (int i = 0; i < dialog.CBoxR->Items()->Count(); ++i) offered.push_back(dialog.CBoxR->Items()->Strings(i));
    InjectKey(VK_RETURN);
  }});
  EXPECT_EQ(dialog.Execute("CB(W/2),H-10,Logo", &names_), "TCB(W/2),H-10,Logo");
  EXPECT_EQ(shown, (Lines{"(W/2)", "H-10", "Logo"}));
  EXPECT_EQ(h, "Center");
  EXPECT_EQ(v, "Bottom");
  EXPECT_EQ(offered, (Lines{"Logo", "Badge"}));
}

TEST_F(ExternalRegionDialog, AsksOnlyForANameNotOnTheList) {
  auto& dialog = Make<TExtRgnEditDlg>();
  ShownBox box;
  Lines shown;
  // A name in another case is on the list: no question.
  Script({[&] {
    shown = Texts({"EditX", "EditY"});
    dialog.CBoxR->SetText("bADGE");
    InjectKey(VK_RETURN);
  }});
  EXPECT_EQ(dialog.Execute("", &names_), "TLT0,0,bADGE");
  EXPECT_EQ(shown, (Lines{"0", "0"}));

  std::string question, questionCaption, syntax;
  Script({
      [&] {
        dialog.CBoxR->SetText("Star");
        InjectKey(VK_RETURN);
      },
      [&] {
        question = BoxText();
        questionCaption = Active().Caption();
        InjectClick(CentreOf(Part("No")));
      },
      [&] {
        TypeInto("EditX", "5A");
        InjectKey(VK_RETURN);
      },
      [&] { InjectClick(CentreOf(Part("Yes"))); },
      [&] {
        syntax = BoxText();
        InjectKey(VK_RETURN);
      },
      [&] {
        TypeInto("EditX", "r");
        InjectKey(VK_RETURN);
      },
      [&] { InjectClick(CentreOf(Part("Yes"))); },
  });
  EXPECT_EQ(dialog.Execute("RT1,2,Logo", &names_), "TRTR,2,Star");
  EXPECT_EQ(question, "External region Star does not exist. Continue?");
  EXPECT_EQ(questionCaption, "");
  EXPECT_EQ(syntax, "Syntax error in parameters");
}

}  // namespace
