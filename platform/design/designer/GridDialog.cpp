#include "GridDialog.h"

#include <memory>

#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/stdctrls/Button.h"
#include "platform/vcl/stdctrls/Label.h"
#include "platform/vcl/stdctrls/Spin.h"

bool ChooseGrid(int& pixels) {
  std::unique_ptr<TForm> dialog(TCustomForm::CreateNew<TForm>(nullptr));
  dialog->SetCaption("Grid");
  dialog->SetBorderStyle(bsDialog);
  dialog->SetPosition(poScreenCenter);
  dialog->SetClientWidth(220);
  dialog->SetClientHeight(84);
  auto* label = new TLabel(dialog.get());
  label->SetParent(dialog.get());
  label->SetBounds(12, 16, 90, 16);
  label->SetCaption("&Spacing (pixels):");
  auto* spacing = new TSpinEdit(dialog.get());
  spacing->SetName("Spacing");
  spacing->SetParent(dialog.get());
  spacing->SetBounds(120, 12, 88, 22);
  spacing->SetMinValue(1);
  spacing->SetMaxValue(64);
  spacing->SetValue(pixels);
  label->SetFocusControl(spacing);
  auto* ok = new TButton(dialog.get());
  ok->SetParent(dialog.get());
  ok->SetBounds(52, 48, 75, 25);
  ok->SetCaption("OK");
  ok->SetDefault(true);
  ok->SetModalResult(mrOk);
  auto* cancel = new TButton(dialog.get());
  cancel->SetParent(dialog.get());
  cancel->SetBounds(133, 48, 75, 25);
  cancel->SetCaption("Cancel");
  cancel->SetCancel(true);
  cancel->SetModalResult(mrCancel);
  dialog->SetActiveControl(spacing);
  if (dialog->ShowModal() != mrOk) return false;
  pixels = spacing->Value();
  return true;
}
