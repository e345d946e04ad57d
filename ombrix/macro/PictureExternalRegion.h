#pragma once
// An external region made of the pixels of a picture that differ from a transparent colour.

#include <memory>

#include "ombrix/macro/ExternalRegion.h"
#include "platform/core/Colors.h"
#include "platform/vcl/graphics/BitmapGraphic.h"

// What "T" lines place a picture region by: the extent of its pixels (raResult) or the whole
// picture (raSource), so that transparent margins keep their place.
enum TRegionAlignment { raResult, raSource };
const TEnumInfo& EnumInfo(TRegionAlignment);

class TPictExtRgn : public TExternalRegion {
public:
  explicit TPictExtRgn(TComponent* owner);
  ~TPictExtRgn() override;

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // The picture is owned; every change of it changes the region.
  TBitmap* Glyph() const { return glyph_.get(); }
  void SetGlyph(const TBitmap* glyph);
  // clOlive unless set; a system colour stands for its present value.
  TColor TransColor() const { return transColor_; }
  void SetTransColor(TColor color);
  // False: the pixels that differ from TransColor; true: the pixels that equal it.
  bool Inverted() const { return inverted_; }
  void SetInverted(bool inverted);
  TRegionAlignment HorAlign() const { return horAlign_; }
  void SetHorAlign(TRegionAlignment align);
  TRegionAlignment VertAlign() const { return vertAlign_; }
  void SetVertAlign(TRegionAlignment align);

  // The picture's width and height where aligned to the source (-1 otherwise or while empty).
  TSize RgnSize() override;

protected:
  std::optional<Region> MakeRgn() override;

private:
  void GlyphChanged(TObject* sender);
  void SetAlign(TRegionAlignment& field, TRegionAlignment align);

  std::unique_ptr<TBitmap> glyph_;
  TColor transColor_ = clOlive;
  bool inverted_ = false;
  TRegionAlignment horAlign_ = raResult;
  TRegionAlignment vertAlign_ = raResult;
};
