#include "platform/backend/X11ShmSegment.h"

#include <sys/mman.h>
#include <unistd.h>

#include "platform/backend/XcbHandles.h"

bool X11ShmSegment::Supported(xcb_connection_t* c) {
  const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_shm_id);
  if (!ext || !ext->present) return false;
  XcbPtr<xcb_shm_query_version_reply_t> version(
      xcb_shm_query_version_reply(c, xcb_shm_query_version(c), nullptr));
  // Passing descriptors needs version 1.2.
  return version && (version->major_version > 1 || (version->major_version == 1 && version->minor_version >= 2));
}

void X11ShmSegment::Release() {
  if (id_) xcb_shm_detach(c_, id_);
  if (memory_) munmap(memory_, size_);
  id_ = 0;
  memory_ = nullptr;
  size_ = 0;
}

bool X11ShmSegment::Attach(std::size_t size) {
  Release();
  int fd = memfd_create("x11-image", MFD_CLOEXEC);
  if (fd < 0) return false;
  if (ftruncate(fd, static_cast<off_t>(size)) != 0) {
    close(fd);
    return false;
  }
  void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (memory == MAP_FAILED) {
    close(fd);
    return false;
  }
  memory_ = static_cast<std::uint8_t*>(memory);
  size_ = size;
  const xcb_shm_seg_t id = xcb_generate_id(c_);
  // xcb sends the descriptor and closes it.
  if (RequestError(c_, xcb_shm_attach_fd_checked(c_, id, fd, 0))) {
    Release();
    return false;
  }
  id_ = id;
  return true;
}
