#pragma once
// Reading pixels back from the X server into 32-bit bitmaps: as image replies in row bands, so
// that no reply grows beyond a few megabytes, or through memory shared with the server.

#include <xcb/xcb.h>

#include <memory>

#include "platform/core/Geometry.h"
#include "platform/backend/X11ShmSegment.h"
#include "platform/gdi/Bitmap.h"

// Copies source (drawable coordinates, inside the drawable) into `into` at `at`; the fourth
// byte, which is no colour, is cleared. Raises EBackendError when the server gives no image.
void ReadDrawable(xcb_connection_t* c, xcb_drawable_t drawable, const TRect& source, Bitmap& into, TPoint at);

// Reads areas of one drawable (the root, for screen captures) into a shared segment that it
// keeps, as long as the server takes one; as image replies otherwise.
class X11ImageReader {
public:
  X11ImageReader(xcb_connection_t* c, xcb_drawable_t drawable, bool allowSharedMemory);
  void Read(const TRect& source, Bitmap& into, TPoint at);
  // Whether the last read went through shared memory.
  bool UsesSharedMemory() const { return shm_ == ShmState::Works; }

private:
  enum class ShmState { Untried, Works, Unavailable };
  bool ReadShared(const TRect& source, Bitmap& into, TPoint at);

  xcb_connection_t* c_;
  xcb_drawable_t drawable_;
  ShmState shm_;
  X11ShmSegment segment_;
};
