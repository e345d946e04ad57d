#pragma once
// Laying out a formatted text (DrawText) without drawing it: accelerator prefixes, line breaks,
// word wrapping, tab expansion, alignment and the calculated rectangle. Widths come from a
// measuring function, so the layout is the same for any font.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Geometry.h"

constexpr unsigned DT_TOP = 0x0000, DT_LEFT = 0x0000, DT_CENTER = 0x0001, DT_RIGHT = 0x0002,
                   DT_VCENTER = 0x0004, DT_BOTTOM = 0x0008, DT_WORDBREAK = 0x0010,
                   DT_SINGLELINE = 0x0020, DT_EXPANDTABS = 0x0040, DT_NOCLIP = 0x0100,
                   DT_EXTERNALLEADING = 0x0200, DT_CALCRECT = 0x0400, DT_NOPREFIX = 0x0800,
                   DT_END_ELLIPSIS = 0x8000,
                   DT_RTLREADING = 0x20000;  // each line reads right to left (see BidiText.h)

struct TextMeasure {
  // The advance width of UTF-8 text without tabs. Text is measured character by character and
  // the widths summed, as the platform draws it (no kerning between characters).
  std::function<int(std::string_view)> width;
  int lineHeight = 0;
  int averageCharWidth = 0;  // tab stops are eight of these apart
  // Where the character at byte pos of a line shows, [first, second) from the line's left edge;
  // without it, after the width of what comes before it (text shown in its own order).
  std::function<std::pair<int, int>(std::string_view line, std::size_t pos)> cell;
};

struct LaidOutRun {
  std::string text;
  int x = 0;
};

// An accelerator character to underline, in pixels along its line.
struct PrefixUnderline {
  int x = 0;
  int width = 0;
};

struct LaidOutLine {
  std::vector<LaidOutRun> runs;  // split at expanded tabs
  std::vector<PrefixUnderline> underlines;
  int top = 0;
};

struct TextLayout {
  std::vector<LaidOutLine> lines;
  TRect calculated;  // the rectangle DT_CALCRECT gives back
  int height = 0;    // what DrawText returns: from the rectangle's top to the last line's bottom
};

TextLayout LayOutText(std::string_view utf8, const TRect& rect, unsigned format, const TextMeasure& measure);
