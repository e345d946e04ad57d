#include "platform/vcl/stdctrls/StdButtonClasses.h"

#include "platform/vcl/stdctrls/Button.h"
#include "platform/vcl/stdctrls/Buttons.h"
#include "platform/vcl/stdctrls/CheckBox.h"
#include "platform/vcl/stdctrls/GroupBox.h"
#include "platform/vcl/stdctrls/Label.h"

void RegisterStdButtonClasses() {
  RegisterControlClasses();
  RegisterClasses({&TLabel::StaticClass(), &TButton::StaticClass(), &TSpeedButton::StaticClass(),
                   &TBitBtn::StaticClass(), &TCheckBox::StaticClass(), &TRadioButton::StaticClass(),
                   &TGroupBox::StaticClass(), &TRadioGroup::StaticClass()});
}
