// The designer's package of Kellib's components: Register puts the controls on the palette page
// "Kellib" and the dialogs on "Kellib Dialogs", each with its palette bitmap from this library.
#include "kellib/controls/KelChLst.h"
#include "kellib/controls/KelClGrd.h"
#include "kellib/controls/KelCtrls.h"
#include "kellib/controls/KelUrl.h"
#include "kellib/dialogs/KelCalc.h"
#include "kellib/dialogs/KelDlgs.h"
#include "platform/design/Palette.h"

namespace {

// The palette must not keep entries whose bitmaps are in an unloaded module.
struct TRegistrationLifetime {
  ~TRegistrationLifetime() { UnRegisterModule(HInstance()); }
} lifetime;

}  // namespace

extern "C" [[gnu::visibility("default")]] void Register() {
  RegisterComponents("Kellib", {&TKelLabel::StaticClass(), &TKelClockLabel::StaticClass(), &TKelUrlLabel::StaticClass(),
                                &TKelButton::StaticClass(), &TKelSpeedButton::StaticClass(),
                                &TKelPanel::StaticClass(), &TKelBorder::StaticClass(), &TKelImage::StaticClass(),
                                &TKelUrlImage::StaticClass(), &TKelListBox::StaticClass(),
                                &TKelCheckListBox::StaticClass(), &TKelColorGrid::StaticClass()});
  RegisterComponents("Kellib Dialogs",
                     {&TKelConfirmDialog::StaticClass(), &TKelWarningDialog::StaticClass(),
                      &TKelInfoDialog::StaticClass(), &TKelStopDialog::StaticClass(),
                      &TKelPasswordDialog::StaticClass(), &TKelLoginDialog::StaticClass(),
                      &TKelSelDirDialog::StaticClass(), &TKelImageViewDialog::StaticClass(),
                      &TKelCalcDialog::StaticClass()});
}
