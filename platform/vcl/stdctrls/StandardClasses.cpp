// Every class of the library is known to form files as soon as the library is loaded, so that a
// program can read its stored forms without registering the standard classes itself.

#include "platform/vcl/dialogs/ColorDialog.h"
#include "platform/vcl/dialogs/FileDialogs.h"
#include "platform/vcl/dialogs/FontDialog.h"
#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/stdctrls/Bevel.h"
#include "platform/vcl/stdctrls/CheckLst.h"
#include "platform/vcl/stdctrls/ColorGrd.h"
#include "platform/vcl/stdctrls/ComboBox.h"
#include "platform/vcl/stdctrls/Edit.h"
#include "platform/vcl/stdctrls/FileCtrl.h"
#include "platform/vcl/stdctrls/Image.h"
#include "platform/vcl/stdctrls/ListBox.h"
#include "platform/vcl/stdctrls/Panel.h"
#include "platform/vcl/stdctrls/Spin.h"
#include "platform/vcl/stdctrls/StdButtonClasses.h"
#include "platform/vcl/stdctrls/TabNotBk.h"
#include "platform/vcl/stdctrls/Timer.h"

namespace {

const bool kRegistered = [] {
  RegisterFormClasses();
  RegisterStdButtonClasses();
  RegisterBevelClass();
  RegisterPanelClasses();
  RegisterImageClass();
  RegisterTimerClass();
  RegisterTabbedNotebookClasses();
  RegisterColorGridClass();
  RegisterListBoxClasses();
  RegisterCheckListBoxClasses();
  RegisterEditClasses();
  RegisterSpinClasses();
  RegisterComboBoxClasses();
  RegisterFileCtrlClasses();
  RegisterFileDialogClasses();
  RegisterColorDialogClass();
  RegisterFontDialogClass();
  return true;
}();

}  // namespace
