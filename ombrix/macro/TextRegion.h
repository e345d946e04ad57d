#pragma once
// The outline of a text as a region, made through a text path.

#include <optional>
#include <string_view>

#include "platform/gdi/LogFont.h"
#include "platform/gdi/Region.h"
#include "platform/vcl/graphics/GraphicsObjects.h"

// The logical font of a text region: face, height, style, character set and pitch of the font,
// escapement and orientation `angle` (tenths of a degree), the weight given or, for -1 and below,
// bold or normal by the font's style; width, precisions and quality the defaults.
LogFont TextRegionFont(const TFont& font, int angle, int weight);

// The text drawn at (0, 0) into a path, the top-left corner of its first character cell there
// (a turned text turns about that point), as a region; with an opaque background the character
// cells join it. None when the path has no outline.
std::optional<Region> TextOutlineRegion(const LogFont& font, std::string_view text, bool transparent);
