// The library's controls become known to form files when the library is loaded.
#include "kellib/controls/KelCtrls.h"

void RegisterKelControls() {
  RegisterClasses({&TKelPanel::StaticClass(), &TKelBorder::StaticClass(), &TKelImage::StaticClass(),
                   &TKelListBox::StaticClass()});
}

namespace {

const bool kRegistered = (RegisterKelControls(), true);

}  // namespace
