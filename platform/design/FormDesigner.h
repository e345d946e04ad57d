#pragma once
// Designing a form: the form and everything it owns carry csDesigning, and its window shows
// the frame the designer gives every form, a sizeable one with a normal caption, whatever the
// border style the form has at run time. The client area keeps its size, so that the window is
// as much larger as the frames differ.

#include <string_view>

#include "platform/design/DesignedForm.h"
#include "platform/vcl/forms/Forms.h"

// Puts a form (built in code or read already) into design mode and shows it in the design frame.
void OpenFormForDesign(TCustomForm& form);
// A form read from its form file in design mode, of the class the file names: its components
// are made with csDesigning set, before their Loaded runs. The form belongs to owner.
// EReadError "Line N: ..." for a file that does not parse or names what the registered classes
// do not have.
TDesignedForm* LoadFormForDesign(std::string_view formFile, TComponent* owner);
