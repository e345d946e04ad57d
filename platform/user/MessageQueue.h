#pragma once
// Sending and posting messages, and the message loop.

#include <cstdint>

#include "platform/user/Messages.h"

// Calls the window's procedure at once and returns its answer; 0 for a dead handle.
LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Queues the message; a null handle posts to the thread. False for a dead handle.
bool PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
bool PostThreadMessage(UINT msg, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);

enum : UINT { PM_NOREMOVE = 0x0000, PM_REMOVE = 0x0001, PM_NOYIELD = 0x0002 };

// The order of retrieval: posted messages, then input, then WM_QUIT, then WM_PAINT, then WM_TIMER.
// A filter window takes its messages and those of its descendants; a range of 0, 0 takes all.
bool PeekMessage(MSG& msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags);
// Waits for a message; false when it is WM_QUIT.
bool GetMessage(MSG& msg, HWND hwnd, UINT filterMin, UINT filterMax);
void WaitMessage();
// Waits as WaitMessage does, but at most timeoutMs. Under a virtual clock nothing arrives by
// waiting: the clock moves on by the time waited (to the next timer when that is sooner).
void WaitMessageTimeout(std::uint32_t timeoutMs);
// Posts WM_CHAR / WM_SYSCHAR for a key press that produced text.
bool TranslateMessage(const MSG& msg);
LRESULT DispatchMessage(const MSG& msg);

// The time and pointer position of the message last retrieved.
DWORD GetMessageTime();
TPoint GetMessagePos();
