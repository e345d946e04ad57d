#pragma once
// An icon: a picture with a mask, drawn so that the screen shows through where the mask says.
// It keeps the bytes it was read from, so saving writes the same file back. Icons are always
// transparent.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Resources.h"
#include "platform/gdi/Icon.h"
#include "platform/vcl/graphics/Graphic.h"

class TIcon : public TGraphic {
public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  int Width() const override { return icon_.Empty() ? wanted_.cx : icon_.Width(); }
  int Height() const override { return icon_.Empty() ? wanted_.cy : icon_.Height(); }
  // The size to pick from a file of several pictures, set before loading; the size of a loaded
  // icon cannot change (EInvalidGraphic).
  void SetWidth(int width) override;
  void SetHeight(int height) override;
  bool Empty() const override { return icon_.Empty(); }
  bool Transparent() const override { return true; }
  void SetTransparent(bool) override {}

  const Icon& Handle() const { return icon_; }

  // The icon resource of that name in the module. EResNotFound when the module has none.
  void LoadFromResourceName(HINSTANCE module, std::string_view name);

  void Draw(TCanvas& canvas, const TRect& rect) override;
  void SaveToStream(std::vector<std::uint8_t>& stream) const override;

  // From an icon, or nullptr for an empty one.
  void Assign(const TPersistent* source) override;

protected:
  // An ICO or CUR file; a BMP or PNG picture gives an icon without see-through pixels.
  void ReadStream(std::span<const std::uint8_t> stream) override;

private:
  void SetWanted(TSize wanted);

  Icon icon_;
  std::vector<std::uint8_t> bytes_;
  TSize wanted_;
};
