#pragma once
// The graphics classes of the class library in one include: canvas, font, pen, brush, and the
// graphics with the picture that holds them.

#include "platform/vcl/graphics/BitmapGraphic.h"
#include "platform/vcl/graphics/Canvas.h"
#include "platform/vcl/graphics/GraphicsObjects.h"
#include "platform/vcl/graphics/IconGraphic.h"
#include "platform/vcl/graphics/Picture.h"
