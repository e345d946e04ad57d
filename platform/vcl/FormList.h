#pragma once
// The live forms as the form code keeps them: the list the screen reads, the active form and
// the application's main-form hook.

class TCustomForm;

namespace FormList {

void Added(TCustomForm* form);
void Removed(TCustomForm* form);
// The oldest live form.
TCustomForm* First();
void ActiveChanged(TCustomForm* form, bool active);
// Asks the application's hook whether closing this form ended the program.
bool MainFormClosed(TCustomForm* form);

}  // namespace FormList
