#pragma once
// The editor each type of property gets when no package registered one for it: by the type,
// and for a few well-known properties by their name (Name, Caption, Cursor, ModalResult,
// ShortCut) or their class (fonts, string lists, collections).

#include <memory>
#include <vector>

#include "platform/design/PropertyEditors.h"

std::unique_ptr<TPropertyEditor> StandardPropertyEditor(std::vector<TObject*> components, const TPropInfo& prop);
