// The region editor as a developer uses it: its stored layout, inserting through the buttons and
// the context menu, editing through the parameter dialogs, deleting with its questions, files
// and the clipboard.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "EditorFixture.h"
#include "ombrix/editor/MacroTextFile.h"
#include "platform/user/Screen.h"
#include "platform/vcl/menus/Menus.h"
#include "platform/vcl/stdctrls/Buttons.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

class RgnEditDialog : public EditorTest {};

TEST_F(RgnEditDialog, StoredDesignHasTheButtonsTagsAndMenuInOrder) {
  TRgnEditDlg& editor = NewEditor();
  EXPECT_EQ(editor.Caption(), "RgnEditDlg");
  EXPECT_EQ(editor.BorderStyle(), bsDialog);
  EXPECT_EQ(editor.ClientWidth(), 576);
  EXPECT_EQ(editor.ClientHeight(), 448);
  EXPECT_EQ(editor.LBox->BoundsRect(), (TRect{8, 8, 8 + 449, 8 + 401}));
  EXPECT_EQ(editor.LBox->Style(), lbOwnerDrawFixed);
  EXPECT_EQ(editor.LBox->ItemHeight(), 16);
  EXPECT_EQ(Items(editor), Lines{"0|"});

  struct ButtonCase {
    TButton* button;
    const char* caption;
    int tag;
  };
  const ButtonCase column[] = {
      {editor.BtnRect, "&Rectangle...", 1}, {editor.BtnEll, "&Ellipse...", 2}, {editor.BtnRRect, "Ro&undRect...", 3},
      {editor.BtnPoly, "&Polygon...", 4},   {editor.BtnOR, "&OR", 0},           {editor.BtnAND, "&AND", 0},
      {editor.BtnXOR, "&XOR", 0},           {editor.BtnDiff, "&Diff", 0},       {editor.BtnExt, "Ex&ternal...", 5},
      {editor.BtnBra, "&Block", 0},         {editor.BtnEdit, "Edit...", 0},     {editor.BtnSave, "&Save...", 0},
      {editor.BtnLoad, "&Load...", 0}};
  int above = 0;
  for (const ButtonCase& c : column) {
    ASSERT_NE(c.button, nullptr) << c.caption;
    EXPECT_EQ(c.button->Caption(), c.caption);
    EXPECT_EQ(c.button->Tag(), c.tag) << c.caption;
    EXPECT_GE(c.button->Left(), editor.LBox->BoundsRect().Right) << c.caption << " is right of the list";
    EXPECT_GT(c.button->Top(), above) << c.caption << " is below the one before";
    above = c.button->Top();
  }
  EXPECT_TRUE(editor.BtnEdit->Default());
  EXPECT_EQ(editor.BtnOK->Caption(), "&OK");
  EXPECT_EQ(editor.BtnOK->ModalResult(), mrOk);
  EXPECT_EQ(editor.BtnCancel->Kind(), bkCancel);
  for (TControl* under : {static_cast<TControl*>(editor.BtnOK), static_cast<TControl*>(editor.BtnCancel)})
    EXPECT_GE(under->Top(), editor.LBox->BoundsRect().Bottom);

  struct ItemCase {
    const char* name;
    const char* caption;
    TShortCut shortCut;
    int tag;
  };
  const ItemCase menu[] = {
      {"ItemText", "Copy as &Text", 0, 0},        {"ItemString", "Copy as &String", 0, 0},
      {"", "-", 0, 0},                            {"ItemSave", "Save...", VK_F2, 0},
      {"ItemOpen", "Load...", VK_F3, 0},          {"", "-", 0, 0},
      {"ItemRect", "&Rectangle...", 0, 1},        {"ItemEllipse", "&Ellipse...", 0, 2},
      {"ItemRound", "Ro&undRect...", 0, 3},       {"ItemPolygon", "&Polygon...", 0, 4},
      {"", "-", 0, 0},                            {"OpeartionOR1", "Opeartion &OR", 0, 0},
      {"OperationAND1", "Operation &AND", 0, 0},  {"OperationXOR1", "Operation &XOR", 0, 0},
      {"OperationDiff1", "Operation &Diff", 0, 0}, {"", "-", 0, 0},
      {"ItemExt", "Ex&ternal...", 0, 5},          {"ItemBlock", "&Block", 0, 0}};
  auto* popup = dynamic_cast<TPopupMenu*>(editor.PopupMenu());
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->Items()->Count(), static_cast<int>(std::size(menu)));
  for (int i = 0; i < popup->Items()->Count(); ++i) {
    const TMenuItem* item = popup->Items()->Items(i);
    if (*menu[i].name) {
      EXPECT_EQ(item->Name(), menu[i].name);
    }
    EXPECT_EQ(item->Caption(), menu[i].caption);
    EXPECT_EQ(item->ShortCut(), menu[i].shortCut) << menu[i].caption;
    EXPECT_EQ(item->Tag(), menu[i].tag) << menu[i].caption;
  }
}

TEST_F(RgnEditDialog, InsertsInFrontOfTheSelectionOrOfTheTerminator) {
  TRgnEditDlg& editor = NewEditor();
  editor.BtnORClick(editor.BtnOR);
  editor.BtnANDClick(editor.BtnAND);
  editor.BtnXORClick(editor.BtnXOR);
  EXPECT_EQ(Items(editor), (Lines{"0|O", "0|A", "0|X", "0|"}));
  EXPECT_EQ(editor.LBox->ItemIndex(), 3) << "the terminator is selected";

  editor.SetRgnString("R0,0,W,H\r\n{\r\nE0,0,9,9\r\n}");
  editor.LBox->SetItemIndex(3);  // the "}"
  editor.InsCommand("R1,1,2,2");
  editor.InsCommand("D");
  EXPECT_EQ(Items(editor), (Lines{"0|R0,0,W,H", "1|{", "2|E0,0,9,9", "2|R1,1,2,2", "2|D", "1|}", "0|"}))
      << "inside the block, in the order made";
  EXPECT_EQ(editor.LBox->ItemIndex(), 5);

  editor.LBox->SetItemIndex(1);  // the "{"
  editor.InsCommand("X");
  EXPECT_EQ(Items(editor)[1], "0|X") << "in front of the block, at the outer indent";
  EXPECT_EQ(editor.GetRgnString(), "R0,0,W,H\r\nX\r\n{\r\nE0,0,9,9\r\nR1,1,2,2\r\nD\r\n}");
}

TEST_F(RgnEditDialog, ABlockGoesInFrontOfTheSelectionWithItsEndSelected) {
  TRgnEditDlg& editor = NewEditor("R0,0,1,1");
  editor.BtnBraClick(editor.BtnBra);
  EXPECT_EQ(Items(editor), (Lines{"0|R0,0,1,1", "0|"})) << "nothing is selected";

  editor.LBox->SetItemIndex(0);
  editor.BtnBraClick(editor.BtnBra);
  EXPECT_EQ(Items(editor), (Lines{"1|{", "1|}", "0|R0,0,1,1", "0|"}));
  EXPECT_EQ(editor.LBox->ItemIndex(), 1);
  editor.BtnBraClick(editor.BtnBra);
  editor.InsCommand("E0,0,5,5");
  EXPECT_EQ(Items(editor), (Lines{"1|{", "3|{", "4|E0,0,5,5", "3|}", "1|}", "0|R0,0,1,1", "0|"}));
}

std::string Nested(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += "{\r\n";
  return text + "R0,0,1,1";
}

TEST_F(RgnEditDialog, TheSixteenthBlockIsTheLastOneInserted) {
  TRgnEditDlg& editor = NewEditor(Nested(15));
  editor.LBox->SetItemIndex(15);  // the rectangle, indent 30
  editor.BtnBraClick(editor.BtnBra);
  EXPECT_EQ(editor.LBox->Items()->Strings(15), "31|{");

  editor.InsCommand("O");  // inside the sixteenth block, indent 32
  const Lines before = Items(editor);
  ShownBox box;
  OnNextBox(box, [this](TCustomForm&) { InjectKey(VK_RETURN); });
  WhileIdle([&] {
    editor.BtnBraClick(editor.BtnBra);
    return false;
  });
  Application->Run();
  EXPECT_EQ(box.text, "Only 15 embedded blocks are allowed");
  EXPECT_EQ(Items(editor), before);
}

TEST_F(RgnEditDialog, LoadingShowsEveryRefusedLineInOrder) {
  std::vector<std::string> shown;
  Script({[&] {
            shown.push_back(BoxText());
            InjectKey(VK_RETURN);
          },
          [&] {
            shown.push_back(BoxText());
            InjectKey(VK_RETURN);
          }});
  TRgnEditDlg& editor = NewEditor("AND\r\n\r\nR0,0,1,1\r\n}");
  EXPECT_EQ(shown, (Lines{"Unknown command in line 0", "'}' without '{' in line 2"}));
  EXPECT_EQ(Items(editor), (Lines{"0|R0,0,1,1", "0|"}));
}

TEST_F(RgnEditDialog, ButtonsAndTheContextMenuInsertThroughTheParameterDialogs) {
  TRgnEditDlg& editor = NewEditor();
  std::string rectCaption, ellipseCaption;
  Script({
      [&] { InjectClick(CentreOf(*editor.BtnRect)); },
      [&] {
        rectCaption = Active().Caption();
        TypeInto("EditL", "10");
        TypeInto("EditT", "10");
        TypeInto("EditR", "w-10");
        TypeInto("EditB", "H-10");
        InjectKey(VK_RETURN);
      },
      [&] { InjectClick(CentreOf(*editor.BtnEll)); },
      [&] {
        ellipseCaption = Active().Caption();
        TypeInto("EditL", "1");
        InjectKey(VK_ESCAPE);
      },
      [&] { RightClick(LineAt(editor, 1)); },
      [&] { InjectKey('X'); },  // "Operation &XOR"
      [&] { RightClick(LineAt(editor, 2)); },
      [&] { InjectKey('U'); },  // "Ro&undRect..."
      [&] {
        for (const char* edit : {"EditL", "EditT", "EditR", "EditB", "EditW", "EditH"}) TypeInto(edit, "4");
        InjectKey(VK_RETURN);
      },
      [&] { InjectClick(CentreOf(*editor.BtnOK)); },
  });
  EXPECT_EQ(editor.ShowModal(), mrOk);
  EXPECT_EQ(rectCaption, "Rectangle");
  EXPECT_EQ(ellipseCaption, "Ellipse");
  EXPECT_EQ(Items(editor), (Lines{"0|R10,10,W-10,H-10", "0|X", "0|U4,4,4,4,4,4", "0|"}));
}

TEST_F(RgnEditDialog, ADoubleClickOrEnterEditsTheLineInPlace) {
  TRgnEditDlg& editor = NewEditor("{\r\nR10,10,W-10,H-10\r\nD\r\n}");
  Lines shown;
  Script({
      [&] { InjectDoubleClick(LineAt(editor, 1)); },
      [&] {
        for (const char* edit : {"EditL", "EditT", "EditR", "EditB"}) shown.push_back(Part<TEdit>(edit).Text());
        TypeInto("EditR", "R-1");
        InjectKey(VK_RETURN);
      },
      [&] {
        InjectClick(LineAt(editor, 2));
        InjectKey(VK_RETURN);  // Edit... is the default button
      },
      [&] { InjectClick(CentreOf(Part("RGroupOp"))); },
      [&] { InjectKey(VK_ESCAPE); },
      [&] { InjectDoubleClick(LineAt(editor, 0)); },  // a block line has nothing to edit
      [&] { InjectKey(VK_ESCAPE); },
  });
  EXPECT_EQ(editor.ShowModal(), mrCancel);
  EXPECT_EQ(shown, (Lines{"10", "10", "W-10", "H-10"}));
  EXPECT_EQ(Items(editor), (Lines{"1|{", "2|R10,10,R-1,H-10", "2|D", "1|}", "0|"}))
      << "the line keeps its place and indent; the cancelled operator stays";
}

TEST_F(RgnEditDialog, DeleteRemovesALineOrAfterAQuestionTheWholeBlock) {
  TRgnEditDlg& editor = NewEditor("R0,0,1,1\r\n{\r\nE0,0,1,1\r\n{\r\nD\r\n}\r\n}\r\nO");
  std::string question, caption;
  Lines afterNo, afterLine;
  int selectedAfterLine = -1;
  Script({
      [&] {
        InjectClick(LineAt(editor, 6));  // the outer "}"
        InjectKey(VK_DELETE);
      },
      [&] {
        question = BoxText();
        caption = Active().Caption();
        InjectClick(CentreOf(Part("No")));
      },
      [&] {
        afterNo = Items(editor);
        InjectClick(LineAt(editor, 0));
        InjectKey(VK_DELETE);
      },
      [&] {
        afterLine = Items(editor);
        selectedAfterLine = editor.LBox->ItemIndex();
        InjectKey(VK_DELETE);  // the "{" that moved up
      },
      [&] { InjectClick(CentreOf(Part("Yes"))); },
      [&] {
        InjectClick(LineAt(editor, 1));  // the terminator
        InjectKey(VK_DELETE);
      },
      [&] { InjectKey(VK_ESCAPE); },
  });
  editor.ShowModal();
  EXPECT_EQ(question, "Deleting of the end statement will involve deleting of the whole block. Continue?");
  EXPECT_EQ(caption, "Deleting...");
  EXPECT_EQ(afterNo.size(), 9u) << "No leaves the list unchanged";
  EXPECT_EQ(afterLine, (Lines{"1|{", "2|E0,0,1,1", "3|{", "4|D", "3|}", "1|}", "0|O", "0|"}));
  EXPECT_EQ(selectedAfterLine, 0);
  EXPECT_EQ(Items(editor), (Lines{"0|O", "0|"})) << "the outer block went with the nested one";
}

TEST_F(RgnEditDialog, DeletingTheBeginLineAsksItsOwnQuestion) {
  TRgnEditDlg& editor = NewEditor("{\r\nR0,0,1,1\r\n}\r\nD");
  std::string question;
  Script({
      [&] {
        InjectClick(LineAt(editor, 0));
        InjectKey(VK_DELETE);
      },
      [&] {
        question = BoxText();
        InjectKey(VK_RETURN);  // Yes is the default
      },
      [&] { InjectKey(VK_ESCAPE); },
  });
  editor.ShowModal();
  EXPECT_EQ(question, "Deleting of the begin statement will involve deleting of the whole block. Continue?");
  EXPECT_EQ(Items(editor), (Lines{"0|D", "0|"}));
  EXPECT_EQ(editor.LBox->ItemIndex(), 0);
}

class RgnEditFiles : public EditorTest {
protected:
  RgnEditFiles() : dir_(fs::temp_directory_path() / ("rgn-edit-test-" + std::to_string(getpid()))) {
    fs::create_directories(dir_);
  }
  ~RgnEditFiles() override { fs::remove_all(dir_); }

  // Types the path into the file dialog in front and presses Enter.
  void ChooseFile(const fs::path& path) {
    auto& name = Part<TEdit>("FileNameEdit");
    InjectClick(CentreOf(name));
    ui_.KeyDown(VK_CONTROL);
    InjectKey('A');
    ui_.KeyUp(VK_CONTROL);
    display_->InjectText(path.string());
    InjectKey(VK_RETURN);
  }

  fs::path dir_;
};

TEST_F(RgnEditFiles, SavedMacroLoadsBackAndAFailedLoadLeavesTheList) {
  const std::string macro = "RX,C,R,B\r\n{\r\nE0,0,100,100\r\nA\r\nTLT0,0,Logo\r\n}";
  TRgnEditDlg& editor = NewEditor(macro);
  std::string saveCaption, loadCaption, failure;
  Lines afterLoad, afterFailure;
  Script({
      [&] {
        InjectClick(LineAt(editor, 0));
        InjectKey(VK_F2);
      },
      [&] {
        saveCaption = Active().Caption();
        ChooseFile(dir_ / "shape");  // the default extension is added
      },
      [&] {
        editor.SetRgnString("D");
        InjectClick(CentreOf(*editor.BtnLoad));
      },
      [&] {
        loadCaption = Active().Caption();
        ChooseFile(dir_ / "shape.txt");
      },
      [&] {
        afterLoad = Items(editor);
        InjectKey(VK_F3);
      },
      [&] { ChooseFile(dir_ / "missing.txt"); },
      [&] {
        failure = BoxText();
        InjectKey(VK_RETURN);
      },
      [&] {
        afterFailure = Items(editor);
        InjectKey(VK_ESCAPE);
      },
  });
  editor.ShowModal();
  EXPECT_EQ(saveCaption, "Save Region");
  EXPECT_EQ(loadCaption, "Load Region");
  std::ifstream saved(dir_ / "shape.txt", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}), macro) << "as it stands, no final break";
  EXPECT_EQ(afterLoad, LoadMacroLines(macro).Items);
  EXPECT_NE(failure.find("missing.txt"), std::string::npos) << failure;
  EXPECT_EQ(afterFailure, afterLoad);
}

TEST_F(RgnEditFiles, LinesEndingInLineFeedsLoadAsOneMacro) {
  std::ofstream(dir_ / "unix.txt", std::ios::binary) << "R0,0,W,H\nD\nE1,1,5,5\n";
  EXPECT_EQ(ReadMacroTextFile((dir_ / "unix.txt").string()), "R0,0,W,H\r\nD\r\nE1,1,5,5");
  EXPECT_THROW(ReadMacroTextFile((dir_ / "none.txt").string()), Exception);
  EXPECT_THROW(WriteMacroTextFile((dir_ / "no" / "such.txt").string(), "D"), Exception);
}

TEST_F(RgnEditDialog, CopiesTheMacroAsTextOrAsAStringConstant) {
  TRgnEditDlg& editor = NewEditor("R0,0,W,H\r\nD");
  std::string asText, asString;
  Script({
      [&] { RightClick(LineAt(editor, 0)); },
      // "Copy as &Text" and "Ex&ternal..." share the letter: it selects the first, Enter
      // chooses it.
      [&] { InjectKey('T'); },
      [&] { InjectKey(VK_RETURN); },
      [&] {
        asText = GetClipboardText().value_or("(none)");
        RightClick(LineAt(editor, 0));
      },
      [&] { InjectKey('S'); },
      [&] {
        asString = GetClipboardText().value_or("(none)");
        InjectKey(VK_ESCAPE);
      },
  });
  editor.ShowModal();
  EXPECT_EQ(asText, "R0,0,W,H\r\nD");
  EXPECT_EQ(asString, "'R0,0,W,H'#13#10'D'");
}

}  // namespace
