// Formatted text from outside (captions from form files): any bytes, any format flags and any
// rectangle must lay out and draw within the bitmap.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/gdi/DC.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  static const unsigned kFormats[] = {DT_WORDBREAK, DT_SINGLELINE, DT_EXPANDTABS, DT_NOPREFIX,
                                      DT_CENTER,    DT_RIGHT,      DT_VCENTER,    DT_END_ELLIPSIS};
  unsigned format = 0;
  for (int bit = 0; bit < 8; ++bit)
    if (data[0] & (1 << bit)) format |= kFormats[bit];
  const int width = data[1] - 16, height = data[2] - 16;
  const int escapement = (data[3] % 8) * 450;
  // Captions are short; longer inputs only slow the search down.
  const std::string_view text(reinterpret_cast<const char*>(data + 4), std::min<std::size_t>(size - 4, 256));

  static Bitmap bitmap(96, 64);
  DC dc(bitmap);
  LogFont lf;
  lf.lfHeight = -13;
  lf.lfEscapement = escapement;
  lf.lfFaceName = "MS Sans Serif";
  dc.SelectObject(Font(lf));
  TRect rect{8, 8, 8 + width, 8 + height};
  dc.DrawText(text, rect, format);
  TRect measured = rect;
  dc.DrawText(text, measured, format | DT_CALCRECT);
  dc.TextOut(40, 30, text);
  dc.BeginPath();
  dc.TextOut(0, 0, text.substr(0, 8));
  dc.EndPath();
  dc.PathToRegion();
  return 0;
}
