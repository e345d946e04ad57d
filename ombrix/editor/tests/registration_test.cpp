// The package installed in a designer: its palette page with the bitmaps, its description, and
// the region editor as the property editor of every Region property and of no other.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EditorFixture.h"
#include "ombrix/editor/RegionProperty.h"
#include "ombrix/editor/RgnPreview.h"
#include "ombrix/editor/Registration.h"
#include "ombrix/macro/MacroExternalRegion.h"
#include "ombrix/macro/OmbrixErrors.h"
#include "ombrix/macro/PictureExternalRegion.h"
#include "ombrix/macro/TextExternalRegion.h"
#include "ombrix/runtime/CaptionRegion.h"
#include "ombrix/runtime/DecorControls.h"
#include "ombrix/runtime/GlassRegion.h"
#include "ombrix/runtime/OXManager.h"
#include "ombrix/runtime/RegionParts.h"
#include "platform/core/TextCase.h"
#include "platform/design/Palette.h"
#include "platform/user/WindowPos.h"
#include "platform/vcl/stdctrls/ComboBox.h"

namespace {

using Lines = std::vector<std::string>;

// The package registered for one test and taken back after it.
class Installed : public EditorTest {
protected:
  Installed() {
    Register();
    package_ = PaletteEntries().back().Module;
  }
  ~Installed() override { UnRegisterModule(package_); }

  static std::unique_ptr<TPropertyEditor> EditorOf(TComponent& component, const char* property) {
    return GetPropertyEditor({&component}, *component.ClassType().FindProperty(property));
  }
  static bool IsRegionEditor(const TPropertyEditor& editor) { return dynamic_cast<const TRegionProperty*>(&editor); }

  HINSTANCE package_ = nullptr;
};

TEST_F(Installed, ThePalettePageHoldsTheComponentsInOrderWithTheirBitmaps) {
  const std::vector<const TClassInfo*> expected{
      &TFormRegion::StaticClass(),   &TCaptionRegion::StaticClass(), &TGlassRegion::StaticClass(),
      &TTextExtRgn::StaticClass(),   &TPictExtRgn::StaticClass(),    &TMacrosExtRgn::StaticClass(),
      &TMenuHotSpot::StaticClass(),  &TSystemButton::StaticClass(),  &TCaptionText::StaticClass(),
      &TOXManager::StaticClass()};
  EXPECT_EQ(PaletteClasses("Ombrix"), expected);
  for (const TPaletteEntry& entry : PaletteEntries()) {
    if (entry.Page != "Ombrix") continue;
    const std::unique_ptr<TBitmap> bitmap = PaletteBitmap(entry);
    EXPECT_EQ(bitmap->Width(), 24) << entry.Class->Name();
    EXPECT_EQ(bitmap->Height(), 24) << entry.Class->Name();
  }
  // The glass region, still to join the page, has its bitmap already.
  TBitmap glass;
  glass.LoadFromResourceName(package_, "TGLASSREGION");
  EXPECT_EQ(glass.Width(), 24);
  const auto description = LoadResource(package_, "DESCRIPTION", RT_RCDATA);
  EXPECT_EQ(std::string(description.begin(), description.end()), "Ombrix library v02.08.99, Russian Edition");
}

TEST_F(Installed, RegionPropertiesAndOnlyThoseGetTheRegionEditor) {
  TForm& form = *NewForm(Bounds(40, 40, 300, 200));
  auto* formRegion = new TFormRegion(&form);
  auto* caption = new TCaptionRegion(&form);
  auto* macros = new TMacrosExtRgn(&form);
  auto* text = new TTextExtRgn(&form);
  auto* manager = new TOXManager(&form);

  for (TComponent* c : {static_cast<TComponent*>(formRegion), static_cast<TComponent*>(caption),
                        static_cast<TComponent*>(macros)}) {
    const auto editor = EditorOf(*c, "Region");
    EXPECT_TRUE(IsRegionEditor(*editor)) << c->ClassName();
    EXPECT_TRUE(editor->GetAttributes().Contains(paDialog));
    EXPECT_TRUE(editor->GetAttributes().Contains(paMultiSelect)) << "a string editor's attributes as well";
  }
  EXPECT_FALSE(IsRegionEditor(*EditorOf(*text, "Text")));
  EXPECT_FALSE(IsRegionEditor(*EditorOf(*manager, "Name")));
  EXPECT_FALSE(IsRegionEditor(*EditorOf(*formRegion, "Name")));
}

class RegionPropertyEdit : public Installed {
protected:
  // A shown form with a form region and, in this order, a text region, a macro region and a
  // picture region.
  TForm& ShapedForm() {
    TForm& form = *NewForm(Bounds(60, 50, 320, 240), "ShapedForm");
    form.SetBorderStyle(bsNone);
    form.Show();
    region_ = new TFormRegion(&form);
    region_->SetName("FormRegion1");
    region_->SetRegion("R0,0,W,H");
    for (auto [cls, name] : {std::pair{&TTextExtRgn::StaticClass(), "Title"}, std::pair{&TMacrosExtRgn::StaticClass(), "Hole"},
                             std::pair{&TPictExtRgn::StaticClass(), "Badge"}}) {
      TComponent* c = cls->Factory()(&form);
      c->SetName(name);
    }
    ui_.RunUntilIdle();
    return form;
  }
  bool EditorAlive() const {
    for (int i = 0; i < Application->ComponentCount(); ++i)
      if (dynamic_cast<TRgnEditDlg*>(Application->Components(i))) return true;
    return false;
  }

  TFormRegion* region_ = nullptr;
};

TEST_F(RegionPropertyEdit, EditsTheMacroAndTheFormTakesItsNewShape) {
  TForm& form = ShapedForm();
  std::string caption;
  Lines offered;
  std::optional<Region> preview;
  Script({
      [&] {
        caption = Active().Caption();
        InjectClick(LineAt(dynamic_cast<TRgnEditDlg&>(Active()), 0));
        InjectKey(VK_DELETE);
        InjectClick(CentreOf(Part("BtnExt")));
      },
      [&] {
        auto& names = Part<TComboBox>("CBoxR");
        for (int i = 0; i < names.Items()->Count(); ++i) offered.push_back(names.Items()->Strings(i));
        InjectKey(VK_ESCAPE);
      },
      [&] { InjectClick(CentreOf(Part("BtnEll"))); },
      [&] {
        TypeInto("EditL", "0");
        TypeInto("EditT", "0");
        TypeInto("EditR", "w");
        TypeInto("EditB", "h");
        InjectKey(VK_RETURN);
      },
      [&] {
        preview = dynamic_cast<TRgnEditDlg&>(Active()).Preview->Shape();
        InjectClick(CentreOf(Part("BtnOK")));
      },
  });
  EditorOf(*region_, "Region")->Edit();
  EXPECT_EQ(preview, Region::Ellipse({0, 0, 320, 240})) << "the preview shapes the edited form";
  EXPECT_EQ(caption, "FormRegion1.Region");
  EXPECT_EQ(offered, (Lines{"Title", "Hole", "Badge"})) << "the form's external regions in its order";
  EXPECT_EQ(region_->Region(), "E0,0,W,H");
  EXPECT_EQ(GetWindowRgn(form.Handle()), Region::Ellipse({0, 0, 320, 240}));
  EXPECT_FALSE(EditorAlive());
}

TEST_F(RegionPropertyEdit, AMacroRegionIsOfferedItsOwnNameAndCancelChangesNothing) {
  ShapedForm();
  auto* hole = dynamic_cast<TMacrosExtRgn*>(region_->Owner()->FindComponent("Hole"));
  hole->SetRegion("E0,0,10,10");
  Lines names;
  std::string caption;
  Script({[&] {
    auto& editor = dynamic_cast<TRgnEditDlg&>(Active());
    caption = editor.Caption();
    for (int i = 0; i < editor.ExtRgnNames()->Count(); ++i) names.push_back(editor.ExtRgnNames()->Strings(i));
    editor.SetRgnString("D");
    InjectKey(VK_ESCAPE);
  }});
  EditorOf(*hole, "Region")->Edit();
  EXPECT_EQ(caption, "Hole.Region");
  EXPECT_EQ(names, (Lines{"Title", "Hole", "Badge"}));
  EXPECT_EQ(hole->Region(), "E0,0,10,10");
  EXPECT_FALSE(EditorAlive());
}

// The editor accepts sixteen nested blocks, the interpreter fourteen: storing such a macro fails
// in the component's setter, and the editor is freed all the same.
TEST_F(RegionPropertyEdit, TheEditorIsFreedWhenStoringTheMacroFails) {
  ShapedForm();
  std::string nested;
  for (int i = 0; i < 15; ++i) nested += "{\r\n";
  nested += "R0,0,W,H";
  Script({[&] {
    dynamic_cast<TRgnEditDlg&>(Active()).SetRgnString(nested);
    InjectClick(CentreOf(Part("BtnOK")));
  }});
  EXPECT_THROW(EditorOf(*region_, "Region")->Edit(), ECannotTranslate);
  EXPECT_FALSE(EditorAlive());
}

TEST_F(RegionPropertyEdit, AnyOtherComponentGetsNoNames) {
  ShapedForm();
  TComponent* title = region_->Owner()->FindComponent("Title");
  const TPropInfo& textProperty = *title->ClassType().FindProperty("Text");
  TRegionProperty editor({title}, textProperty);
  int names = -1;
  std::string caption;
  Script({[&] {
    auto& dialog = dynamic_cast<TRgnEditDlg&>(Active());
    names = dialog.ExtRgnNames()->Count();
    caption = dialog.Caption();
    InjectKey(VK_ESCAPE);
  }});
  editor.Edit();
  EXPECT_EQ(names, 0);
  EXPECT_EQ(caption, "Title.Text");
}

}  // namespace
