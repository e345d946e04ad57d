#pragma once
// Getting framebuffer pixels onto X windows: through a shared memory segment when the server
// accepts one, otherwise as plain image requests cut into row bands under the request size
// limit.

#include <xcb/xcb.h>
#include <xcb/shm.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>

#include "platform/gdi/Bitmap.h"
#include "platform/backend/X11ShmSegment.h"
#include "platform/gdi/Region.h"

class X11Presenter {
public:
  // Without allowSharedMemory every image goes as plain requests.
  X11Presenter(xcb_connection_t* connection, bool allowSharedMemory);
  ~X11Presenter();
  X11Presenter(const X11Presenter&) = delete;
  X11Presenter& operator=(const X11Presenter&) = delete;

  // Draws the dirty part of a 32-bit framebuffer into the window with the given context.
  void Present(xcb_window_t window, xcb_gcontext_t gc, const Bitmap& framebuffer,
               const Region& dirty);
  // Releases what the window held; call before the window goes.
  void Forget(xcb_window_t window);
  // Whether images go through shared memory (false until the first present decides).
  bool UsesSharedMemory() const { return shm_ == ShmState::Works; }

private:
  struct Segment {
    std::unique_ptr<X11ShmSegment> shm;
    int width = 0;
    int height = 0;
  };
  enum class ShmState { Untried, Works, Unavailable };

  // The window's segment, fitted to the framebuffer; null when shared memory does not work.
  Segment* SegmentFor(xcb_window_t window, int width, int height);
  void PutBands(xcb_window_t window, xcb_gcontext_t gc, const Bitmap& framebuffer,
                const TRect& area);

  xcb_connection_t* connection_;
  ShmState shm_ = ShmState::Untried;
  std::size_t maxRequestBytes_;
  std::map<xcb_window_t, Segment> segments_;
};
