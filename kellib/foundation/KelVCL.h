#pragma once
// The library's helpers: a wait that keeps the user interface alive, the shell's "open", and the
// five cursors the library adds to the screen's cursor table.

#include <cstdint>
#include <functional>

#include "platform/user/Cursor.h"
#include "platform/user/Screen.h"  // ShellOpen(target): an empty target opens nothing

// Returns once at least the given time has passed on the tick counter, or as soon as the counter
// wraps. Meanwhile it processes every pending message, at least once, without sleeping, so
// handlers may be re-entered. A WM_QUIT it meets stays pending for the program's own loop; an
// error a handler raises passes through to the caller.
void Delay(std::uint32_t milliseconds);

// The identifiers of the library's cursors in the screen's cursor table.
enum : int {
  crKelHandPoint = 15000,
  crKelSmallHandPoint = 15001,
  crKelGrabHand = 15002,
  crKelGrabHandArrow = 15003,
  crKelDragHand = 15004,
};

// The library's cursor of an identifier, loaded from its resources when the library starts;
// null for any other identifier.
HCURSOR KelCursor(int id);
// Hands the five cursors to a cursor table, store(id, cursor), in ascending identifier order.
// From then on they belong to that table.
void RegisterKelCursors(const std::function<void(int id, HCURSOR cursor)>& store);
// Puts them into the screen's cursor table. Done once when the library is loaded, before the
// program makes its first window.
void RegisterKelCursors();
