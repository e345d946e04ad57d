#pragma once
// Properties that hold objects: sub-objects the component keeps (a font, size constraints, a
// string list, a collection), shown as (TClassName) with their own properties as rows below (by
// name), or with a dialog; and references to other components of the form.

#include <string>
#include <vector>

#include "platform/design/PropertyEditors.h"

class TClassProperty : public TPropertyEditor {
public:
  using TPropertyEditor::TPropertyEditor;
  TPropertyAttributes GetAttributes() const override { return {paMultiSelect, paSubProperties, paReadOnly}; }
  std::string GetValue() const override;
  std::vector<std::unique_ptr<TPropertyEditor>> GetProperties() const override;
  bool AllEqual() const override { return true; }

protected:
  // The sub-object of each component; empty when one of them has none.
  std::vector<TObject*> SubObjects() const;
};

// A font: its properties as rows, and the font dialog behind the ellipsis.
class TFontProperty : public TClassProperty {
public:
  using TClassProperty::TClassProperty;
  TPropertyAttributes GetAttributes() const override { return TClassProperty::GetAttributes() + TPropertyAttributes{paDialog}; }
  void Edit() override;
};

// A string list, edited line by line in the string list editor.
class TStringsProperty : public TClassProperty {
public:
  using TClassProperty::TClassProperty;
  TPropertyAttributes GetAttributes() const override { return {paMultiSelect, paDialog, paReadOnly}; }
  void Edit() override;
};

// A collection, whose items the collection editor adds, deletes, moves and inspects.
class TCollectionProperty : public TClassProperty {
public:
  using TClassProperty::TClassProperty;
  TPropertyAttributes GetAttributes() const override { return {paDialog, paReadOnly}; }
  void Edit() override;
};

// A reference to a component of the form that is of the property's class.
class TComponentProperty : public TPropertyEditor {
public:
  using TPropertyEditor::TPropertyEditor;
  TPropertyAttributes GetAttributes() const override { return {paMultiSelect, paValueList, paSortList, paRevertable}; }
  std::string GetValue() const override;
  std::vector<std::string> GetValues() const override;
  void SetValue(const std::string& value) override;

private:
  TComponent* Root() const;
};
