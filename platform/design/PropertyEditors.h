#pragma once
// Property editors: how the designer shows and edits one published property of the components
// selected. The designer asks GetPropertyEditor for the editor of a property; packages register
// their own editors for a property type, optionally only for a component class and its
// descendants, and optionally only for a property name:
//
//   RegisterPropertyEditor(TTypeKind::String, &TRegionComp::StaticClass(), "Region",
//                          PropertyEditorClass<TRegionProperty>());
//
// A registration remembers the module that made it (the default argument is evaluated in the
// caller's module), so that everything a package registered goes when it is unloaded
// (UnRegisterModule in Palette.h).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Resources.h"
#include "platform/core/Sets.h"
#include "platform/core/TypeInfo.h"

// What the designer offers in a property's row: a drop-down list of values, sub-properties, a
// button with an ellipsis that runs Edit, and so on.
enum TPropertyAttribute {
  paValueList, paSubProperties, paDialog, paMultiSelect, paAutoUpdate, paSortList, paReadOnly, paRevertable
};
using TPropertyAttributes = TSet<TPropertyAttribute>;
const TEnumInfo& EnumInfo(TPropertyAttribute);

class TPropertyEditor {
public:
  // The property of the components (at least one) being edited together.
  TPropertyEditor(std::vector<TObject*> components, const TPropInfo& prop);
  virtual ~TPropertyEditor() = default;

  virtual TPropertyAttributes GetAttributes() const { return {paRevertable}; }
  // The value as the designer shows it, and a text the user typed.
  virtual std::string GetValue() const { return {}; }
  virtual void SetValue(const std::string& value);
  // Runs the property's dialog (paDialog).
  virtual void Edit() {}

  const std::string& GetName() const { return prop_.Name; }
  int PropCount() const { return static_cast<int>(components_.size()); }
  TObject* GetComponent(int index) const { return components_.at(static_cast<std::size_t>(index)); }
  const TPropInfo& Prop() const { return prop_; }

protected:
  // The string value of the first component.
  std::string GetStrValue() const;
  // Assigns through the property's setter, on every component.
  void SetStrValue(const std::string& value);

private:
  std::vector<TObject*> components_;
  const TPropInfo& prop_;
};

// Strings: shown and typed as they are.
class TStringProperty : public TPropertyEditor {
public:
  using TPropertyEditor::TPropertyEditor;
  TPropertyAttributes GetAttributes() const override { return {paMultiSelect, paRevertable}; }
  std::string GetValue() const override { return GetStrValue(); }
  void SetValue(const std::string& value) override { SetStrValue(value); }
};

using TPropertyEditorClass =
    std::function<std::unique_ptr<TPropertyEditor>(std::vector<TObject*> components, const TPropInfo& prop)>;

template <class Editor>
TPropertyEditorClass PropertyEditorClass() {
  return [](std::vector<TObject*> components, const TPropInfo& prop) {
    return std::make_unique<Editor>(std::move(components), prop);
  };
}

// componentClass null: components of every class; propertyName empty: every property of the type.
void RegisterPropertyEditor(TTypeKind type, const TClassInfo* componentClass, std::string_view propertyName,
                            TPropertyEditorClass editor, HINSTANCE module = HInstance());

// The editor for the property of the components, by their first component's class. Among the
// registrations that fit, one that names the property goes before one that does not, then the
// one for the nearest ancestor class, then the later one. Without any, strings get a
// TStringProperty and other types a TPropertyEditor.
std::unique_ptr<TPropertyEditor> GetPropertyEditor(std::vector<TObject*> components, const TPropInfo& prop);

// Drops the editors the module registered.
void UnRegisterPropertyEditors(HINSTANCE module);
