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

#include "platform/core/Exception.h"
#include "platform/core/Geometry.h"
#include "platform/core/Object.h"
#include "platform/core/Resources.h"
#include "platform/core/Sets.h"
#include "platform/core/TypeInfo.h"

class TCanvas;

// What the designer offers in a property's row: a drop-down list of values, sub-properties, a
// button with an ellipsis that runs Edit, and so on.
enum TPropertyAttribute {
  paValueList, paSubProperties, paDialog, paMultiSelect, paAutoUpdate, paSortList, paReadOnly, paRevertable
};
using TPropertyAttributes = TSet<TPropertyAttribute>;
const TEnumInfo& EnumInfo(TPropertyAttribute);

// A value the user gave that the property cannot take; the property keeps its value.
class EPropertyError : public Exception { using Exception::Exception; };

class TPropertyEditor {
public:
  // The property of the components (at least one) being edited together.
  TPropertyEditor(std::vector<TObject*> components, const TPropInfo& prop);
  virtual ~TPropertyEditor() = default;

  virtual TPropertyAttributes GetAttributes() const { return {paRevertable}; }
  // The value as the designer shows it, and a text the user typed.
  virtual std::string GetValue() const { return {}; }
  virtual void SetValue(const std::string& value);
  // The values offered in the row's list (paValueList), in order.
  virtual std::vector<std::string> GetValues() const { return {}; }
  // The rows shown under this one (paSubProperties).
  virtual std::vector<std::unique_ptr<TPropertyEditor>> GetProperties() const { return {}; }
  // Runs the property's dialog (paDialog).
  virtual void Edit() {}
  // Draws the value in its cell of the properties window; the text by default.
  virtual void PaintValue(TCanvas& canvas, const TRect& rect) const;

  virtual std::string GetName() const { return prop_.Name; }
  int PropCount() const { return static_cast<int>(components_.size()); }
  TObject* GetComponent(int index) const { return components_.at(static_cast<std::size_t>(index)); }
  const std::vector<TObject*>& Components() const { return components_; }
  const TPropInfo& Prop() const { return prop_; }
  // Whether every component holds the first one's value (a row of several shows it only then).
  virtual bool AllEqual() const;
  // Every component's value, and those values put back (Esc after typing in a paAutoUpdate row).
  std::vector<TPropValue> SavedValues() const;
  void RestoreValues(const std::vector<TPropValue>& values);

protected:
  // The value of a component, through its own class's property of this name.
  TPropValue GetPropValue(int index = 0) const;
  // Assigns through the property's setter, on every component.
  void SetPropValue(const TPropValue& value);
  void SetPropValueOf(int index, const TPropValue& value);
  std::string GetStrValue() const { return std::get<std::string>(GetPropValue()); }
  void SetStrValue(const std::string& value) { SetPropValue(value); }
  std::int64_t GetOrdValue() const { return std::get<std::int64_t>(GetPropValue()); }
  void SetOrdValue(std::int64_t value) { SetPropValue(value); }

private:
  const TPropInfo& PropOf(const TObject& component) const;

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

// A caption or a text: the designed control shows every key typed.
class TCaptionProperty : public TStringProperty {
public:
  using TStringProperty::TStringProperty;
  TPropertyAttributes GetAttributes() const override { return TStringProperty::GetAttributes() + TPropertyAttributes{paAutoUpdate}; }
};

// A component's Name: an identifier no other component of its owner has.
class TComponentNameProperty : public TStringProperty {
public:
  using TStringProperty::TStringProperty;
  TPropertyAttributes GetAttributes() const override { return {}; }
  void SetValue(const std::string& value) override;
};

// Whole numbers, within the property's range.
class TIntegerProperty : public TPropertyEditor {
public:
  using TPropertyEditor::TPropertyEditor;
  TPropertyAttributes GetAttributes() const override { return {paMultiSelect, paRevertable}; }
  std::string GetValue() const override;
  void SetValue(const std::string& value) override;

protected:
  // The number a text gives (decimal, or hexadecimal after '$'), within the property's range.
  std::int64_t ParseInteger(const std::string& text) const;
};

// One character, shown as itself, or as #N when it is a control character.
class TCharProperty : public TPropertyEditor {
public:
  using TPropertyEditor::TPropertyEditor;
  TPropertyAttributes GetAttributes() const override { return {paMultiSelect, paRevertable}; }
  std::string GetValue() const override;
  void SetValue(const std::string& value) override;
};

class TFloatProperty : public TPropertyEditor {
public:
  using TPropertyEditor::TPropertyEditor;
  TPropertyAttributes GetAttributes() const override { return {paMultiSelect, paRevertable}; }
  std::string GetValue() const override;
  void SetValue(const std::string& value) override;
};

// An enumeration: its value names, in their order.
class TEnumProperty : public TPropertyEditor {
public:
  using TPropertyEditor::TPropertyEditor;
  TPropertyAttributes GetAttributes() const override { return {paMultiSelect, paValueList, paSortList, paRevertable}; }
  std::string GetValue() const override;
  std::vector<std::string> GetValues() const override;
  void SetValue(const std::string& value) override;
};

class TBoolProperty : public TEnumProperty {
public:
  using TEnumProperty::TEnumProperty;
  std::string GetValue() const override { return GetOrdValue() ? "True" : "False"; }
  std::vector<std::string> GetValues() const override { return {"False", "True"}; }
  void SetValue(const std::string& value) override;
};

// A set: shown as [akLeft,akTop], typed the same way, with a Boolean row per member.
class TSetProperty : public TPropertyEditor {
public:
  using TPropertyEditor::TPropertyEditor;
  TPropertyAttributes GetAttributes() const override { return {paMultiSelect, paSubProperties, paRevertable}; }
  std::string GetValue() const override;
  void SetValue(const std::string& value) override;
  std::vector<std::unique_ptr<TPropertyEditor>> GetProperties() const override;
};

// One member of a set, as a Boolean: whether the set holds it.
class TSetElementProperty : public TPropertyEditor {
public:
  TSetElementProperty(std::vector<TObject*> components, const TPropInfo& prop, int element);
  TPropertyAttributes GetAttributes() const override { return {paMultiSelect, paValueList, paSortList}; }
  std::string GetName() const override { return Prop().Enum->Name(element_); }
  std::string GetValue() const override;
  std::vector<std::string> GetValues() const override { return {"False", "True"}; }
  void SetValue(const std::string& value) override;
  bool AllEqual() const override;

private:
  bool Holds(int index) const;
  int element_;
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
// one for the nearest ancestor class, then the later one. Without any, the standard editor of
// the property's type (StandardPropertyEditor).
std::unique_ptr<TPropertyEditor> GetPropertyEditor(std::vector<TObject*> components, const TPropInfo& prop);

// Drops the editors the module registered.
void UnRegisterPropertyEditors(HINSTANCE module);
