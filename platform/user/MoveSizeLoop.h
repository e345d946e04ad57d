#pragma once
// The loop that moves or sizes a window while the mouse or the keyboard drags it (NonClient.cpp,
// KeyboardMoveSize.cpp). Private to the window layer.

#include "platform/backend/Backend.h"
#include "platform/user/Messages.h"

// Starts dragging: HTCAPTION moves the window, a border code sizes it at that edge or corner.
// Nothing happens for a maximised or hidden window.
void StartMoveSize(HWND hwnd, int hit, TPoint screen);
// The window follows a pointer now at that screen point.
void MoveSizeTo(TPoint screen);
// Ends the loop; cancel puts the window back where it was.
void EndMoveSize(bool cancel);

// The window menu's Move and Size (SC_MOVE, SC_SIZE without an edge): the loop driven by the
// arrow keys. Size waits for an arrow to pick the edge to move.
void StartKeyboardMoveSize(HWND hwnd, bool size);
// An arrow key while the keyboard drives the loop; false for any other key.
bool KeyboardMoveSizeKey(int virtualKey);
// The mouse while the keyboard drives the loop: the window follows its moves, a press ends it.
void KeyboardMoveSizeMouse(const BackendEvent& e);
