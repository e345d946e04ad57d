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
  const bool onCaption = message.WParam == HTCAPTION && DockClientCount() == 1 && DockClients(0)->DragKind() == dkDock;
  if (onCaption && message.Msg == WM_NCLBUTTONDOWN) {
    DockClients(0)->BeginDrag(false);
    return;
  }
  if (onCaption && message.Msg == WM_NCLBUTTONDBLCLK) {
    TControl* client = DockClients(0);
    if (TWinControl* last = client->LastDockSite(); last && last->Showing()) {
      client->ManualDock(last);
      return;
    }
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
