#pragma once
// Files dropped on a window from another program, a file manager say. A window that accepts
// them (DragAcceptFiles, or WS_EX_ACCEPTFILES) gets WM_DROPFILES, its wParam the drop, readable
// while the message is handled; a window that does not leaves them to its parent.

#include <string>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/user/Messages.h"

struct DROPFILES {
  TPoint point;                    // where they were dropped, in the window's client coordinates
  std::vector<std::string> files;  // their paths
};
using HDROP = const DROPFILES*;

void DragAcceptFiles(HWND hwnd, bool accept);
inline HDROP DropOfMessage(WPARAM wParam) { return reinterpret_cast<HDROP>(wParam); }
