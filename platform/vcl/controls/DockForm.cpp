#include "platform/vcl/controls/DockForm.h"

#include "platform/core/ClassBuilder.h"

TCustomDockForm::TCustomDockForm(TComponent* owner) : TCustomForm(owner) {
  SetBorderStyle(bsSizeToolWin);
  SetFormStyle(fsStayOnTop);
  SetDockSite(true);
}

const TClassInfo& TCustomDockForm::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TCustomDockForm>("TCustomDockForm", TCustomForm::StaticClass()).Build();
  return info;
}

void TCustomDockForm::Dispatch(TMessage& message) {
  if (message.Msg == WM_NCLBUTTONDOWN && message.WParam == HTCAPTION && DockClientCount() == 1 &&
      DockClients(0)->DragKind() == dkDock) {
    DockClients(0)->BeginDrag(false);
    return;
  }
  TCustomForm::Dispatch(message);
}

void TCustomDockForm::DoClose(TCloseAction& action) {
  TCustomForm::DoClose(action);
  if (action != caHide || DockClientCount() != 1) return;
  DockClients(0)->Hide();  // which hides this window too
  action = caNone;
}

void TCustomDockForm::DoRemoveDockClient(TControl*) {
  if (DockClientCount() > 0) return;
  SetVisible(false);
  Release();
}
