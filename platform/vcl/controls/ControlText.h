#pragma once
// A control's caption drawn with DrawText flags in the canvas's font; a disabled control's
// caption is embossed: a highlight copy one pixel down and right under shadow-coloured text.

#include <string_view>

#include "platform/vcl/graphics/Canvas.h"

void DrawControlText(TCanvas& canvas, std::string_view text, TRect rect, unsigned flags, bool enabled);
