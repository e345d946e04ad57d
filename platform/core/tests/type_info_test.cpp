#include <gtest/gtest.h>

#include <functional>

#include "platform/core/tests/FormTestClasses.h"

namespace {

// Keeps the order of Properties(), since that order is what the caller compares.
std::vector<std::string> PropertyNames(const TClassInfo& info) {
  std::vector<std::string> names;
  for (const TPropInfo* p : info.Properties()) names.push_back(p->Name);
  return names;
}

TEST(TypeInfo, ClassesKnowTheirNameAncestryAndFactory) {
  TTestForm form(nullptr);
  const TObject& object = form;
  EXPECT_EQ(object.ClassName(), "TTestForm");
  EXPECT_TRUE(object.InheritsFrom<TTestPanel>());
  EXPECT_TRUE(object.InheritsFrom<TComponent>());
  EXPECT_FALSE(object.InheritsFrom<TTestButton>());
  EXPECT_EQ(TTestForm::StaticClass().Parent(), &TTestPanel::StaticClass());

  // A fatal check, because the next line calls through this pointer.
  ASSERT_NE(TTestButton::StaticClass().Factory(), nullptr);
  // Declared after the form, so the button is destroyed first, while its owner still exists.
  std::unique_ptr<TComponent> made(TTestButton::StaticClass().Factory()(&form));
  EXPECT_EQ(made->ClassName(), "TTestButton");
  EXPECT_EQ(made->Owner(), &form);
  // Abstract and non-component classes cannot be created by name.
  EXPECT_EQ(TStrings::StaticClass().Factory(), nullptr);
  EXPECT_EQ(TTestFont::StaticClass().Factory(), nullptr);
}

TEST(TypeInfo, PropertiesComeInDeclarationOrderAncestorsFirst) {
  // The button publishes Caption again with its own stored rule; it keeps its inherited place,
  // so Kind stays last and is read after the caption.
  EXPECT_EQ(PropertyNames(TTestButton::StaticClass()),
            (std::vector<std::string>{"Name", "Tag", "Left", "Caption", "Visible", "Cancel", "Default",
                                      "ModalResult", "Kind"}));
  EXPECT_NE(TTestButton::StaticClass().FindProperty("caption"),
            TTestControl::StaticClass().FindProperty("Caption"));
  EXPECT_EQ(TTestButton::StaticClass().FindProperty("NoSuch"), nullptr);
}

// A base that declares Caption and Visible for its descendants and publishes only Left.
const TClassInfo& DeclaringBase() {
  static const TClassInfo info = TClassBuilder<TTestControl>("TDeclaringBase", TComponent::StaticClass())
      .Property("Left", &TTestControl::Left, &TTestControl::SetLeft)
      .Declare("Caption", &TTestControl::Caption, &TTestControl::SetCaption)
      .Declare("Visible", &TTestControl::Visible, &TTestControl::SetVisible).Default(true)
      .Build();
  return info;
}

TEST(TypeInfo, AClassPublishesDeclaredPropertiesInItsOwnOrder) {
  const TClassInfo& base = DeclaringBase();
  EXPECT_EQ(PropertyNames(base), (std::vector<std::string>{"Name", "Tag", "Left"}));
  EXPECT_EQ(base.FindProperty("Caption"), nullptr);
  ASSERT_NE(base.FindDeclared("caption"), nullptr);

  static const TClassInfo concrete = TClassBuilder<TTestControl>("TConcrete", base)
      .Redeclare("Visible").Default(false)
      .Publish("Visible", "Caption")
      .Build();
  EXPECT_EQ(PropertyNames(concrete), (std::vector<std::string>{"Name", "Tag", "Left", "Visible", "Caption"}));
  EXPECT_EQ(concrete.FindProperty("Caption"), base.FindDeclared("Caption"));
  // The redeclaration has its own default and still reaches the object.
  const TPropInfo& visible = *concrete.FindProperty("Visible");
  EXPECT_EQ(visible.Default, TPropValue(std::int64_t{0}));
  EXPECT_EQ(base.FindDeclared("Visible")->Default, TPropValue(std::int64_t{1}));
  TTestControl control(nullptr);
  visible.Set(control, std::int64_t{0});
  EXPECT_FALSE(control.Visible());
  EXPECT_TRUE(visible.HoldsDefault(control));

  // A descendant keeps the list, a redeclared name in its place, and adds its own after it.
  static const TClassInfo derived = TClassBuilder<TTestControl>("TDerived", concrete)
      .Redeclare("Left").NoDefault()
      .Property("Hint", &TTestControl::Caption, &TTestControl::SetCaption)
      .Build();
  EXPECT_EQ(PropertyNames(derived),
            (std::vector<std::string>{"Name", "Tag", "Left", "Visible", "Caption", "Hint"}));
  EXPECT_FALSE(derived.FindProperty("Left")->HasDefault);
  EXPECT_TRUE(concrete.FindProperty("Left")->HasDefault);
}

TEST(TypeInfo, PublishingWhatNoClassDeclaresOrTwiceIsRefused) {
  using Builder = TClassBuilder<TTestControl>;
  struct Case {
    std::function<void(Builder&)> build;
    const char* message;
  };
  const Case cases[] = {
      {[](Builder& b) { b.Publish("Colour"); }, "TBad publishes Colour, which no class declares"},
      {[](Builder& b) { b.Publish("Caption", "Visible", "caption"); }, "TBad publishes caption twice"},
      {[](Builder& b) { b.Publish("Left"); }, "TBad publishes Left, which TDeclaringBase already publishes"},
      {[](Builder& b) { b.Redeclare("Colour"); }, "TBad redeclares Colour, which no class declares"},
      {[](Builder& b) { b.Publish("Caption").Default("x"); }, "TBad: no declaration to qualify"},
  };
  for (const Case& c : cases) {
    try {
      Builder b("TBad", DeclaringBase());
      c.build(b);
      b.Build();
      ADD_FAILURE() << c.message;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
}

TEST(TypeInfo, PropertyKindsAndRangesFollowTheGetterType) {
  struct Case {
    const char* name;
    TTypeKind kind;
    std::int64_t min, max;
  };
  const Case cases[] = {
      {"Count", TTypeKind::Integer, 0, 4294967295},  {"Level", TTypeKind::Integer, -10, 10},
      {"Letter", TTypeKind::Char, 0, 0x10FFFF},      {"Visible", TTypeKind::Boolean, 0, 0},
      {"Alignment", TTypeKind::Enumeration, 0, 2},   {"Options", TTypeKind::Set, 0, 0},
      {"Ratio", TTypeKind::Float, 0, 0},             {"Color", TTypeKind::Color, 0, 4294967295},
      {"Font", TTypeKind::Class, 0, 0},              {"PopupMenu", TTypeKind::Component, 0, 0},
      {"OnClick", TTypeKind::Method, 0, 0},          {"Caption", TTypeKind::String, 0, 0},
  };
  for (const Case& c : cases) {
    const TPropInfo* p = TTestPanel::StaticClass().FindProperty(c.name);
    // Stops here on an unknown name, before p is dereferenced below.
    ASSERT_NE(p, nullptr) << c.name;
    EXPECT_EQ(p->Kind, c.kind) << c.name;
    // Limits are compared for these three kinds only, so min and max have no effect in the other
    // rows.
    if (c.kind == TTypeKind::Integer || c.kind == TTypeKind::Char || c.kind == TTypeKind::Color) {
      EXPECT_EQ(p->MinValue, c.min) << c.name;
      EXPECT_EQ(p->MaxValue, c.max) << c.name;
    }
  }
  EXPECT_EQ(TTestPanel::StaticClass().FindProperty("Font")->ObjectClass, &TTestFont::StaticClass());
}

TEST(TypeInfo, PropertiesReadAndWriteThroughTheClassAccessors) {
  TTestPanel panel(nullptr);
  const TClassInfo& info = panel.ClassType();
  // A set travels as a bit mask: 0b110 has bits 1 and 2 set, which must arrive as toTrim and
  // toFlat.
  info.FindProperty("Options")->Set(panel, std::int64_t{0b110});
  EXPECT_EQ(panel.Options(), (TTestOptions{toTrim, toFlat}));
  info.FindProperty("Caption")->Set(panel, std::string("Hi"));
  EXPECT_EQ(panel.Caption(), "Hi");
  EXPECT_EQ(std::get<TObject*>(info.FindProperty("Font")->Get(panel)), panel.Font());
  // A new panel holds the default and one set to 0 does not, so the default of Ratio is something
  // other than 0.
  EXPECT_TRUE(info.FindProperty("Ratio")->HoldsDefault(panel));
  panel.SetRatio(0);
  EXPECT_FALSE(info.FindProperty("Ratio")->HoldsDefault(panel));

  // A reference property takes only components of its class.
  TTestButton button(nullptr);
  // Written out rather than with EXPECT_THROW because the message is checked too; FAIL catches the
  // case where nothing is thrown.
  try {
    // The cast to TObject* hides the button's class from the compiler, so the mismatch has to be
    // found at run time.
    info.FindProperty("PopupMenu")->Set(panel, static_cast<TObject*>(&button));
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "A TTestButton is not a TTestMenu");
  }
}

TEST(TypeInfo, EnumerationNamesBothWays) {
  EXPECT_EQ(GetEnumName(talCenter), "talCenter");
  EXPECT_EQ(GetEnumValue<TTestAlignment>("TALRIGHT"), talRight);
  // An unknown name gives an empty result, while an unknown number, as in the next check, throws.
  EXPECT_EQ(GetEnumValue<TTestAlignment>("talNowhere"), std::nullopt);
  EXPECT_THROW(EnumInfo(talLeft).Name(3), EConvertError);
}

TEST(TypeInfo, RegistryFindsClassesByNameIgnoringCase) {
  RegisterFormTestClasses();
  RegisterFormTestClasses();  // registering again is harmless
  EXPECT_EQ(GetClass("ttestbutton"), &TTestButton::StaticClass());
  EXPECT_EQ(&FindClass("TTestMenu"), &TTestMenu::StaticClass());
  EXPECT_EQ(GetClass("TNoSuchClass"), nullptr);
  try {
    FindClass("TNoSuchClass");
    FAIL();
  } catch (const EClassNotFound& e) {
    EXPECT_EQ(e.Message(), "Class TNoSuchClass not found");
  }
  // Another class under a taken name is refused.
  static const TClassInfo impostor("TTestButton", &TComponent::StaticClass(), nullptr, {}, {}, {});
  EXPECT_THROW(RegisterClass(impostor), EComponentError);
  EXPECT_EQ(GetClass("TTestButton"), &TTestButton::StaticClass());
}

TEST(Persistent, AssignCopiesOrNamesBothClassesInTheError) {
  TTestFont a, b;
  a.SetHeight(-20);
  a.SetStyle({tfsBold});
  b.Assign(&a);
  EXPECT_EQ(b.Height(), -20);
  EXPECT_EQ(b.Style(), TSet<TTestFontStyle>{tfsBold});

  struct Case {
    const TPersistent* source;
    TPersistent* dest;
    const char* message;
  };
  TStringList lines;
  // Neither class can take the other's contents, in either direction, and a null source is
  // reported as nil rather than dereferenced.
  const Case cases[] = {
      {&lines, &a, "Cannot assign a TStringList to a TTestFont"},
      {&a, &lines, "Cannot assign a TTestFont to a TStringList"},
      {nullptr, &a, "Cannot assign a nil to a TTestFont"},
  };
  for (const Case& c : cases) {
    try {
      // The call goes through the base class, so the message has to take both names from the
      // objects themselves.
      c.dest->Assign(c.source);
      FAIL() << c.message;
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
}

TEST(Events, FireOnlyWhenAssignedAndKeepTheirMethodName) {
  TTestForm form(nullptr);
  form.SetName("Form");
  TNotifyEvent none;
  EXPECT_FALSE(none.Assigned());

  TNotifyEvent bound(&form, &TTestForm::PanelClick);
  ASSERT_TRUE(bound.Assigned());
  bound(&form);
  EXPECT_EQ(form.Clicks, std::vector<std::string>{"Form"});
  // Bound from a member pointer, the event works but has no name; only the binding through the
  // method table further down carries one.
  EXPECT_EQ(bound.MethodName(), "");

  // Binding by name, as a form file does, goes through the published method table.
  const TMethodInfo* method = form.ClassType().FindMethod("formkeypress");
  ASSERT_NE(method, nullptr);
  const TPropInfo* prop = form.ClassType().FindProperty("OnKeyPress");
  // Lookup by name gives the compiler nothing to check, so the signatures are compared before
  // binding. PanelClick is the counterexample whose parameters do not fit.
  EXPECT_EQ(method->Signature, *prop->Signature);
  EXPECT_NE(form.ClassType().FindMethod("PanelClick")->Signature, *prop->Signature);
  prop->Set(form, TMethodBinding{method->Name, method->Bind(form)});
  char key = 'q';
  form.OnKeyPress()(&form, key);
  // The handler receives key by reference, so its change from q to Q is seen by the caller.
  EXPECT_EQ(key, 'Q');
  EXPECT_EQ(form.OnKeyPress().MethodName(), "FormKeyPress");
}

}  // namespace
