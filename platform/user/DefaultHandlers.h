#pragma once
// The default processing of DefWindowProc, one function per concern. Private to the window layer.

#include "platform/user/Messages.h"

// Non-client area (NonClient.cpp)
LRESULT DefNcCalcSize(HWND hwnd, WPARAM wParam, LPARAM lParam);
LRESULT DefNcHitTest(HWND hwnd, TPoint screen);
LRESULT DefNcPaint(HWND hwnd, WPARAM updateRegion);
LRESULT DefNcActivate(HWND hwnd, bool active);
LRESULT DefNcMouse(HWND hwnd, UINT msg, WPARAM hitTest, TPoint screen);
LRESULT DefSysCommand(HWND hwnd, WPARAM command, LPARAM lParam);
LRESULT DefSysTimer(HWND hwnd, WPARAM id);

// Painting (Paint.cpp)
LRESULT DefPaint(HWND hwnd, WPARAM dc);
LRESULT DefEraseBackground(HWND hwnd, WPARAM dc);

// Input (Input.cpp, Cursor.cpp)
LRESULT DefSetCursor(HWND hwnd, WPARAM target, LPARAM lParam);
LRESULT DefSysKey(HWND hwnd, UINT msg, WPARAM key, LPARAM lParam);
