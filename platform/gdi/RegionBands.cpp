/*
 * Passes the collected boxes on in one call and throws when there are too many.
 */
#include "platform/gdi/RegionBands.h"

void RegionBands::TooMany() { throw ERegionError("The region has too many rectangles to be built"); }

Region RegionBands::Build() const { return RegionFromBoxes(boxes_); }
