#pragma once
// The font caption labels and caption texts draw with: made afresh from a font's face, height,
// style, charset and pitch, turned by an angle in tenths of a degree. The font's colour is not
// part of it: captions take their colour from the form's activation.

#include "platform/gdi/LogFont.h"

class TFont;

LogFont CaptionLogFont(const TFont& font, int angle);
