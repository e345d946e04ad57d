#pragma once
// Captions drawn the way the library's label and panel draw them: formatted text placed at the
// top, the middle or the bottom of a rectangle.

#include <string_view>

#include "kellib/foundation/KelTypes.h"
#include "platform/gdi/DC.h"
#include "platform/vcl/controls/Controls.h"

// The DrawText flag of a horizontal alignment.
unsigned AlignmentFlag(TAlignment alignment);

// rect cut to the height the text takes with these flags and moved down by the alignment: half
// or all of the spare height, which is negative (moving the text up) when the text is taller.
TRect VerticallyAligned(DC& dc, std::string_view text, const TRect& rect, unsigned flags,
                        TVerticalAlignment alignment);
