/*
 * Hands the classes of the labels, buttons, check boxes, radio buttons and group boxes to
 * RegisterClasses in a single call, once RegisterControlClasses has run.
 */
#include "platform/vcl/StdButtonClasses.h"

#include "platform/vcl/Button.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/CheckBox.h"
#include "platform/vcl/GroupBox.h"
#include "platform/vcl/Label.h"

void RegisterStdButtonClasses() {
  RegisterControlClasses();
  RegisterClasses({&TLabel::StaticClass(), &TButton::StaticClass(), &TSpeedButton::StaticClass(),
                   &TBitBtn::StaticClass(), &TCheckBox::StaticClass(), &TRadioButton::StaticClass(),
                   &TGroupBox::StaticClass(), &TRadioGroup::StaticClass()});
}
