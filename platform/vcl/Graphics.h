#pragma once
// The graphics classes of the class library in one include: canvas, font, pen, brush, and the
// graphics with the picture that holds them.

#include "platform/vcl/BitmapGraphic.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/GraphicsObjects.h"
#include "platform/vcl/IconGraphic.h"
#include "platform/vcl/Picture.h"
