#pragma once
// One line of text drawn through a device context's clipping and origin, until the context draws
// text itself.

#include <string_view>

#include "platform/gdi/DC.h"
#include "platform/gdi/Font.h"

// `at` is the top-left corner of the text in the context's coordinates; clipTo (same
// coordinates) narrows the context's own clipping.
void DrawTextLine(DC& dc, const Font& font, TColor color, TPoint at, std::string_view utf8,
                  const TRect* clipTo = nullptr);
