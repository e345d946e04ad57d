// The designer's registries: property editors chosen by type, component class and property name,
// and the palette pages with the module each entry came from.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/ClassBuilder.h"
#include "platform/design/Palette.h"
#include "platform/design/PropertyEditors.h"

namespace {

class TShape : public TComponent {
public:
  using TComponent::TComponent;
  static const TClassInfo& StaticClass() {
    static const TClassInfo info = TClassBuilder<TShape>("TShapeUnderDesign", TComponent::StaticClass())
        .Property("Outline", &TShape::Outline, &TShape::SetOutline)
        .Property("Title", &TShape::Title, &TShape::SetTitle)
        .Property("Corners", &TShape::Corners, &TShape::SetCorners)
        .Build();
    return info;
  }
  const TClassInfo& ClassType() const override { return StaticClass(); }
  const std::string& Outline() const { return outline_; }
  void SetOutline(const std::string& v) { outline_ = v; }
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& v) { title_ = v; }
  int Corners() const { return corners_; }
  void SetCorners(int v) { corners_ = v; }

private:
  std::string outline_, title_;
  int corners_ = 0;
};

class TRoundShape : public TShape {
public:
  using TShape::TShape;
  static const TClassInfo& StaticClass() {
    static const TClassInfo info = TClassBuilder<TRoundShape>("TRoundShapeUnderDesign", TShape::StaticClass()).Build();
    return info;
  }
  const TClassInfo& ClassType() const override { return StaticClass(); }
};

// Editors that say which registration made them.
template <int N>
class TMarkedProperty : public TStringProperty {
public:
  using TStringProperty::TStringProperty;
  TPropertyAttributes GetAttributes() const override { return {paDialog}; }
  std::string GetValue() const override { return "editor " + std::to_string(N); }
};

// The registrations of one test, made as if by a module of its own and taken back after it.
class DesignRegistry : public testing::Test {
protected:
  ~DesignRegistry() override { UnRegisterModule(module()); }
  static HINSTANCE module() {
    static TModule fake;
    return &fake;
  }
  static void Register(const TClassInfo* cls, const char* name, TPropertyEditorClass editor) {
    RegisterPropertyEditor(TTypeKind::String, cls, name, std::move(editor), module());
  }
  std::string EditorFor(TComponent& c, const char* property) {
    return GetPropertyEditor({&c}, *c.ClassType().FindProperty(property))->GetValue();
  }
};

TEST_F(DesignRegistry, TheMostSpecificRegistrationWins) {
  TShape shape(nullptr);
  TRoundShape round(nullptr);
  shape.SetOutline("plain");
  round.SetOutline("plain");
  EXPECT_EQ(EditorFor(shape, "Outline"), "plain") << "strings get the string editor by default";

  Register(nullptr, "", PropertyEditorClass<TMarkedProperty<1>>());
  EXPECT_EQ(EditorFor(shape, "Outline"), "editor 1") << "every string of every class";
  Register(&TShape::StaticClass(), "", PropertyEditorClass<TMarkedProperty<2>>());
  EXPECT_EQ(EditorFor(round, "Title"), "editor 2") << "an ancestor class goes before every class";
  Register(&TRoundShape::StaticClass(), "", PropertyEditorClass<TMarkedProperty<3>>());
  EXPECT_EQ(EditorFor(round, "Title"), "editor 3") << "the nearer class";
  EXPECT_EQ(EditorFor(shape, "Title"), "editor 2") << "not for an ancestor";
  Register(&TShape::StaticClass(), "outline", PropertyEditorClass<TMarkedProperty<4>>());
  EXPECT_EQ(EditorFor(round, "Outline"), "editor 4") << "a named property goes before a nearer class";
  EXPECT_EQ(EditorFor(round, "Title"), "editor 3");
  Register(&TShape::StaticClass(), "Outline", PropertyEditorClass<TMarkedProperty<5>>());
  EXPECT_EQ(EditorFor(shape, "Outline"), "editor 5") << "the later of two alike";

  const TPropInfo& corners = *shape.ClassType().FindProperty("Corners");
  EXPECT_NE(dynamic_cast<TIntegerProperty*>(GetPropertyEditor({&shape}, corners).get()), nullptr)
      << "another type keeps its standard editor";

  UnRegisterModule(module());
  EXPECT_EQ(EditorFor(round, "Outline"), "plain") << "the module's editors went with it";
}

TEST_F(DesignRegistry, AStringEditorSetsEveryComponentThroughTheSetter) {
  TShape a(nullptr), b(nullptr);
  a.SetTitle("first");
  auto editor = GetPropertyEditor({&a, &b}, *a.ClassType().FindProperty("Title"));
  EXPECT_EQ(editor->GetName(), "Title");
  EXPECT_EQ(editor->PropCount(), 2);
  EXPECT_EQ(editor->GetValue(), "first");
  EXPECT_EQ(editor->GetAttributes(), (TPropertyAttributes{paMultiSelect, paRevertable}));
  editor->SetValue("both");
  EXPECT_EQ(a.Title(), "both");
  EXPECT_EQ(b.Title(), "both");
  EXPECT_THROW(GetPropertyEditor({}, *a.ClassType().FindProperty("Title")), Exception);
}

TEST_F(DesignRegistry, PalettePagesKeepTheirOrderAndModule) {
  RegisterComponents("Shapes", {&TShape::StaticClass(), &TRoundShape::StaticClass()}, module());
  EXPECT_EQ(PaletteClasses("Shapes"), (std::vector<const TClassInfo*>{&TShape::StaticClass(), &TRoundShape::StaticClass()}));
  EXPECT_EQ(GetClass("TRoundShapeUnderDesign"), &TRoundShape::StaticClass()) << "form files know them";
  EXPECT_EQ(PaletteEntries().back().Module, module());
  EXPECT_THROW(PaletteBitmap(PaletteEntries().back()), Exception) << "the module has no bitmap";
  UnRegisterModule(module());
  EXPECT_TRUE(PaletteClasses("Shapes").empty());
  EXPECT_EQ(GetClass("TRoundShapeUnderDesign"), nullptr);
}

}  // namespace
