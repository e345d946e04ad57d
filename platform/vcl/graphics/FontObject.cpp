#include <cstdint>

#include "platform/core/ClassBuilder.h"
#include "platform/vcl/graphics/GraphicsObjects.h"

namespace {

// The default font of the class library: 8 points of the dialog face at 96 pixels per inch.
constexpr const char* kDefaultName = "MS Sans Serif";
constexpr int kDefaultHeight = -11;

// value * numerator / denominator rounded to the nearest integer, halves away from zero.
int ScaleRounded(int value, int numerator, int denominator) {
  const std::int64_t product = std::int64_t{value} * numerator;
  const std::int64_t half = denominator / 2;
  return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

}  // namespace

const TEnumInfo& EnumInfo(TFontStyle) {
  static const TEnumInfo info("TFontStyle", {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"});
  return info;
}

const TEnumInfo& EnumInfo(TFontPitch) {
  static const TEnumInfo info("TFontPitch", {"fpDefault", "fpVariable", "fpFixed"});
  return info;
}

// Name, height, style, charset and colour are always written: a control that does not take its
// parent's font must store all of it, even where it equals the default.
const TClassInfo& TFont::StaticClass() {
  static const TClassInfo info = TClassBuilder<TFont>("TFont", TGraphicsObject::StaticClass())
      .Property("Charset", &TFont::Charset, &TFont::SetCharset).NoDefault()
      .ColorProperty("Color", &TFont::Color, &TFont::SetColor).NoDefault()
      .Property("Height", &TFont::Height, &TFont::SetHeight).NoDefault()
      .Property("Name", &TFont::Name, &TFont::SetName).NoDefault()
      .Property("Pitch", &TFont::Pitch, &TFont::SetPitch).Default(fpDefault)
      .Property("Size", &TFont::Size, &TFont::SetSize).Stored(false)
      .Property("Style", &TFont::Style, &TFont::SetStyle).NoDefault()
      .Build();
  return info;
}

TFont::TFont()
    : name_(kDefaultName), height_(kDefaultHeight), charset_(DEFAULT_CHARSET), color_(clWindowText) {}

void TFont::Changed() {
  handle_.reset();
  TGraphicsObject::Changed();
}

void TFont::SetName(const std::string& name) {
  if (name.empty() || name == name_) return;  // a font always has a face name
  name_ = name;
  Changed();
}

void TFont::SetHeight(int height) { Update(height_, height); }

int TFont::Size() const { return -ScaleRounded(height_, 72, pixelsPerInch_); }

void TFont::SetSize(int size) { SetHeight(-ScaleRounded(size, pixelsPerInch_, 72)); }

void TFont::SetStyle(TFontStyles style) { Update(style_, style); }

void TFont::SetCharset(TFontCharset charset) { Update(charset_, charset); }

void TFont::SetPitch(TFontPitch pitch) { Update(pitch_, pitch); }

// The colour is the canvas's text colour, not part of the resolved font.
void TFont::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  TGraphicsObject::Changed();
}

void TFont::SetPixelsPerInch(int pixelsPerInch) {
  if (pixelsPerInch > 0) pixelsPerInch_ = pixelsPerInch;
}

LogFont TFont::GetLogFont() const {
  static const int pitchBits[] = {DEFAULT_PITCH, VARIABLE_PITCH, FIXED_PITCH};
  LogFont lf;
  lf.lfHeight = height_;
  lf.lfWeight = style_.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
  lf.lfItalic = style_.Contains(fsItalic);
  lf.lfUnderline = style_.Contains(fsUnderline);
  lf.lfStrikeOut = style_.Contains(fsStrikeOut);
  lf.lfCharSet = charset_;
  lf.lfPitchAndFamily = pitchBits[pitch_];
  lf.lfFaceName = name_;
  return lf;
}

const Font& TFont::Handle() const {
  if (!handle_) handle_.emplace(GetLogFont());
  return *handle_;
}

void TFont::Assign(const TPersistent* source) {
  auto* font = dynamic_cast<const TFont*>(source);
  if (!font) return TGraphicsObject::Assign(source);
  // Between resolutions the point size is what carries over.
  const int height = font->pixelsPerInch_ == pixelsPerInch_
                         ? font->height_
                         : -ScaleRounded(font->Size(), pixelsPerInch_, 72);
  if (name_ == font->name_ && height_ == height && style_ == font->style_ &&
      charset_ == font->charset_ && pitch_ == font->pitch_ && color_ == font->color_)
    return;
  name_ = font->name_;
  height_ = height;
  style_ = font->style_;
  charset_ = font->charset_;
  pitch_ = font->pitch_;
  color_ = font->color_;
  Changed();
}
