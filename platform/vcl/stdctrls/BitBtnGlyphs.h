#pragma once
// The small pictures of the bitmap button kinds.

#include "platform/gdi/Bitmap.h"
#include "platform/vcl/stdctrls/Buttons.h"

// The kind's picture on a transparent background (the bottom-left pixel's colour); an empty
// bitmap for bkCustom.
Bitmap BitBtnKindGlyph(TBitBtnKind kind);
