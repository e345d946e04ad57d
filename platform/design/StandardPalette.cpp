#include "platform/design/StandardPalette.h"

#include "platform/design/Palette.h"
#include "platform/vcl/dialogs/ColorDialog.h"
#include "platform/vcl/dialogs/FileDialogs.h"
#include "platform/vcl/dialogs/FontDialog.h"
#include "platform/vcl/menus/Menus.h"
#include "platform/vcl/stdctrls/Bevel.h"
#include "platform/vcl/stdctrls/Buttons.h"
#include "platform/vcl/stdctrls/CheckBox.h"
#include "platform/vcl/stdctrls/CheckLst.h"
#include "platform/vcl/stdctrls/ColorGrd.h"
#include "platform/vcl/stdctrls/ComboBox.h"
#include "platform/vcl/stdctrls/Edit.h"
#include "platform/vcl/stdctrls/GroupBox.h"
#include "platform/vcl/stdctrls/Image.h"
#include "platform/vcl/stdctrls/Label.h"
#include "platform/vcl/stdctrls/ListBox.h"
#include "platform/vcl/stdctrls/Panel.h"
#include "platform/vcl/stdctrls/Spin.h"
#include "platform/vcl/stdctrls/TabNotBk.h"
#include "platform/vcl/stdctrls/Timer.h"

void RegisterStandardComponents() {
  static const bool registered = [] {
    RegisterComponents("Standard", {&TMainMenu::StaticClass(), &TPopupMenu::StaticClass(), &TLabel::StaticClass(),
                                    &TEdit::StaticClass(), &TButton::StaticClass(), &TCheckBox::StaticClass(),
                                    &TRadioButton::StaticClass(), &TListBox::StaticClass(),
                                    &TComboBox::StaticClass(), &TGroupBox::StaticClass(),
                                    &TRadioGroup::StaticClass(), &TPanel::StaticClass()});
    RegisterComponents("Additional", {&TBitBtn::StaticClass(), &TSpeedButton::StaticClass(),
                                      &TImage::StaticClass(), &TBevel::StaticClass(), &TSpinEdit::StaticClass(),
                                      &TTabbedNotebook::StaticClass(), &TColorGrid::StaticClass(),
                                      &TCheckListBox::StaticClass(), &TTimer::StaticClass()});
    RegisterComponents("Dialogs", {&TOpenDialog::StaticClass(), &TSaveDialog::StaticClass(),
                                   &TFontDialog::StaticClass(), &TColorDialog::StaticClass()});
    return true;
  }();
  (void)registered;
}
