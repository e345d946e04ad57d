#pragma once
// The designer's editor of a Region property (of the region components and of macro external
// regions): the ellipsis button in the property's row opens the region editor on the macro, with
// the form's external regions offered by name, and OK stores the edited macro through the
// component's Region setter, which rebuilds the shape.

#include "platform/design/PropertyEditors.h"

class TRegionProperty : public TStringProperty {
public:
  using TStringProperty::TStringProperty;
  TPropertyAttributes GetAttributes() const override { return TStringProperty::GetAttributes() + TPropertyAttributes{paDialog}; }
  void Edit() override;
};
