#pragma once
// Window procedures bound to objects: a class library routes a window's messages to a method of
// the object behind the window by installing such a procedure (GWL_WNDPROC) and chains to the
// procedure it replaced with CallWindowProc.

#include <functional>

#include "platform/user/Window.h"

using WindowMethod = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>;

// A plain window procedure that calls the method. There is a fixed number of them (1024); when
// all are in use EWindowError is raised.
WNDPROC MakeObjectInstance(WindowMethod method);
// The procedure answers 0 to everything from now on until it is handed out again. Safe inside a
// call of the method itself.
void FreeObjectInstance(WNDPROC instance);
