#pragma once
// The live forms as the form code keeps them: the list the screen reads, the active form and
// the application's main-form hook.

#include "platform/user/Messages.h"

class TCustomForm;

namespace FormList {

void Added(TCustomForm* form);
void Removed(TCustomForm* form);
// The oldest live form.
TCustomForm* First();
// A form's window was activated or deactivated; `next` is the window being activated instead.
void ActiveChanged(TCustomForm* form, bool active, HWND next = {});
// Shows help for a context through the application's handler, by default the help call.
void ShowHelp(int context);
// Asks the application's hook whether closing this form ended the program.
bool MainFormClosed(TCustomForm* form);

}  // namespace FormList
