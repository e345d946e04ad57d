#pragma once
// Timers: WM_TIMER at the clock's times, generated when the queue has nothing else.

#include "platform/user/Messages.h"

using UINT_PTR = std::uintptr_t;
using TIMERPROC = void (*)(HWND hwnd, UINT msg, UINT_PTR id, DWORD time);

// Intervals below 10 ms are 10 ms. The same window and id again restarts the timer. Without a
// window the id is chosen and returned.
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc = nullptr);
bool KillTimer(HWND hwnd, UINT_PTR id);
