#pragma once
// The picture the palette and the designer show for a class: the palette bitmap its package
// gave, or, for a class without one, a button face with the class's name shortened on it.

#include <memory>

#include "platform/core/TypeInfo.h"
#include "platform/vcl/graphics/BitmapGraphic.h"

constexpr int kPalettePictureSize = 24;

std::unique_ptr<TBitmap> PalettePicture(const TClassInfo& cls);
