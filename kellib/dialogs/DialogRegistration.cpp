// The library's dialogs become known to form files when the library is loaded.
#include "kellib/dialogs/KelCalc.h"
#include "kellib/dialogs/KelDlgs.h"

void RegisterKelDialogs() {
  RegisterClasses({&TKelConfirmDialog::StaticClass(), &TKelWarningDialog::StaticClass(),
                   &TKelInfoDialog::StaticClass(), &TKelStopDialog::StaticClass(),
                   &TKelPasswordDialog::StaticClass(), &TKelLoginDialog::StaticClass(),
                   &TKelSelDirDialog::StaticClass(), &TKelImageViewDialog::StaticClass(),
                   &TKelCalcDialog::StaticClass()});
}

namespace {

const bool kRegistered = (RegisterKelDialogs(), true);

}  // namespace
