#include "ombrix/runtime/CaptionFont.h"

#include "platform/vcl/graphics/GraphicsObjects.h"

LogFont CaptionLogFont(const TFont& font, int angle) {
  LogFont f;
  f.lfHeight = font.Height();
  f.lfWidth = 0;
  f.lfEscapement = f.lfOrientation = angle;
  f.lfWeight = font.Style().Contains(fsBold) ? FW_BOLD : FW_NORMAL;
  f.lfItalic = font.Style().Contains(fsItalic);
  f.lfUnderline = font.Style().Contains(fsUnderline);
  f.lfStrikeOut = font.Style().Contains(fsStrikeOut);
  f.lfCharSet = font.Charset();
  f.lfOutPrecision = OUT_DEFAULT_PRECIS;
  f.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  f.lfQuality = DEFAULT_QUALITY;
  f.lfPitchAndFamily = font.Pitch() == fpVariable ? VARIABLE_PITCH : font.Pitch() == fpFixed ? FIXED_PITCH : DEFAULT_PITCH;
  f.lfFaceName = font.Name();
  return f;
}
