#pragma once
// A translucent area of a shaped form: inside its region the form shows what lies on the screen
// behind the window, blended with a glass colour. The colour is constant, taken from a picture
// (tiled, centred or stretched over the area) or asked of a handler; the share of the background
// that shows through is constant, a horizontal or vertical gradient, or asked of a handler.
// The coordinator captures the screen and calls the glass regions of a form in registration
// order, each one blending over the glass of those before it.

#include <cstdint>
#include <memory>

#include "ombrix/runtime/GlassPixels.h"
#include "ombrix/runtime/RegionParts.h"
#include "platform/core/Colors.h"
#include "platform/core/Events.h"
#include "platform/core/TypeInfo.h"

// The percentage of the background that shows through: 0 is the pure glass colour, 100 the
// background alone.
using TTransparency = int;

const TEnumInfo& EnumInfo(TTransparencyStyle);
const TEnumInfo& EnumInfo(TBackgroundStyle);

// X and Y are relative to Rect, the region's bounding box in client coordinates (not clipped to
// the client area). The handler sets the by-reference values; they come in as the constant
// transparency and the RGB of Color.
using TGetTransparencyEvent =
    TEvent<void(TObject* Sender, int X, int Y, const TRect& Rect, TTransparency& Transparency)>;
using TGetGlassColorEvent = TEvent<void(TObject* Sender, int X, int Y, const TRect& Rect,
                                        std::uint8_t& Red, std::uint8_t& Green, std::uint8_t& Blue)>;

class TGlassRegion : public TRegionComp {
public:
  explicit TGlassRegion(TComponent* owner) : TGlassRegion(owner, StaticClass()) {}
  ~TGlassRegion() override;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // The picture of the picture styles. Assigning copies it; changing it in place repaints too.
  TBitmap* Glyph() const { return glyph_.get(); }
  void SetGlyph(const TBitmap* glyph);
  TColor Color() const { return color_; }
  void SetColor(TColor value);
  // 0..100; other values raise EConvertError.
  TTransparency Transparency() const { return transparency_; }
  void SetTransparency(TTransparency value);
  TTransparency AltTransparency() const { return altTransparency_; }
  void SetAltTransparency(TTransparency value);
  TTransparencyStyle TranspStyle() const { return transpStyle_; }
  void SetTranspStyle(TTransparencyStyle value);
  TBackgroundStyle BackStyle() const { return backStyle_; }
  void SetBackStyle(TBackgroundStyle value);
  const TGetTransparencyEvent& OnGetTransparency() const { return onGetTransparency_; }
  void SetOnGetTransparency(const TGetTransparencyEvent& e) { onGetTransparency_ = e; }
  const TGetGlassColorEvent& OnGetGlassColor() const { return onGetGlassColor_; }
  void SetOnGetGlassColor(const TGetGlassColorEvent& e) { onGetGlassColor_ = e; }

  // Shared by the glass regions of a form: they are the coordinator's.
  std::uint32_t DelayTime() const { return Coordinator()->DelayTime(); }
  void SetDelayTime(std::uint32_t ms) { Coordinator()->SetDelayTime(ms); }
  bool DrawOnDesigning() const { return Coordinator()->GlassOnDesigning(); }
  void SetDrawOnDesigning(bool value);

  // Blends background (what lies behind the client area, with the glass of the regions before
  // this one) into glass and puts it, inside the region, into both target and background. Both
  // cover the client area plus one pixel each way.
  virtual void DrawStainedGlass(TBitmap& background, TBitmap& target);
  // The preview while designing, without a capture: a checkerboard of glass colour and the
  // form's colour.
  virtual void DraftGlass(TBitmap& preview);
  // The region's bounding box in client coordinates at the last drawing, not clipped.
  const TRect& Box() const { return box_; }

protected:
  TGlassRegion(TComponent* owner, const TClassInfo& cls);
  void RegionCreated() override;

private:
  void Changed();
  void GlyphChanged(TObject* sender);
  // The built region in client coordinates, or none when there is nothing to draw.
  std::optional<::Region> PlacedRegion();
  // What the pixel functions need for a drawing, with the picture copy of the picture styles.
  TGlassPixels Pixels(const TBitmap* picture);
  // A 24-bit copy of Glyph for the picture styles; none for the others or without a picture.
  std::unique_ptr<TBitmap> PictureCopy() const;

  std::unique_ptr<TBitmap> glyph_;
  TColor color_ = clBlack;
  TTransparency transparency_ = 50;
  TTransparency altTransparency_ = 100;
  TTransparencyStyle transpStyle_ = tsConstant;
  TBackgroundStyle backStyle_ = bsSimple;
  TGetTransparencyEvent onGetTransparency_;
  TGetGlassColorEvent onGetGlassColor_;
  TRect box_;
};
