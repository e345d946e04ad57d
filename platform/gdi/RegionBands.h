#pragma once
// Collects a region row by row, the way the scan converters produce it, and hands all its
// rectangles to the region storage in one go. Coordinates are 64-bit so that shapes reaching the
// edge of the 32-bit plane can be computed without overflow; what lies outside that plane is cut
// off.

#include <cstdint>
#include <vector>

#include <pixman.h>

#include "platform/gdi/Region.h"

class RegionBands {
public:
  // Starts the rows top..bottom-1 (bottom exclusive), which all get the spans added next.
  void BeginRow(std::int64_t top, std::int64_t bottom);
  // Adds the span left..right-1 to the current row. Spans come from left to right; a span that
  // touches or overlaps the previous one is joined to it, an empty one is ignored.
  void AddSpan(std::int64_t left, std::int64_t right);
  // Ends the current row. Returns true when it repeated the band just above it and was joined to
  // that band.
  bool EndRow();

  Region Build() const;

private:
  std::vector<pixman_box32_t> boxes_;
  std::size_t bandStart_ = 0;  // first box of the last finished band
  std::size_t rowStart_ = 0;   // first box of the current row
  std::int32_t rowTop_ = 0, rowBottom_ = 0;
  bool rowVisible_ = false;
};
