// What the standard controls publish: exactly their own list in its order, so that form files
// store those properties and nothing a base class only declares.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ControlsFixture.h"
#include "PublishedFixture.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"
#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/stdctrls/Bevel.h"
#include "platform/vcl/stdctrls/Buttons.h"
#include "platform/vcl/stdctrls/CheckBox.h"
#include "platform/vcl/stdctrls/CheckLst.h"
#include "platform/vcl/stdctrls/ColorGrd.h"
#include "platform/vcl/stdctrls/ComboBox.h"
#include "platform/vcl/stdctrls/Edit.h"
#include "platform/vcl/stdctrls/FileCtrl.h"
#include "platform/vcl/stdctrls/GroupBox.h"
#include "platform/vcl/stdctrls/Image.h"
#include "platform/vcl/stdctrls/Label.h"
#include "platform/vcl/stdctrls/ListBox.h"
#include "platform/vcl/stdctrls/Panel.h"
#include "platform/vcl/stdctrls/Spin.h"
#include "platform/vcl/stdctrls/StdButtonClasses.h"
#include "platform/vcl/stdctrls/TabNotBk.h"

namespace {

TEST(PublishedProperties, EachStandardControlPublishesItsOwnListInOrder) {
  const std::string button =
      kControlProperties + "Anchors BiDiMode Cancel Caption Constraints Default DragCursor DragKind "
                 "DragMode Enabled Font ModalResult ParentBiDiMode ParentFont ParentShowHint PopupMenu "
                 "ShowHint TabOrder TabStop Visible OnClick OnContextPopup OnDragDrop OnDragOver OnEndDock "
                 "OnEndDrag OnEnter OnExit OnKeyDown OnKeyPress OnKeyUp OnMouseDown OnMouseMove OnMouseUp "
                 "OnStartDock OnStartDrag ";
  struct Case {
    const TClassInfo& info;
    std::string names;
  };
  const Case cases[] = {
      {TLabel::StaticClass(),
       kControlProperties + "Align Alignment Anchors AutoSize BiDiMode Caption Color Constraints DragCursor "
                  "DragKind DragMode Enabled FocusControl Font ParentBiDiMode ParentColor ParentFont "
                  "ParentShowHint PopupMenu ShowAccelChar ShowHint Transparent Layout Visible WordWrap "
                  "OnClick OnContextPopup OnDblClick OnDragDrop OnDragOver OnEndDock OnEndDrag OnMouseDown "
                  "OnMouseMove OnMouseUp OnStartDock OnStartDrag"},
      {TEdit::StaticClass(),
       kControlProperties + "Anchors AutoSelect AutoSize BiDiMode BorderStyle CharCase Color Constraints "
                  "Ctl3D DragCursor DragKind DragMode Enabled Font HideSelection ImeMode ImeName MaxLength ParentBiDiMode "
                  "ParentColor ParentCtl3D ParentFont ParentShowHint PasswordChar PopupMenu ReadOnly "
                  "ShowHint TabOrder TabStop Text Visible OnChange OnClick OnContextPopup OnDblClick "
                  "OnDragDrop OnDragOver OnEndDock OnEndDrag OnEnter OnExit OnKeyDown OnKeyPress OnKeyUp "
                  "OnMouseDown OnMouseMove OnMouseUp OnStartDock OnStartDrag"},
      {TButton::StaticClass(), button},
      // A bit button keeps the push button's list and adds its own after it.
      {TBitBtn::StaticClass(), button + "Glyph Kind Layout Margin NumGlyphs Spacing"},
      {TPanel::StaticClass(),
       kControlProperties + "Align Alignment Anchors AutoSize BevelInner BevelOuter BevelWidth BiDiMode "
                  "BorderWidth BorderStyle Caption Color Constraints Ctl3D UseDockManager DockSite DragCursor "
                  "DragKind DragMode Enabled FullRepaint Font Locked ParentBiDiMode ParentColor ParentCtl3D "
                  "ParentFont ParentShowHint PopupMenu ShowHint TabOrder TabStop Visible OnCanResize OnClick "
                  "OnConstrainedResize OnContextPopup OnDockDrop OnDockOver OnDblClick OnDragDrop OnDragOver "
                  "OnEndDock OnEndDrag OnEnter OnExit OnGetSiteInfo OnMouseDown OnMouseMove OnMouseUp "
                  "OnResize OnStartDock OnStartDrag OnUnDock"},
      {TListBox::StaticClass(),
       kControlProperties + "Style Align Anchors BiDiMode BorderStyle Color Columns Constraints Ctl3D "
                  "DragCursor DragKind DragMode Enabled ExtendedSelect Font ImeMode ImeName IntegralHeight ItemHeight Items "
                  "MultiSelect ParentBiDiMode ParentColor ParentCtl3D ParentFont ParentShowHint PopupMenu "
                  "ShowHint Sorted TabOrder TabStop TabWidth Visible OnClick OnContextPopup OnDblClick "
                  "OnDragDrop OnDragOver OnDrawItem OnEndDock OnEndDrag OnEnter OnExit OnKeyDown OnKeyPress "
                  "OnKeyUp OnMeasureItem OnMouseDown OnMouseMove OnMouseUp OnStartDock OnStartDrag"},
      // The items come last: the chosen item and the text are read once the items are there.
      {TComboBox::StaticClass(),
       kControlProperties + "Style Anchors BiDiMode Color Constraints Ctl3D DragCursor DragKind DragMode "
                  "DropDownCount Enabled Font ImeMode ImeName MaxLength ParentBiDiMode ParentColor ParentCtl3D ParentFont "
                  "ParentShowHint PopupMenu ShowHint Sorted TabOrder TabStop Visible OnChange OnClick "
                  "OnContextPopup OnDblClick OnDragDrop OnDragOver OnDropDown OnEndDock OnEndDrag OnEnter "
                  "OnExit OnKeyDown OnKeyPress OnKeyUp OnStartDock OnStartDrag Items ItemIndex Text"},
      // A spin edit shows its value, not an edit's text.
      {TSpinEdit::StaticClass(),
       kControlProperties + "Anchors AutoSelect AutoSize BiDiMode Color Constraints Ctl3D DragCursor DragMode Enabled "
                  "EditorEnabled Font Increment MaxLength MaxValue MinValue ParentBiDiMode ParentColor ParentCtl3D ParentFont "
                  "ParentShowHint PopupMenu ReadOnly ShowHint TabOrder TabStop Value Visible OnChange OnClick "
                  "OnDblClick OnDragDrop OnDragOver OnEndDrag OnEnter OnExit OnKeyDown OnKeyPress OnKeyUp "
                  "OnMouseDown OnMouseMove OnMouseUp OnStartDrag"},
      {TForm::StaticClass(),
       kControlProperties + "ActiveControl Align Anchors BiDiMode BorderIcons BorderStyle Caption "
                  "ClientHeight ClientWidth Color Constraints Ctl3D UseDockManager DockSite Enabled ParentFont "
                  "Font FormStyle Icon KeyPreview Menu PixelsPerInch PopupMenu Position Scaled ShowHint "
                  "Visible WindowState OnActivate OnCanResize OnClick OnClose OnCloseQuery OnConstrainedResize "
                  "OnContextPopup OnCreate OnDblClick OnDestroy OnDeactivate OnDockDrop OnDockOver OnDragDrop "
                  "OnDragOver OnGetSiteInfo OnHide OnKeyDown OnKeyPress OnKeyUp OnMouseDown OnMouseMove "
                  "OnMouseUp OnResize OnShortCut OnShow OnUnDock"},
  };
  for (const Case& c : cases) EXPECT_EQ(PublishedNames(c.info), Words(c.names)) << c.info.Name();
}

class PublishedFormFile : public ControlTest {
protected:
  PublishedFormFile() {
    RegisterControlClasses();
    RegisterEditClasses();
    RegisterStdButtonClasses();
    RegisterClasses({&TTestRoot::StaticClass()});
  }
};

TEST_F(PublishedFormFile, AControlStoresOnlyWhatItPublishes) {
  TTestRoot& root = MakeRoot(Bounds(0, 0, 200, 100));
  root.SetName("Root");
  auto& edit = Make<TEdit>(root, Bounds(8, 8, 120, 24), "NameEdit");
  edit.SetAutoSize(false);
  edit.SetText("Ann");
  edit.SetCaption("Ann");  // the same text under the name an edit does not publish
  edit.SetColor(clYellow);
  auto& button = Make<TButton>(root, Bounds(8, 40, 75, 25), "OkButton");
  button.SetCaption("OK");
  button.SetColor(clRed);  // a push button's face colour is not its to store
  button.SetDefault(true);

  const std::string text = WriteComponent(root);
  const std::string expected =
      "  object NameEdit: TEdit\n"
      "    Left = 8\n    Top = 8\n    Width = 120\n    Height = 24\n"
      "    AutoSize = False\n"
      "    Color = clYellow\n"
      "    TabOrder = 0\n"
      "    Text = 'Ann'\n"
      "  end\n"
      "  object OkButton: TButton\n"
      "    Left = 8\n    Top = 40\n    Width = 75\n    Height = 25\n"
      "    Caption = 'OK'\n"
      "    Default = True\n"
      "    TabOrder = 1\n"
      "  end\n";
  EXPECT_NE(text.find(expected), std::string::npos) << text;

  std::unique_ptr<TComponent> again = ReadComponent(text);
  EXPECT_EQ(WriteComponent(*again), text);
}

// Defaults that disagree with what the constructor sets would fill every form file.
TEST_F(PublishedFormFile, ANewControlStoresOnlyWhereItIs) {
  TTestRoot& root = MakeRoot(Bounds(0, 0, 400, 300));
  root.SetName("Root");
  ExpectNewControlsStore(root, {
      {TLabel::StaticClass(), ""},         {TEdit::StaticClass(), ""},
      {TButton::StaticClass(), ""},        {TCheckBox::StaticClass(), ""},
      {TRadioButton::StaticClass(), ""},   {TBitBtn::StaticClass(), ""},
      {TSpeedButton::StaticClass(), ""},   {TGroupBox::StaticClass(), ""},
      {TRadioGroup::StaticClass(), ""},    {TPanel::StaticClass(), ""},
      {TBevel::StaticClass(), ""},         {TImage::StaticClass(), ""},
      {TComboBox::StaticClass(), ""},      {TSpinButton::StaticClass(), ""},
      {TSpinEdit::StaticClass(), ""},      {TTabbedNotebook::StaticClass(), ""},
      {TColorGrid::StaticClass(), ""},     {TDriveComboBox::StaticClass(), ""},
      // A list box stores the height of its items always, as form files always have.
      {TDirectoryListBox::StaticClass(), "ItemHeight"},
      {TListBox::StaticClass(), "ItemHeight"},
      {TCheckListBox::StaticClass(), "ItemHeight"},
  });
}

// A control that does not follow its parent's hints keeps its own, also when it is off and the
// parent's is on.
TEST_F(PublishedFormFile, AControlsOwnShowHintOffUnderAParentWithHintsOnIsKept) {
  TTestRoot& root = MakeRoot(Bounds(0, 0, 200, 100));
  root.SetName("Root");
  root.SetShowHint(true);
  auto& quiet = Make<TLabel>(root, Bounds(8, 8, 60, 20), "Quiet");
  quiet.SetShowHint(false);
  ASSERT_FALSE(quiet.ParentShowHint());
  const std::string text = WriteComponent(root);
  EXPECT_NE(text.find("    ParentShowHint = False\n    ShowHint = False\n"), std::string::npos) << text;
  std::unique_ptr<TComponent> again = ReadComponent(text);
  auto* read = dynamic_cast<TLabel*>(again->FindComponent("Quiet"));
  ASSERT_NE(read, nullptr);
  EXPECT_FALSE(read->ShowHint());
  EXPECT_FALSE(read->ParentShowHint());
}

TEST_F(PublishedFormFile, ReadingAPropertyTheClassDoesNotPublishFails) {
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"Caption = 'Ann'", "Line 3: Property Caption is not published by TEdit"},
      {"OnResize = EditResize", "Line 3: Property OnResize is not published by TEdit"},
      {"Colour = clRed", "Line 3: Property Colour does not exist"},
  };
  for (const Case& c : cases) {
    const std::string text =
        std::string("object Root: TTestRoot\n  object NameEdit: TEdit\n    ") + c.line + "\n  end\nend\n";
    ExpectReadError(text, c.message);
  }
}

}  // namespace
