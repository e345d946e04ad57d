#pragma once
// Where the queue's messages come from besides PostMessage: display input, paints and timers.
// Private to the window layer.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/user/Timers.h"

// The time of the message clock.
DWORD CurrentTime();
TPoint CursorPosition();

// Takes the display's pending events; waits at most timeoutMs for the first (0: only polls).
void PullDisplayEvents(std::uint32_t timeoutMs);
// Turns the next raw input event into queued messages; false when there was none.
bool ProcessNextInput();
// A WM_PAINT for the first window (in tree order) that needs painting.
std::optional<MSG> NextPaintMessage(HWND filter);
// Shows the painted parts of every top-level window.
void PresentAll();
// A WM_TIMER for the first due timer; removing reschedules the timer.
std::optional<MSG> NextTimerMessage(HWND filter, bool remove);
// The window layer's own timers, delivered as WM_SYSTIMER to the default procedure.
void SetSystemTimer(HWND hwnd, UINT_PTR id, UINT elapseMs);
void KillSystemTimer(HWND hwnd, UINT_PTR id);
// Milliseconds until the next timer is due, or none without timers.
std::optional<std::uint32_t> TimeToNextTimer();
// What the key press of a WM_KEYDOWN / WM_SYSKEYDOWN typed (taken once).
std::string TypedText(const MSG& key);
// How long WaitMessage may wait for the display (until the next timer).
std::uint32_t WaitTimeout();
