// Forms made from the stored design of their class, a form file resource of the test program:
// the form is the root, its published fields and handlers are bound by name, every component
// sees Loaded, and a design made at another dpi is scaled to the screen's.
#include "FormFixture.h"

#include "platform/core/ClassBuilder.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"
#include "platform/user/Screen.h"
#include "platform/vcl/stdctrls/Button.h"
#include "platform/vcl/stdctrls/Panel.h"
#include "platform/vcl/stdctrls/StdButtonClasses.h"

namespace {

// Loaded runs inside a form's constructor, before a test has a pointer to the form, so the entries
// go to a list outside it. The list lives as long as the program, and the fixture empties it for
// each test.
std::vector<std::string>& LoadedLog() {
  static std::vector<std::string> log;
  return log;
}

class TLoadProbe : public TKeyProbe {
public:
  using TKeyProbe::TKeyProbe;
  // The class description is built on the first call and shared from then on. ClassType returns
  // the same object, so an instance and its registration agree on the class.
  static const TClassInfo& StaticClass() {
    static const TClassInfo info = TClassBuilder<TLoadProbe>("TLoadProbe", TKeyProbe::StaticClass()).Build();
    return info;
  }
  const TClassInfo& ClassType() const override { return StaticClass(); }

protected:
  void Loaded() override {
    TKeyProbe::Loaded();
    // The parent's name is logged as well, which shows that the component already sits in its
    // place when Loaded runs: "Inner on Group".
    LoadedLog().push_back(Name() + (Parent() ? " on " + Parent()->Name() : ""));
  }
};

class TDesignedForm : public TForm {
public:
  // The design is read here and not in the base constructor, because virtual calls such as
  // ClassType and Loaded reach this class only once TForm is built. The field initialisers have
  // run by then too, so they cannot reset the fields that the reader binds.
  explicit TDesignedForm(TComponent* owner) : TForm(owner) { ReadDesign(); }
  // Called while the object is still a TDesignedForm with its fields intact; after this body the
  // members go and virtual calls end at TForm.
  ~TDesignedForm() override { BeforeDestruction(); }
  static const TClassInfo& StaticClass() {
    // The names given here are the ones the form file uses, for fields as for handlers. The fields
    // are not stored, since they only point at components that the file already holds in their own
    // right.
    static const TClassInfo info = TClassBuilder<TDesignedForm>("TDesignedForm", TForm::StaticClass())
        .Property("NameEdit", &TDesignedForm::NameEdit, FieldSetter(&TDesignedForm::NameEdit)).Stored(false)
        .Property("OkButton", &TDesignedForm::OkButton, FieldSetter(&TDesignedForm::OkButton)).Stored(false)
        .Property("Inner", &TDesignedForm::Inner, FieldSetter(&TDesignedForm::Inner)).Stored(false)
        .Method("FormCreate", &TDesignedForm::FormCreate)
        .Method("FormClose", &TDesignedForm::FormClose)
        .Method("OkButtonClick", &TDesignedForm::OkButtonClick)
        .Build();
    return info;
  }
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // The three pointers start as null, so FormCreate can tell a field that was bound from one that
  // was not.
  TLoadProbe* NameEdit = nullptr;
  TButton* OkButton = nullptr;
  TLoadProbe* Inner = nullptr;
  std::vector<std::string> events;

  void FormCreate(TObject* sender) {
    EXPECT_EQ(sender, this);
    // The entry records the state of the fields at that moment, proving that they are bound before
    // OnCreate runs.
    events.push_back(std::string("create, fields ") + (NameEdit && OkButton && Inner ? "bound" : "missing"));
  }
  void FormClose(TObject*, TCloseAction& action) {
    events.push_back("close");
    action = caFree;
  }
  void OkButtonClick(TObject* sender) { events.push_back("ok " + static_cast<TComponent*>(sender)->Name()); }

protected:
  void Loaded() override {
    TForm::Loaded();
    // The form adds itself to the same list as its probes, so their order can be compared.
    LoadedLog().push_back(Name());
  }
};

class TBrokenForm : public TForm {
public:
  // Reading fails here, so the constructor throws. The destructor of TBrokenForm does not run
  // then, but that of the finished TForm part does.
  explicit TBrokenForm(TComponent* owner) : TForm(owner) { ReadDesign(); }
  static const TClassInfo& StaticClass() {
    static const TClassInfo info = TClassBuilder<TBrokenForm>("TBrokenForm", TForm::StaticClass()).Build();
    return info;
  }
  const TClassInfo& ClassType() const override { return StaticClass(); }
};

// Designed visible: shown as soon as it is made, after OnCreate.
class TShownForm : public TForm {
public:
  explicit TShownForm(TComponent* owner) : TForm(owner) { ReadDesign(); }
  static const TClassInfo& StaticClass() {
    static const TClassInfo info = TClassBuilder<TShownForm>("TShownForm", TForm::StaticClass())
        .Method("FormCreate", &TShownForm::FormCreate)
        .Method("FormShow", &TShownForm::FormShow)
        .Build();
    return info;
  }
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // The order of the two handlers is kept, since both run during construction, before a test could
  // observe them one by one.
  std::vector<std::string> events;
  void FormCreate(TObject*) { events.push_back("create"); }
  void FormShow(TObject*) { events.push_back("show"); }
};

}  // namespace

class FormDesign : public FormTest {
protected:
  FormDesign() {
    // The classes a design names must be registered before a form is constructed, because its
    // constructor already reads the design.
    RegisterFormClasses();
    RegisterStdButtonClasses();
    RegisterPanelClasses();
    RegisterClasses({&TLoadProbe::StaticClass(), &TDesignedForm::StaticClass(), &TBrokenForm::StaticClass(),
                     &TShownForm::StaticClass()});
    LoadedLog().clear();
  }
  // The dpi is set through a free function and would outlast the test, so it is reset with 0 here.
  ~FormDesign() override { SetLogicalDpi(0); }
};

TEST_F(FormDesign, TheDesignIsReadWithTheFormAsRootAndItsNamesBound) {
  SetLogicalDpi(144);  // the design's own dpi: nothing is scaled
  // A plain pointer, because the form frees itself at the end through caFree.
  auto* form = new TDesignedForm(owner_.get());
  EXPECT_EQ(form->Name(), "DesignedForm");
  EXPECT_EQ(form->Caption(), "Designed");
  EXPECT_EQ(form->BorderStyle(), bsDialog);
  EXPECT_EQ(form->ClientWidth(), 288);
  EXPECT_EQ(form->ClientHeight(), 144);
  ASSERT_NE(form->NameEdit, nullptr);
  EXPECT_EQ(form->NameEdit, form->FindComponent("NameEdit"));
  EXPECT_EQ(form->OkButton, form->FindComponent("OkButton"));
  EXPECT_EQ(form->Inner->Parent(), form->FindComponent("Group"));
  EXPECT_EQ(form->ActiveControl(), form->NameEdit);
  EXPECT_EQ(form->Menu(), form->FindComponent("MainMenu1"));
  // Every component saw Loaded, the root first, each once its whole tree was read.
  EXPECT_EQ(LoadedLog(), (std::vector<std::string>{"DesignedForm", "NameEdit on DesignedForm", "Inner on Group"}));
  EXPECT_EQ(form->events, (std::vector<std::string>{"create, fields bound"}));

  // The handlers bound by name run on real input.
  form->Show();
  Pump();
  EXPECT_EQ(GetFocus(), form->NameEdit->Handle());
  ui_.Click(CentreOf(*form->OkButton));
  // The click and this Enter each press the button, hence two "ok" entries below.
  Keys({VK_RETURN});
  form->Close();
  // The events are checked before Pump, since they belong to the form that Pump destroys.
  EXPECT_EQ(form->events, (std::vector<std::string>{"create, fields bound", "ok OkButton", "ok OkButton", "close"}));
  Pump();  // the close freed it
  EXPECT_TRUE(LiveForms().empty());
}

TEST_F(FormDesign, ADesignMadeAtAnotherDpiIsScaledToTheScreens) {
  struct Case {
    int screenDpi;
  };
  for (const Case& c : {Case{144}, Case{96}, Case{192}}) {
    // Set before the form is made, because scaling happens while the constructor reads the design.
    SetLogicalDpi(c.screenDpi);
    // The designed numbers used here are multiples of 3, so they scale by 2/3 or 4/3 without a
    // remainder and rounding plays no part. At 96 dpi a left edge of 195 becomes 130, at 192 dpi
    // it becomes 260.
    auto scaled = [&](int designed) { return designed * c.screenDpi / 144; };
    std::unique_ptr<TDesignedForm> form(new TDesignedForm(nullptr));
    SCOPED_TRACE(c.screenDpi);
    EXPECT_EQ(form->PixelsPerInch(), c.screenDpi);
    EXPECT_EQ(form->ClientWidth(), scaled(288));
    EXPECT_EQ(form->ClientHeight(), scaled(144));
    EXPECT_EQ(form->Font()->Height(), scaled(-18));
    EXPECT_EQ(form->NameEdit->BoundsRect(), Bounds(scaled(12), scaled(15), scaled(150), scaled(30)));
    EXPECT_EQ(form->Inner->BoundsRect(), Bounds(scaled(6), scaled(9), scaled(60), scaled(30)));
    EXPECT_EQ(form->OkButton->BoundsRect(), Bounds(scaled(195), scaled(105), scaled(75), scaled(27)));
    // The window made afterwards has that client size, menu bar and all.
    form->Show();
    // The menu bar takes its height from the window and not from the client area, so the window
    // has to be made taller than the designed size.
    EXPECT_EQ(ClientRect(form->Handle()), (TRect{0, 0, scaled(288), scaled(144)}));
  }
}

TEST_F(FormDesign, AFormWrittenBackStoresItsClientSizeAndNotItsFields) {
  SetLogicalDpi(144);
  std::unique_ptr<TDesignedForm> form(new TDesignedForm(nullptr));
  const std::string text = WriteComponent(*form);
  EXPECT_NE(text.find("ClientWidth = 288"), std::string::npos) << text;
  EXPECT_NE(text.find("PixelsPerInch = 144"), std::string::npos) << text;
  EXPECT_NE(text.find("OnCreate = FormCreate"), std::string::npos) << text;
  // The line break and the two blanks tie Width and Height to the form's own properties; the
  // deeper indented ones of its controls, and ClientWidth, do not match.
  for (const char* absent : {"\n  Width = ", "\n  Height = ", "NameEdit = ", "OkButton = ", "Visible", "ParentFont"})
    EXPECT_EQ(text.find(absent), std::string::npos) << absent << "\n" << text;
}

TEST_F(FormDesign, ADesignThatCannotBeReadFailsTheConstructionAndLeavesNothing) {
  try {
    // The pointer is not kept: when a constructor throws, the language releases the memory itself.
    new TBrokenForm(owner_.get());
    FAIL() << "the design was read";
  } catch (const EReadError& e) {
    EXPECT_NE(e.Message().find("Colour"), std::string::npos) << e.Message();
  }
  // The form had an owner when it failed, so its base destructor has to take it off that owner's
  // list again.
  EXPECT_EQ(owner_->ComponentCount(), 0);
  EXPECT_TRUE(LiveForms().empty());
}

// The reference is made of the form's name and the component's name, so First has to be alive and
// named before Second is read. A form that does not exist is a read error, and the property stays
// null.
TEST_F(FormDesign, AFormFileMayNameAComponentOfAnotherLiveForm) {
  TForm* first = NewForm(Bounds(0, 0, 200, 100), "First");
  auto* menu = new TMainMenu(first);
  menu->SetName("MainMenu1");
  TForm* second = NewForm(Bounds(0, 0, 200, 100));
  ReadComponent("object Second: TForm\n  Menu = First.MainMenu1\nend\n", *second);
  EXPECT_EQ(second->Menu(), menu);
  TForm* third = NewForm(Bounds(0, 0, 200, 100));
  EXPECT_THROW(ReadComponent("object Third: TForm\n  Menu = Gone.MainMenu1\nend\n", *third), EReadError);
  EXPECT_EQ(third->Menu(), nullptr);
}

TEST_F(FormDesign, AFormDesignedVisibleIsShownOnceOnCreateHasRun) {
  // Show is not called; the constructor alone has to run OnCreate, then show and activate the
  // window.
  std::unique_ptr<TShownForm> form(new TShownForm(nullptr));
  EXPECT_EQ(form->events, (std::vector<std::string>{"create", "show"}));
  EXPECT_TRUE(IsWindowVisible(form->Handle()));
  EXPECT_EQ(ClientRect(form->Handle()), (TRect{0, 0, 120, 60}));
  EXPECT_EQ(GetActiveWindow(), form->Handle());
}
