// The library's controls become known to form files when the library is loaded.
#include "kellib/controls/KelChLst.h"
#include "kellib/controls/KelClGrd.h"
#include "kellib/controls/KelCtrls.h"
#include "kellib/controls/KelUrl.h"

// Hands the class descriptions of the controls to RegisterClasses, so that a form reader can
// create them by the names stored in a form file.
void RegisterKelControls() {
  RegisterClasses({&TKelLabel::StaticClass(), &TKelClockLabel::StaticClass(), &TKelButton::StaticClass(),
                   &TKelSpeedButton::StaticClass(), &TKelPanel::StaticClass(),
                   &TKelBorder::StaticClass(), &TKelImage::StaticClass(), &TKelListBox::StaticClass(),
                   &TKelCheckListBox::StaticClass(), &TKelUrlLabel::StaticClass(),
                   &TKelUrlImage::StaticClass(), &TKelColorGrid::StaticClass()});
}

namespace {

// The comma operator runs the registration as part of initialising this constant and then yields
// true.
const bool kRegistered = (RegisterKelControls(), true);

}  // namespace
