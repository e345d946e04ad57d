#include "platform/user/DropFiles.h"

#include "platform/user/Window.h"
#include "platform/user/WindowStyles.h"

void DragAcceptFiles(HWND hwnd, bool accept) {
  const auto exStyle = static_cast<DWORD>(GetWindowLongPtr(hwnd, GWL_EXSTYLE));
  SetWindowLongPtr(hwnd, GWL_EXSTYLE, accept ? exStyle | WS_EX_ACCEPTFILES : exStyle & ~DWORD{WS_EX_ACCEPTFILES});
}
