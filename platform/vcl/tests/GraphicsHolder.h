#pragma once
// A component with one graphics sub-object of each kind, for the form file tests and the
// picture data fuzz target.

#include "platform/core/ClassBuilder.h"
#include "platform/vcl/graphics/BitmapGraphic.h"
#include "platform/vcl/graphics/GraphicsObjects.h"
#include "platform/vcl/graphics/Picture.h"

class TGraphicsHolder : public TComponent {
public:
  using TComponent::TComponent;
  static const TClassInfo& StaticClass() {
    // Built on the first call and shared from then on. The properties are given getters and no
    // setters, so a sub-object is changed in place.
    static const TClassInfo info = TClassBuilder<TGraphicsHolder>("TGraphicsHolder", TComponent::StaticClass())
        .Property("Brush", &TGraphicsHolder::Brush)
        .Property("Font", &TGraphicsHolder::Font)
        .Property("Glyph", &TGraphicsHolder::Glyph)
        .Property("Pen", &TGraphicsHolder::Pen)
        .Property("Picture", &TGraphicsHolder::Picture)
        .Build();
    return info;
  }
  const TClassInfo& ClassType() const override { return StaticClass(); }

  TBrush* Brush() const { return brush_.get(); }
  TFont* Font() const { return font_.get(); }
  TBitmap* Glyph() const { return glyph_.get(); }
  TPen* Pen() const { return pen_.get(); }
  TPicture* Picture() const { return picture_.get(); }

private:
  // The initializers run for the inherited constructors too, so the getters below never meet an
  // unset pointer.
  std::unique_ptr<TBrush> brush_ = std::make_unique<TBrush>();
  std::unique_ptr<TFont> font_ = std::make_unique<TFont>();
  std::unique_ptr<TBitmap> glyph_ = std::make_unique<TBitmap>();
  std::unique_ptr<TPen> pen_ = std::make_unique<TPen>();
  std::unique_ptr<TPicture> picture_ = std::make_unique<TPicture>();
};
