#pragma once
// What the X server's resource database (the root window's RESOURCE_MANAGER text) says about the
// screen.

#include <string_view>

// The logical dpi of the "Xft.dpi" entry, rounded to a whole number; 0 when there is none or it
// is not a positive number.
int XftDpiOf(std::string_view resources);
