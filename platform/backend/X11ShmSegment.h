#pragma once
// Memory shared with the X server, for images that go to it or come from it without being
// copied through the socket. The segment is a memfd passed over the connection: that works also
// where SysV segments cannot be shared with the server (separate IPC namespaces).

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <cstddef>
#include <cstdint>

class X11ShmSegment {
public:
  // Whether the server takes segments as descriptors (MIT-SHM 1.2 or later).
  static bool Supported(xcb_connection_t* c);

  explicit X11ShmSegment(xcb_connection_t* c) : c_(c) {}
  ~X11ShmSegment() { Release(); }
  X11ShmSegment(const X11ShmSegment&) = delete;
  X11ShmSegment& operator=(const X11ShmSegment&) = delete;

  // Attaches a new segment of the size in place of the old one; false, and empty, when the
  // server refuses it (the extension may be advertised and still refuse).
  bool Attach(std::size_t size);
  void Release();

  xcb_shm_seg_t Id() const { return id_; }
  std::uint8_t* Memory() const { return memory_; }
  std::size_t Size() const { return size_; }

private:
  xcb_connection_t* c_;
  xcb_shm_seg_t id_ = 0;
  std::uint8_t* memory_ = nullptr;
  std::size_t size_ = 0;
};
