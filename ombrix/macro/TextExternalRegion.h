#pragma once
// An external region made of the outline of a text in a font, turned by an angle.

#include <memory>
#include <string>

#include "ombrix/macro/ExternalRegion.h"
#include "platform/vcl/graphics/GraphicsObjects.h"

class TTextExtRgn : public TExternalRegion {
public:
  explicit TTextExtRgn(TComponent* owner);
  ~TTextExtRgn() override;

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  // Escapement and orientation in tenths of a degree.
  int Angle() const { return angle_; }
  void SetAngle(int angle);
  // -1: bold or normal by the font's style.
  int Weight() const { return weight_; }
  void SetWeight(int weight);
  // The font is owned; every change of it changes the region.
  TFont* Font() const { return font_.get(); }
  void SetFont(const TFont* font);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);

protected:
  std::optional<Region> MakeRgn() override;

private:
  void FontChanged(TObject* sender);

  std::string text_;
  int angle_ = 0;
  int weight_ = -1;
  std::unique_ptr<TFont> font_;
  bool transparent_ = true;
};
