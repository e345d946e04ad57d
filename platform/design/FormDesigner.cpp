#include "platform/design/FormDesigner.h"

#include "platform/core/FormParser.h"
#include "platform/core/FormReader.h"
#include "platform/user/WindowPos.h"

namespace {

// What the designer's frame never has: the run-time frames of the other border styles.
constexpr DWORD kRunTimeFrame = WS_POPUP | WS_DLGFRAME | WS_BORDER;
constexpr DWORD kRunTimeFrameEx = WS_EX_TOOLWINDOW | WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;

}  // namespace

void OpenFormForDesign(TCustomForm& form) {
  // Measured first, because the new frame is put on at an unchanged outer size and so alters the
  // client area.
  const int clientWidth = form.ClientWidth(), clientHeight = form.ClientHeight();
  form.SetDesigning(true);
  HWND window = form.Handle();
  const DWORD style = static_cast<DWORD>(GetWindowLongPtr(window, GWL_STYLE));
  const DWORD exStyle = static_cast<DWORD>(GetWindowLongPtr(window, GWL_EXSTYLE));
  // WS_CAPTION contains the WS_BORDER and WS_DLGFRAME bits just cleared, so the caption must be
  // added after the mask.
  SetWindowLongPtr(window, GWL_STYLE, (style & ~kRunTimeFrame) | WS_CAPTION | WS_THICKFRAME);
  SetWindowLongPtr(window, GWL_EXSTYLE, exStyle & ~kRunTimeFrameEx);
  // Moves and resizes nothing; SWP_FRAMECHANGED makes the window recalculate its frame from the
  // new styles.
  SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  form.SetClientWidth(clientWidth);
  form.SetClientHeight(clientHeight);
  form.Show();
}

TDesignedForm* LoadFormForDesign(std::string_view formFile, TComponent* owner) {
  RegisterFormClasses();
  const TFormObject tree = ParseFormFile(formFile);
  TDesignedForm* form = TCustomForm::CreateNew<TDesignedForm>(owner);
  try {
    form->SetFormClassName(tree.ClassName);
    form->KeepDesignedState(tree);
    form->SetDesigning(true);
    ReadComponent(formFile, *form);
  } catch (...) {
    delete form;
    throw;
  }
  OpenFormForDesign(*form);
  return form;
}
