#pragma once
// Icons and cursors: a colour picture and an AND mask of the same size, as the window system
// draws them: where the mask is white the screen is kept and XORed with the colour (black
// colour leaves it unchanged, other colours invert it), where it is black the colour replaces
// it. When the colour has an alpha channel, a device that blends uses the alpha; the mask is
// then white exactly where alpha is 0 and the colour black there, so that drawing by mask and
// XOR shows the same pixels. Cursors carry the hot spot, the pixel that points.

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/gdi/Bitmap.h"

class Icon {
public:
  Icon() = default;
  // color is converted to 32 bits; mask must have color's size (white = keep the screen). The
  // hot spot counts for cursors; an icon's is its centre. hasAlpha holds only when some alpha
  // value is not 0.
  Icon(Bitmap color, Bitmap mask, bool hasAlpha = false, bool isCursor = false,
       TPoint hotSpot = {});

  int Width() const { return color_.Width(); }
  int Height() const { return color_.Height(); }
  bool Empty() const { return color_.Empty(); }
  // 32-bit colour pixels; their alpha means something only when HasAlpha.
  const Bitmap& Color() const { return color_; }
  // 24-bit mask: white where the screen shows through, black where the colour covers it.
  const Bitmap& Mask() const { return mask_; }
  bool HasAlpha() const { return hasAlpha_; }
  bool IsCursor() const { return isCursor_; }
  TPoint HotSpot() const { return hotSpot_; }

private:
  Bitmap color_;
  Bitmap mask_{0, 0, pf24bit};
  bool hasAlpha_ = false;
  bool isCursor_ = false;
  TPoint hotSpot_;
};

// The icon as 32-bit pixels with straight alpha, as desktops take window icons: nothing where
// the mask lets the screen show, the icon's alpha where it has one, opaque elsewhere.
Bitmap StraightAlphaPixels(const Icon& icon);

// A picture without a mask of its own (a BMP or PNG file) as an icon: when its alpha holds
// anything, the alpha decides what shows (as in icon files); otherwise all of it shows.
Icon IconFromBitmap(Bitmap picture, bool isCursor = false, TPoint hotSpot = {});

// One picture of an icon or cursor file, as its directory lists it.
struct TIconEntry {
  int Width = 0;
  int Height = 0;
  int BitCount = 0;  // from the picture's own header when the directory leaves it 0
  bool IsPng = false;
  TPoint HotSpot;  // cursors only
};

// The directory of an ICO or CUR file.
std::vector<TIconEntry> ReadIconDirectory(std::span<const std::uint8_t> data);
// The picture of the file closest to the wanted size (a larger one when two are as close, then
// the deepest colours); a wanted size of 0x0 takes the largest. The icon keeps that entry's size:
// drawing at another size scales it.
Icon ReadIcon(std::span<const std::uint8_t> data, TSize wanted = {});
// The picture at index in the directory.
Icon ReadIconEntry(std::span<const std::uint8_t> data, std::size_t index);
// An icon from an ICO or CUR file (the picture closest to wanted, as ReadIcon), or from a BMP or
// PNG picture, which then shows all of its pixels. EInvalidGraphic for anything else.
Icon ReadIconImage(std::span<const std::uint8_t> data, TSize wanted = {});
Icon LoadIconFile(const std::filesystem::path& path, TSize wanted = {});

// An ICO file of the pictures, or a CUR file when they are cursors (all or none): 32-bit colour
// (with alpha where the icon has it) and the mask, up to 256x256 pixels each.
std::vector<std::uint8_t> WriteIcon(std::span<const Icon> pictures);
void SaveIconFile(std::span<const Icon> pictures, const std::filesystem::path& path);

// Same pictures: size, colour (alpha only where it counts), mask, kind and hot spot.
bool operator==(const Icon& a, const Icon& b);
