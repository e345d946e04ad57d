#pragma once
// An event: the name of the form's handler it is bound to. The row offers the form class's
// published methods that fit the event and the handlers of that kind the form's events already
// name; a handler chosen is bound as a form file binds it, so that it is stored by name and read
// back bound.

#include <string>
#include <vector>

#include "platform/design/PropertyEditors.h"

class TMethodProperty : public TPropertyEditor {
public:
  using TPropertyEditor::TPropertyEditor;
  TPropertyAttributes GetAttributes() const override { return {paMultiSelect, paValueList, paSortList, paRevertable}; }
  std::string GetValue() const override;
  std::vector<std::string> GetValues() const override;
  void SetValue(const std::string& value) override;

private:
  TComponent& Root() const;
};
