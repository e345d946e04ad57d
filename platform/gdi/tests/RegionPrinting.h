#pragma once
// Regions in test messages: their rectangles.

#include <ostream>

#include "platform/gdi/Region.h"

inline void PrintTo(const Region& r, std::ostream* os) {
  *os << "{";
  for (const TRect& b : r.Rects()) *os << "[" << b.Left << "," << b.Top << "," << b.Right << "," << b.Bottom << "]";
  *os << "}";
}
