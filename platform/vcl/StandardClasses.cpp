// Every class of the library is known to form files as soon as the library is loaded, so that a
// program can read its stored forms without registering the standard classes itself.

#include "platform/vcl/Bevel.h"
#include "platform/vcl/CheckLst.h"
#include "platform/vcl/ColorDialog.h"
#include "platform/vcl/ColorGrd.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/FileCtrl.h"
#include "platform/vcl/FileDialogs.h"
#include "platform/vcl/FontDialog.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Image.h"
#include "platform/vcl/ListBox.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/Spin.h"
#include "platform/vcl/StdButtonClasses.h"
#include "platform/vcl/TabNotBk.h"
#include "platform/vcl/Timer.h"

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
