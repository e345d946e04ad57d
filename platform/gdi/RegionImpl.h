#pragma once
// The storage behind Region, for the graphics layer's own sources.

#include <pixman.h>

#include "platform/gdi/Region.h"

struct Region::Impl {
  pixman_region32_t r;
  Impl() { pixman_region32_init(&r); }
  ~Impl() { pixman_region32_fini(&r); }
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;
};
