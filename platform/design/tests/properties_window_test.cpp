// The properties window driven with the mouse and the keyboard on the headless screen: every kind
// of property edited in its grid and read back from the saved form file, bad input refused,
// several components edited together, dialogs behind the ellipsis, and events bound by name.
#include <gtest/gtest.h>

#include "platform/backend/VirtualKeys.h"
#include "platform/core/ClassBuilder.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"
#include "platform/core/TextCase.h"
#include "platform/core/tests/FormTestClasses.h"
#include "platform/design/EventPropertyEditor.h"
#include "platform/design/FormDesigner.h"
#include "platform/design/PropertiesWindow.h"
#include "platform/design/Palette.h"
#include "platform/user/ScrollBar.h"
#include "platform/vcl/stdctrls/Label.h"
#include "platform/vcl/stdctrls/Button.h"
#include "platform/vcl/stdctrls/ComboBox.h"
#include "platform/vcl/stdctrls/Edit.h"
#include "platform/vcl/stdctrls/ListBox.h"
#include "platform/vcl/stdctrls/TabNotBk.h"
#include "platform/vcl/tests/DialogFixture.h"

namespace {

// The class the designed form has at run time: its handler for the button is compiled in.
class TSheetForm : public TForm {
public:
  using TForm::TForm;
  static const TClassInfo& StaticClass() {
    static const TClassInfo info = TClassBuilder<TSheetForm>("TSheetForm", TForm::StaticClass())
        .Method("OkClick", &TSheetForm::OkClick)
        .Method("BoxClick", &TSheetForm::OkClick)
        .Method("SheetKeyPress", &TSheetForm::SheetKeyPress)
        .Build();
    return info;
  }
  const TClassInfo& ClassType() const override { return StaticClass(); }
  void OkClick(TObject*) { ++clicks; }
  void SheetKeyPress(TObject*, char32_t&) {}
  int clicks = 0;
};

// A package's dialog that the user closes without changing anything.
class TLookOnlyProperty : public TStringProperty {
public:
  using TStringProperty::TStringProperty;
  TPropertyAttributes GetAttributes() const override { return {paDialog}; }
  void Edit() override { ++opened; }
  static inline int opened = 0;
};

// A package's property that is shown and never changed.
class TShownOnlyProperty : public TStringProperty {
public:
  using TStringProperty::TStringProperty;
  TPropertyAttributes GetAttributes() const override { return {paReadOnly}; }
};

constexpr const char* kSheet =
    "object Sheet: TSheetForm\n"
    "  Left = 400\n"
    "  Top = 20\n"
    "  ClientHeight = 300\n"
    "  ClientWidth = 400\n"
    "  OnKeyPress = SheetKeyPress\n"
    "  object Ok: TButton\n"
    "    Left = 16\n"
    "    Top = 16\n"
    "    Width = 80\n"
    "    Height = 24\n"
    "    Caption = 'OK'\n"
    "  end\n"
    "  object Box: TPanel\n"
    "    Left = 200\n"
    "    Top = 120\n"
    "    Width = 160\n"
    "    Height = 120\n"
    "    OnClick = BoxClick\n"
    "  end\n"
    "  object Tip: TLabel\n"
    "    Left = 16\n"
    "    Top = 60\n"
    "    Caption = 'Tip'\n"
    "  end\n"
    "  object Choices: TListBox\n"
    "    Left = 16\n"
    "    Top = 100\n"
    "    Width = 120\n"
    "    Height = 80\n"
    "  end\n"
    "  object Gadget: TTestPanel\n"
    "  end\n"
    "  object Menu: TMainMenu\n"
    "    object Save: TMenuItem\n"
    "      Caption = 'Save'\n"
    "    end\n"
    "  end\n"
    "end\n";

class PropertiesWindowTest : public DialogTest {
protected:
  void SetUp() override {
    RegisterFormTestClasses();
    RegisterClass(TSheetForm::StaticClass());
    form_.reset(LoadFormForDesign(kSheet, nullptr));
    designer_ = std::make_unique<TDesigner>(*form_);
    properties_ = std::make_unique<TPropertiesWindow>(nullptr);
    properties_->SetBounds(20, 10, 320, 1000);
    properties_->Show();
    properties_->SetDesigner(designer_.get());
    Pump();
  }
  void TearDown() override {
    properties_.reset();
    designer_.reset();
    form_.reset();
    UnRegisterClass(TSheetForm::StaticClass());
  }

  TPropertyGrid& Grid() const { return properties_->PropertiesGrid(); }
  TComponent& Component(const char* name) const { return *form_->FindComponent(name); }
  void Inspect(std::initializer_list<const char*> names) {
    bool first = true;
    for (const char* name : names) {
      designer_->Select(&Component(name), !first);
      first = false;
    }
    Pump();
  }
  // The row of a property; its parents are opened with clicks on their +.
  int Row(TPropertyGrid& grid, const std::string& path) {
    for (std::size_t dot = path.find('.'); dot != std::string::npos; dot = path.find('.', dot + 1)) {
      const int parent = grid.RowOf(path.substr(0, dot));
      if (parent < 0) throw Exception("no row " + path.substr(0, dot));
      if (grid.RowOf(path.substr(0, path.find('.', dot + 1))) < 0) Click(grid, grid.ExpandBoxRect(parent));
    }
    const int row = grid.RowOf(path);
    if (row < 0) throw Exception("no row " + path);
    if (grid.RowRect(row).Bottom > grid.ClientHeight()) throw Exception("row " + path + " is out of view");
    return row;
  }
  void Click(TControl& control, const TRect& r) {
    ui_.Click(control.ClientToScreen({r.Left + 3, (r.Top + r.Bottom) / 2}));
    Pump();
  }
  void DoubleClick(TControl& control, const TRect& r) {
    ui_.DoubleClick(control.ClientToScreen({r.Left + 3, (r.Top + r.Bottom) / 2}));
    Pump();
  }
  // Clicks the value, types over it and presses Enter.
  void Type(TPropertyGrid& grid, const std::string& path, const std::string& text) {
    Click(grid, grid.ValueRect(Row(grid, path)));
    ui_.KeyCombination({VK_CONTROL, VK_A});
    ui_.TypeText(text);
    Pump();
    Keys({VK_RETURN});
  }
  // Drops the row's list down and clicks the value in it.
  void Pick(TPropertyGrid& grid, const std::string& path, const std::string& value) {
    Click(grid, grid.ValueRect(Row(grid, path)));
    Click(grid, grid.ListButtonRect());
    TListBox& list = grid.DropDownList();
    ASSERT_TRUE(list.Visible()) << path;
    const int index = list.Items()->IndexOf(value);
    ASSERT_GE(index, 0) << value << " is not offered for " << path;
    const TRect item = list.ItemRect(index);
    if (item.Top >= 0 && item.Bottom <= list.ClientHeight()) {
      Click(list, item);
      return;
    }
    // Out of view: the keys walk the list to it.
    Keys({VK_HOME});
    for (int i = 0; i < index; ++i) Keys({VK_DOWN});
    Keys({VK_RETURN});
  }

  std::unique_ptr<TDesignedForm> form_;
  std::unique_ptr<TDesigner> designer_;
  std::unique_ptr<TPropertiesWindow> properties_;
};

TEST_F(PropertiesWindowTest, EveryKindOfPropertyEditedIsReadBackFromTheSavedFile) {
  enum class How { Type, Pick, Cycle };
  struct Case {
    const char* component;
    const char* path;
    How how;
    const char* input;
    const char* stored;  // the line of the saved file, within the component's object
  };
  const Case cases[] = {
      {"Ok", "Width", How::Type, "97", "Width = 97"},
      {"Gadget", "Level", How::Type, "-7", "Level = -7"},
      {"Gadget", "Letter", How::Type, "Z", "Letter = 'Z'"},
      {"Gadget", "Ratio", How::Type, "2.5", "Ratio = 2.5"},
      {"Ok", "Hint", How::Type, "Press me", "Hint = 'Press me'"},
      {"Ok", "Caption", How::Type, "&Go", "Caption = '&Go'"},
      {"Ok", "Default", How::Cycle, "", "Default = True"},
      {"Box", "BevelOuter", How::Pick, "bvLowered", "BevelOuter = bvLowered"},
      {"Gadget", "Alignment", How::Type, "talCenter", "Alignment = talCenter"},
      {"Ok", "Anchors", How::Type, "[akLeft,akBottom]", "Anchors = [akLeft, akBottom]"},
      {"Box", "Anchors.akRight", How::Cycle, "", "Anchors = [akLeft, akTop, akRight]"},
      {"Box", "Color", How::Pick, "clTeal", "Color = clTeal"},
      {"Tip", "Color", How::Type, "$00123456", "Color = $00123456"},
      {"Ok", "Cursor", How::Pick, "crHandPoint", "Cursor = -21"},
      {"Choices", "Cursor", How::Type, "crIBeam", "Cursor = -4"},
      {"Ok", "ModalResult", How::Pick, "mrOk", "ModalResult = 1"},
      {"Save", "ShortCut", How::Pick, "Ctrl+S", "ShortCut = 16467"},
      {"Ok", "Font.Size", How::Type, "14", "Font.Height = -19"},
      {"Ok", "Font.Style.fsBold", How::Cycle, "", "Font.Style = [fsBold]"},
      {"Ok", "Constraints.MaxWidth", How::Type, "200", "Constraints.MaxWidth = 200"},
      {"Tip", "FocusControl", How::Pick, "Choices", "FocusControl = Choices"},
      {"Gadget", "Font.Name", How::Type, "Serif", "Font.Name = 'Serif'"},
      {"Box", "Name", How::Type, "Frame", "object Frame: TPanel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.component) + "." + c.path);
    const char* name = SameText(c.path, "Name") ? c.input : c.component;
    Inspect({c.component});
    switch (c.how) {
      case How::Type: Type(Grid(), c.path, c.input); break;
      case How::Pick: Pick(Grid(), c.path, c.input); break;
      case How::Cycle: DoubleClick(Grid(), Grid().ValueRect(Row(Grid(), c.path))); break;
    }
    const std::string saved = SaveFormFile(*form_);
    const std::size_t object = saved.find(std::string("object ") + name + ":");
    ASSERT_NE(object, std::string::npos) << saved;
    const std::size_t end = saved.find("\n  end", object);
    EXPECT_NE(saved.substr(object, end - object).find(c.stored), std::string::npos) << saved;
    // The file reads back as the platform reads it at run time.
    auto read = ReadComponent(saved);
    EXPECT_NE(WriteComponent(*read).find(c.stored), std::string::npos);
  }
  // Each edit is a step of its own to undo.
  EXPECT_TRUE(designer_->Undo());
  EXPECT_NE(form_->FindComponent("Box"), nullptr);
}

TEST_F(PropertiesWindowTest, ARefusedValueIsReportedAndTheValueKept) {
  struct Case {
    const char* component;
    const char* path;
    const char* input;
    const char* message;
  };
  const Case cases[] = {
      {"Ok", "Width", "wide", "'wide' is not a valid integer value"},
      {"Gadget", "Level", "11", "Value must be between -10 and 10"},
      {"Gadget", "Ratio", "1,5,", "'1,5,' is not a valid floating point value"},
      {"Ok", "Anchors", "[akLeft,akNowhere]", "'akNowhere' is not a member of TAnchorKind"},
      {"Box", "Color", "clSunset", "'clSunset' is not a colour name or number"},
      {"Save", "ShortCut", "Ctrl+Nothing", "'Ctrl+Nothing' is not a shortcut name or number"},
      {"Ok", "Name", "Box", "A component named Box already exists"},
      {"Ok", "Name", "2nd", "'2nd' is not a valid component name"},
      {"Tip", "FocusControl", "Gadget", "The form has no TWinControl named Gadget"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.component) + "." + c.path);
    Inspect({c.component});
    const std::string before = SaveFormFile(*form_);
    const int row = Row(Grid(), c.path);
    const std::string shown = Grid().RowValue(row);
    std::string message;
    Script({[&] {
      message = BoxText();
      InjectKey(VK_RETURN);
    }});
    Type(Grid(), c.path, c.input);
    EXPECT_EQ(message, c.message);
    EXPECT_EQ(SaveFormFile(*form_), before);
    EXPECT_EQ(Grid().RowValue(Grid().RowOf(c.path)), shown);
  }
  EXPECT_FALSE(designer_->Undo()) << "a refused value leaves no step to undo";
}

TEST_F(PropertiesWindowTest, TheComboFollowsTheSelectionAndChoosesAnother) {
  int designerTold = 0;
  properties_->SetDesigner(nullptr);
  EXPECT_EQ(Grid().RowCount(), 0) << "no designer, nothing shown";
  designer_->OnSelectionChanged = [&] { ++designerTold; };
  properties_->SetDesigner(designer_.get());
  ui_.Click(form_->ClientToScreen({30, 20}));
  Pump();
  TComboBox& combo = properties_->ComponentCombo();
  EXPECT_EQ(combo.Text(), "Ok: TButton");
  EXPECT_EQ(Grid().RowValue(Grid().RowOf("Caption")), "OK");
  EXPECT_EQ(designerTold, 1) << "the designer's own handler still runs";

  ui_.Click(CentreOf(combo));
  Pump();
  Keys({VK_DOWN, VK_RETURN});
  EXPECT_EQ(designer_->Selection(), std::vector<TComponent*>{&Component("Box")});
  EXPECT_EQ(Grid().RowValue(Grid().RowOf("BevelOuter")), "bvRaised");

  properties_.reset();
  designer_->Select(&Component("Tip"));
  EXPECT_EQ(designerTold, 3) << "the properties window gone, the designer's handler is back in place";
}

TEST_F(PropertiesWindowTest, TheWheelScrollsRowsIntoView) {
  properties_->SetBounds(20, 10, 320, 220);
  Inspect({"Ok"});
  const int last = Grid().RowCount() - 1;
  ASSERT_EQ(Grid().RowPath(last), "Width");
  ASSERT_GT(Grid().RowRect(last).Bottom, Grid().ClientHeight()) << "the last row starts out of view";
  Click(Grid(), Grid().ValueRect(0));
  for (int i = 0; i < 20 && Grid().RowRect(last).Bottom > Grid().ClientHeight(); ++i) {
    ui_.Wheel(-120);
    Pump();
  }
  Type(Grid(), "Width", "120");
  EXPECT_EQ(dynamic_cast<TControl&>(Component("Ok")).Width(), 120);
}

TEST_F(PropertiesWindowTest, SeveralSelectedShowWhatTheyShareAndAreEditedTogether) {
  Inspect({"Ok", "Box"});
  EXPECT_EQ(Grid().RowOf("Name"), -1) << "a name is never shared";
  EXPECT_EQ(Grid().RowOf("ModalResult"), -1) << "only the button has it";
  EXPECT_EQ(Grid().RowValue(Row(Grid(), "Width")), "") << "the widths differ";
  EXPECT_EQ(Grid().RowValue(Row(Grid(), "Top")), "") << "the tops differ";
  Type(Grid(), "Top", "40");
  EXPECT_EQ(dynamic_cast<TControl&>(Component("Ok")).Top(), 40);
  EXPECT_EQ(dynamic_cast<TControl&>(Component("Box")).Top(), 40);
  EXPECT_EQ(Grid().RowValue(Grid().RowOf("Top")), "40");
  // One member set on both keeps each one's others.
  Type(Grid(), "Anchors", "[akTop]");
  dynamic_cast<TControl&>(Component("Box")).SetAnchors({akLeft, akTop, akBottom});
  Grid().Refresh();
  DoubleClick(Grid(), Grid().ValueRect(Row(Grid(), "Anchors.akRight")));
  EXPECT_EQ(dynamic_cast<TControl&>(Component("Ok")).Anchors(), (TAnchors{akTop, akRight}));
  EXPECT_EQ(dynamic_cast<TControl&>(Component("Box")).Anchors(), (TAnchors{akLeft, akTop, akRight, akBottom}));
}

TEST_F(PropertiesWindowTest, AHandlerChosenIsStoredByNameAndReadBackBound) {
  Inspect({"Ok"});
  TTabbedNotebook& pages = properties_->Pages();
  EXPECT_EQ(pages.Pages()->CommaText(), "Properties,Events");
  // The Events tab, right of the Properties one.
  ui_.Click(pages.ClientToScreen({pages.Width() * 3 / 4 - 40, 8}));
  Pump();
  ASSERT_EQ(pages.ActivePage(), "Events");
  TPropertyGrid& events = properties_->EventsGrid();
  EXPECT_EQ(events.RowOf("Caption"), -1) << "the events page shows events only";
  Click(events, events.ValueRect(Row(events, "OnClick")));
  EXPECT_TRUE(events.DialogButtonRect().IsEmpty());
  Click(events, events.ListButtonRect());
  EXPECT_EQ(events.DropDownList().Items()->CommaText(), "BoxClick") << "handlers of other events are not offered";
  Keys({VK_ESCAPE});
  Type(events, "OnClick", "OkClick");
  const std::string saved = SaveFormFile(*form_);
  EXPECT_NE(saved.find("OnClick = OkClick"), std::string::npos) << saved;

  // At run time the form's class has the handler: reading binds the event to it.
  std::unique_ptr<TComponent> sheet = ReadComponent(saved);
  auto& form = dynamic_cast<TSheetForm&>(*sheet);
  auto& ok = dynamic_cast<TButton&>(*form.FindComponent("Ok"));
  ASSERT_TRUE(ok.OnClick().Assigned());
  ok.OnClick()(&ok);
  EXPECT_EQ(form.clicks, 1);

  // The properties window of such a form offers the class's own handlers that fit, and binds them.
  auto editor = GetPropertyEditor({&ok}, *ok.ClassType().FindProperty("OnClick"));
  EXPECT_EQ(editor->GetValues(), (std::vector<std::string>{"BoxClick", "OkClick"}));
  editor->SetValue("");
  EXPECT_FALSE(ok.OnClick().Assigned());
  editor->SetValue("OkClick");
  ok.OnClick()(&ok);
  EXPECT_EQ(form.clicks, 2);
  EXPECT_THROW(editor->SetValue("SheetKeyPress"), EPropertyError) << "does not fit the event";
  EXPECT_THROW(editor->SetValue("Missing"), EPropertyError) << "not compiled in at run time";
}

TEST_F(PropertiesWindowTest, TheEllipsisOpensTheStringListEditor) {
  Inspect({"Choices"});
  Click(Grid(), Grid().ValueRect(Row(Grid(), "Items")));
  Script({
      [this] {
        Part<TEdit>("Line").SetFocus();
        ui_.TypeText("first");
      },
      [this] { InjectClick(CentreOf(Part("AddButton"))); },
      [this] { ui_.TypeText("second"); },
      [this] { InjectClick(CentreOf(Part("AddButton"))); },
      [this] { InjectClick(CentreOf(Part("OkButton"))); },
  });
  Click(Grid(), Grid().DialogButtonRect());
  auto& list = dynamic_cast<TListBox&>(Component("Choices"));
  EXPECT_EQ(list.Items()->CommaText(), "first,second");
  const std::string saved = SaveFormFile(*form_);
  EXPECT_NE(saved.find("'first'\n      'second')"), std::string::npos) << saved;
  EXPECT_TRUE(designer_->Undo());
  EXPECT_EQ(dynamic_cast<TListBox&>(Component("Choices")).Items()->Count(), 0);
}

TEST_F(PropertiesWindowTest, TheColourAndFontDialogsEditTheirProperties) {
  struct Case {
    const char* path;
    bool byDoubleClick;  // else by the ellipsis
    std::function<void()> choose;
    const char* stored;
  };
  const Case cases[] = {
      {"Color", true,
       [this] {
         TControl& swatches = Part("BasicSwatches");
         InjectClick(swatches.ClientToScreen({12, 21 + 10}));  // the first of the second row: red
       },
       "Color = clRed"},
      {"Font.Color", false,
       [this] {
         TControl& swatches = Part("BasicSwatches");
         InjectClick(swatches.ClientToScreen({12, 21 + 10}));
       },
       "Font.Color = clRed"},
      {"Font", false,
       [this] {
         TypeInto("FontNameEdit", Screen->Fonts()->Strings(0));  // the form's own is not installed
         TypeInto("FontSizeEdit", "14");
       },
       "Font.Height = -19"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Inspect({"Box"});
    const int row = Row(Grid(), c.path);
    if (c.byDoubleClick) {
      Script({c.choose, [this] { InjectKey(VK_RETURN); }});
      DoubleClick(Grid(), Grid().ValueRect(row));
    } else {
      Click(Grid(), Grid().ValueRect(row));
      Script({c.choose, [this] { InjectClick(CentreOf(Part("OkButton"))); }});
      Click(Grid(), Grid().DialogButtonRect());
    }
    const std::string saved = SaveFormFile(*form_);
    EXPECT_NE(saved.find(c.stored), std::string::npos) << saved;
  }
}

TEST_F(PropertiesWindowTest, TheCollectionEditorAddsMovesAndInspectsItems) {
  Inspect({"Gadget"});
  Click(Grid(), Grid().ValueRect(Row(Grid(), "Items")));
  Script({
      [this] { InjectClick(CentreOf(Part("AddButton"))); },
      [this] { InjectClick(CentreOf(Part("AddButton"))); },
      [this] {
        auto& grid = Part<TPropertyGrid>("ItemProperties");
        const TRect r = grid.ValueRect(grid.RowOf("Text"));
        InjectClick(grid.ClientToScreen({r.Left + 3, r.Top + 5}));
      },
      [this] { ui_.TypeText("second"); },
      [this] { InjectKey(VK_RETURN); },
      [this] { InjectClick(CentreOf(Part("UpButton"))); },
      [this] { InjectClick(CentreOf(Part("CloseButton"))); },
  });
  Click(Grid(), Grid().DialogButtonRect());
  const std::string saved = SaveFormFile(*form_);
  EXPECT_NE(saved.find("Items = <\n      item\n        Text = 'second'\n      end\n      item\n      end>"), std::string::npos) << saved;
}

TEST_F(PropertiesWindowTest, ACaptionTakesEveryKeyTypedAndEscPutsItBack) {
  // Undo reads the form again: the components are looked up each time.
  auto button = [this]() -> TButton& { return dynamic_cast<TButton&>(Component("Ok")); };
  auto label = [this]() -> TLabel& { return dynamic_cast<TLabel&>(Component("Tip")); };
  Inspect({"Ok"});
  Click(Grid(), Grid().ValueRect(Row(Grid(), "Caption")));
  ui_.KeyCombination({VK_CONTROL, VK_A});
  ui_.TypeText("G");
  Pump();
  EXPECT_EQ(button().Caption(), "G") << "before Enter";
  ui_.TypeText("o");
  Pump();
  EXPECT_EQ(button().Caption(), "Go");
  Keys({VK_RETURN});
  EXPECT_EQ(button().Caption(), "Go");
  EXPECT_TRUE(designer_->Undo());
  EXPECT_EQ(button().Caption(), "OK") << "the typing was one step";
  EXPECT_FALSE(designer_->Undo());

  // Esc puts back each one's own caption and leaves nothing to undo.
  Inspect({"Ok", "Tip"});
  Click(Grid(), Grid().ValueRect(Row(Grid(), "Caption")));
  ui_.TypeText("Both");
  Pump();
  EXPECT_EQ(button().Caption(), "Both");
  EXPECT_EQ(label().Caption(), "Both");
  Keys({VK_ESCAPE});
  EXPECT_EQ(button().Caption(), "OK");
  EXPECT_EQ(label().Caption(), "Tip");
  EXPECT_FALSE(designer_->Undo());

  // A row without paAutoUpdate changes only on Enter.
  Inspect({"Ok"});
  Click(Grid(), Grid().ValueRect(Row(Grid(), "Hint")));
  ui_.TypeText("later");
  Pump();
  EXPECT_EQ(button().Hint(), "");
  Keys({VK_RETURN});
  EXPECT_EQ(button().Hint(), "later");
}

TEST_F(PropertiesWindowTest, ADialogClosedWithoutAChangeLeavesNoStepToUndo) {
  static TModule package;
  RegisterPropertyEditor(TTypeKind::String, &TButton::StaticClass(), "Hint", PropertyEditorClass<TLookOnlyProperty>(),
                         &package);
  Inspect({"Box"});
  Type(Grid(), "Width", "97");
  struct Case {
    const char* component;
    const char* path;
    std::function<void()> close;  // else the dialog is the package's, which shows nothing
  };
  const Case cases[] = {
      {"Choices", "Items", [this] { InjectClick(CentreOf(Part("CancelButton"))); }},
      {"Gadget", "Items", [this] { InjectClick(CentreOf(Part("CloseButton"))); }},
      {"Box", "Color", [this] { InjectKey(VK_ESCAPE); }},
      {"Box", "Font", [this] { InjectClick(CentreOf(Part("CancelButton"))); }},
      {"Ok", "Hint", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.component) + "." + c.path);
    Inspect({c.component});
    const std::string before = SaveFormFile(*form_);
    Click(Grid(), Grid().ValueRect(Row(Grid(), c.path)));
    if (c.close) Script({c.close});
    Click(Grid(), Grid().DialogButtonRect());
    EXPECT_EQ(SaveFormFile(*form_), before);
  }
  EXPECT_EQ(TLookOnlyProperty::opened, 1);
  UnRegisterPropertyEditors(&package);
  ASSERT_TRUE(designer_->Undo()) << "the width typed is the step to undo";
  EXPECT_EQ(dynamic_cast<TControl&>(Component("Box")).Width(), 160);
  EXPECT_FALSE(designer_->Undo());
}

TEST_F(PropertiesWindowTest, TheValueListClosesWithoutChoosingWhenTheFocusGoesElsewhere) {
  struct Case {
    const char* where;
    std::function<void()> away;
  };
  const Case cases[] = {
      {"another row", [this] { Click(Grid(), Grid().RowRect(Grid().RowOf("Caption"))); }},
      {"the component combo", [this] { Click(properties_->ComponentCombo(), {4, 4, 8, 8}); Keys({VK_ESCAPE}); }},
      {"the designed form", [this] { ui_.Click(form_->ClientToScreen({300, 40})); Pump(); }},
      {"another form activated", [this] {
         TForm* other = NewForm({600, 500, 800, 600});
         other->Show();
         Pump();
       }},
      {"the list button again", [this] { Click(Grid(), Grid().ListButtonRect()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    Inspect({"Box"});
    const std::string before = SaveFormFile(*form_);
    Click(Grid(), Grid().ValueRect(Row(Grid(), "BevelOuter")));
    Click(Grid(), Grid().ListButtonRect());
    TListBox& list = Grid().DropDownList();
    ASSERT_TRUE(list.Visible());
    Keys({VK_DOWN});  // a value under the cursor, not chosen
    c.away();
    EXPECT_FALSE(list.Visible());
    EXPECT_EQ(SaveFormFile(*form_), before);
  }
}

TEST_F(PropertiesWindowTest, TheScrollBarTheWheelAndTheKeysScrollTheRows) {
  properties_->SetBounds(20, 10, 320, 220);
  Inspect({"Ok"});
  TPropertyGrid& grid = Grid();
  const int rows = grid.RowCount();
  const int visible = grid.ClientHeight() / grid.RowHeight();
  ASSERT_GT(rows, visible + 5);
  auto top = [&] { return GetScrollPos(grid.Handle(), SB_VERT); };
  auto shownTop = [&] { return -grid.RowRect(0).Top / grid.RowHeight(); };
  SCROLLINFO info;
  info.fMask = SIF_ALL;
  ASSERT_TRUE(GetScrollInfo(grid.Handle(), SB_VERT, info));
  EXPECT_EQ(info.nMax, rows - 1);
  EXPECT_EQ(static_cast<int>(info.nPage), visible);
  EXPECT_LT(grid.ClientWidth(), grid.Width() - 10) << "the bar takes its room";

  Click(grid, grid.ValueRect(0));
  // The bar's down arrow, at the bottom of its strip.
  const TPoint arrow = grid.ClientToScreen({grid.ClientWidth() + 4, grid.ClientHeight() - 4});
  ui_.Click(arrow);
  Pump();
  EXPECT_EQ(top(), 1);
  EXPECT_EQ(shownTop(), 1);
  ui_.Wheel(-120);
  Pump();
  EXPECT_EQ(top(), 4) << "the bar follows the wheel";
  EXPECT_EQ(shownTop(), 4);

  // The keys move the selection, and the rows follow it; the bar follows them.
  Click(grid, grid.ValueRect(5));
  Keys({VK_NEXT});
  EXPECT_EQ(grid.SelectedRow(), 5 + visible);
  EXPECT_LE(grid.RowRect(grid.SelectedRow()).Bottom, grid.ClientHeight());
  EXPECT_EQ(top(), shownTop());
  Keys({VK_NEXT, VK_NEXT, VK_NEXT, VK_NEXT, VK_NEXT});
  EXPECT_EQ(grid.SelectedRow(), rows - 1);
  EXPECT_EQ(top(), rows - visible);
  Keys({VK_PRIOR});
  EXPECT_EQ(grid.SelectedRow(), rows - 1 - visible);
  EXPECT_GE(grid.RowRect(grid.SelectedRow()).Top, 0);
  EXPECT_EQ(top(), shownTop());
  for (int i = 0; i < rows; ++i) Keys({VK_UP});
  EXPECT_EQ(grid.SelectedRow(), 0);
  EXPECT_EQ(top(), 0);

  // Typed text survives scrolling its row out of view and back.
  while (grid.RowPath(grid.SelectedRow()) != "Hint") Keys({VK_DOWN});
  ui_.TypeText("kept");
  ui_.Wheel(-120 * 3);
  Pump();
  ui_.Wheel(120 * 3);
  Pump();
  Keys({VK_RETURN});
  EXPECT_EQ(dynamic_cast<TButton&>(Component("Ok")).Hint(), "kept");
}

TEST_F(PropertiesWindowTest, TheLineBetweenNamesAndValuesIsDragged) {
  Inspect({"Ok"});
  TPropertyGrid& grid = Grid();
  const int row = Row(grid, "Caption");
  Click(grid, grid.ValueRect(row));
  const int from = grid.SplitterX();
  const int y = (grid.RowRect(row).Top + grid.RowRect(row).Bottom) / 2;
  ui_.Drag(grid.ClientToScreen({from, y}), grid.ClientToScreen({from + 40, y}));
  Pump();
  EXPECT_EQ(grid.SplitterX(), from + 40);
  EXPECT_EQ(grid.ValueRect(row).Left, from + 41);
  // The edit box moved with it and still edits the value.
  ui_.Click(grid.ClientToScreen({from + 45, y}));
  Pump();
  ui_.KeyCombination({VK_CONTROL, VK_A});
  ui_.TypeText("Moved");
  Keys({VK_RETURN});
  EXPECT_EQ(dynamic_cast<TButton&>(Component("Ok")).Caption(), "Moved");
  // A new width keeps where the user put it; the line cannot leave the grid.
  properties_->SetBounds(20, 10, 360, 1000);
  Pump();
  EXPECT_EQ(grid.SplitterX(), from + 40);
  ui_.Drag(grid.ClientToScreen({from + 40, y}), grid.ClientToScreen({grid.ClientWidth() + 50, y}));
  Pump();
  EXPECT_LT(grid.SplitterX(), grid.ClientWidth());
}

TEST_F(PropertiesWindowTest, WhatWasTypedIsCommittedWhenAnotherRowIsClicked) {
  Inspect({"Ok"});
  Click(Grid(), Grid().ValueRect(Row(Grid(), "Width")));
  ui_.KeyCombination({VK_CONTROL, VK_A});
  ui_.TypeText("55");
  Pump();
  Click(Grid(), Grid().ValueRect(Row(Grid(), "Hint")));
  EXPECT_EQ(dynamic_cast<TControl&>(Component("Ok")).Width(), 55);
  EXPECT_EQ(Grid().RowPath(Grid().SelectedRow()), "Hint");

  // Refused, it is reported and the row stays selected.
  Click(Grid(), Grid().ValueRect(Row(Grid(), "Width")));
  ui_.TypeText("wide");
  Pump();
  std::string message;
  Script({[&] {
    message = BoxText();
    InjectKey(VK_RETURN);
  }});
  Click(Grid(), Grid().ValueRect(Row(Grid(), "Hint")));
  EXPECT_EQ(message, "'wide' is not a valid integer value");
  EXPECT_EQ(Grid().RowPath(Grid().SelectedRow()), "Width");
  EXPECT_EQ(dynamic_cast<TControl&>(Component("Ok")).Width(), 55);
}

TEST_F(PropertiesWindowTest, AValueThatCannotBeChangedIsGrey) {
  static TModule package;
  RegisterPropertyEditor(TTypeKind::String, &TButton::StaticClass(), "Hint", PropertyEditorClass<TShownOnlyProperty>(),
                         &package);
  dynamic_cast<TControl&>(Component("Ok")).SetHint("Fixed");
  Inspect({"Ok"});
  // What the text of the row's value is drawn in (the line under the row left out): blue
  // (clNavy, smoothed at the edges), grey (clGrayText), or both or neither.
  enum Ink { kNone = 0, kBlue = 1, kGrey = 2 };
  auto ink = [this](const char* path) {
    const TRect r = Grid().ValueRect(Grid().RowOf(path));
    const TPoint origin = Grid().ClientToScreen({r.Left, r.Top});
    int found = kNone;
    for (int y = 0; y < r.Height() - 1; ++y)
      for (int x = 0; x < r.Width(); ++x) {
        const COLORREF c = ScreenPixel(origin.X + x, origin.Y + y);
        if (GetBValue(c) > GetRValue(c) + 60) found |= kBlue;
        if (GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c) && GetRValue(c) < 180) found |= kGrey;
      }
    return found;
  };
  struct Case {
    const char* path;
    int ink;
  };
  const Case cases[] = {
      {"Hint", kGrey},
      {"Caption", kBlue},
      {"Font", kBlue},  // read-only text, but its rows below change it
  };
  for (const Case& c : cases) EXPECT_EQ(ink(c.path), c.ink) << c.path;
  UnRegisterPropertyEditors(&package);
}

TEST_F(PropertiesWindowTest, TheValueListOpensAboveARowWithoutRoomBelow) {
  properties_->SetBounds(20, 10, 320, 220);
  Inspect({"Ok"});
  TPropertyGrid& grid = Grid();
  int row = grid.ClientHeight() / grid.RowHeight() - 1;
  while (!grid.RowEditor(row).GetAttributes().Contains(paValueList)) --row;
  Click(grid, grid.ValueRect(row));
  Click(grid, grid.ListButtonRect());
  TListBox& list = grid.DropDownList();
  ASSERT_TRUE(list.Visible());
  ASSERT_GT(grid.RowRect(row).Bottom + list.Height(), grid.ClientHeight()) << "no room below";
  EXPECT_EQ(list.Top() + list.Height(), grid.RowRect(row).Top);
  EXPECT_GE(list.Top(), 0);
}

}  // namespace
