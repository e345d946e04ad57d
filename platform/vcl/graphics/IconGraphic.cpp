#include "platform/vcl/graphics/IconGraphic.h"

#include <algorithm>

#include "platform/core/ClassBuilder.h"
#include "platform/gdi/GraphicErrors.h"
#include "platform/vcl/graphics/Canvas.h"

namespace {

// The context draws an icon through its mask alone. An icon with alpha is drawn with a mask made
// from that alpha, its see-through pixels black so that they leave the screen as it is.
void DrawIcon(DC& dc, const Icon& icon, const TRect& rect) {
  if (!icon.HasAlpha()) {
    dc.DrawIconEx(rect.Left, rect.Top, icon.Color(), icon.Mask(), rect.Width(), rect.Height());
    return;
  }
  Bitmap color = icon.Color();
  Bitmap mask(color.Width(), color.Height(), pf24bit);
  for (int y = 0; y < color.Height(); ++y)
    for (int x = 0; x < color.Width(); ++x)
      if (color.ScanLine(y)[4 * x + 3] < 128) {
        color.SetPixel(x, y, 0);
        mask.SetPixel(x, y, 0xFFFFFF);
      }
  dc.DrawIconEx(rect.Left, rect.Top, color, mask, rect.Width(), rect.Height());
}

}  // namespace

const TClassInfo& TIcon::StaticClass() {
  static const TClassInfo info = TClassBuilder<TIcon>("TIcon", TGraphic::StaticClass()).Build();
  return info;
}

void TIcon::SetWanted(TSize wanted) {
  if (!icon_.Empty()) throw EInvalidGraphic("Cannot change the size of an icon");
  wanted_ = {std::max(wanted.cx, 0), std::max(wanted.cy, 0)};
}

void TIcon::SetWidth(int width) { SetWanted({width, wanted_.cy}); }
void TIcon::SetHeight(int height) { SetWanted({wanted_.cx, height}); }

void TIcon::LoadFromResourceName(HINSTANCE module, std::string_view name) {
  LoadFromStream(LoadResource(module, name, RT_ICON));
}

void TIcon::ReadStream(std::span<const std::uint8_t> stream) {
  icon_ = ReadIconImage(stream, wanted_);
  bytes_.assign(stream.begin(), stream.end());
  Changed();
}

void TIcon::SaveToStream(std::vector<std::uint8_t>& stream) const {
  stream.insert(stream.end(), bytes_.begin(), bytes_.end());
}

void TIcon::Draw(TCanvas& canvas, const TRect& rect) {
  // A size of 0 would mean the icon's own size to the context.
  if (Empty() || rect.Width() == 0 || rect.Height() == 0) return;
  DrawIcon(*canvas.Handle(), icon_, rect);
}

void TIcon::Assign(const TPersistent* source) {
  if (!source) {
    icon_ = Icon();
    bytes_.clear();
    Changed();
    return;
  }
  auto* icon = dynamic_cast<const TIcon*>(source);
  if (!icon) return TGraphic::Assign(source);
  if (icon == this) return;
  icon_ = icon->icon_;
  bytes_ = icon->bytes_;
  wanted_ = icon->wanted_;
  Changed();
}
