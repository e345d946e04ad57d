// The monitors of the screen (RandR 1.5) and the part of each that panels leave to windows.
#include <xcb/randr.h>

#include "platform/backend/X11BackendImpl.h"
#include "platform/backend/XcbHandles.h"

void X11Backend::Impl::SetupMonitors() {
  const xcb_query_extension_reply_t* randr = xcb_get_extension_data(c, &xcb_randr_id);
  if (!randr || !randr->present) return;
  XcbPtr<xcb_randr_query_version_reply_t> version(
      xcb_randr_query_version_reply(c, xcb_randr_query_version(c, 1, 5), nullptr));
  if (!version || version->major_version < 1 || (version->major_version == 1 && version->minor_version < 5))
    return;
  randrEvent = randr->first_event;
  hasMonitors = true;
  xcb_randr_select_input(c, screen->root,
                         XCB_RANDR_NOTIFY_MASK_SCREEN_CHANGE | XCB_RANDR_NOTIFY_MASK_CRTC_CHANGE |
                             XCB_RANDR_NOTIFY_MASK_OUTPUT_CHANGE);
}

// A monitor's work area is what _NET_WORKAREA (the whole screen where no window manager sets
// it) leaves of it.
void X11Backend::Impl::ReadMonitors() {
  const TRect whole{0, 0, screenSize.cx, screenSize.cy};
  std::vector<MonitorArea> found;
  if (hasMonitors) {
    XcbPtr<xcb_randr_get_monitors_reply_t> reply(
        xcb_randr_get_monitors_reply(c, xcb_randr_get_monitors(c, screen->root, 1), nullptr));
    for (auto it = reply ? xcb_randr_get_monitors_monitors_iterator(reply.get()) : xcb_randr_monitor_info_iterator_t{};
         it.rem; xcb_randr_monitor_info_next(&it)) {
      const TRect bounds = Bounds(it.data->x, it.data->y, it.data->width, it.data->height).Intersect(whole);
      if (bounds.IsEmpty()) continue;
      TRect work = bounds.Intersect(workArea);
      if (work.IsEmpty()) work = bounds;
      const MonitorArea monitor{bounds, work};
      if (it.data->primary) found.insert(found.begin(), monitor);
      else found.push_back(monitor);
    }
  }
  if (found.empty()) found.push_back({whole, workArea});
  monitors = std::move(found);
}

void X11Backend::Impl::RereadDisplay(bool sizeChanged) {
  const TRect oldWorkArea = workArea;
  const std::vector<MonitorArea> oldMonitors = monitors;
  ReadWorkArea();
  ReadMonitors();
  if (sizeChanged || workArea != oldWorkArea || monitors != oldMonitors)
    pending.push_back(NewEvent(BackendEventKind::DisplayChange, 0, {}, 0));
}

bool X11Backend::Impl::IsMonitorChange(std::uint8_t type) const {
  return hasMonitors && (type == randrEvent + XCB_RANDR_SCREEN_CHANGE_NOTIFY || type == randrEvent + XCB_RANDR_NOTIFY);
}

std::vector<MonitorArea> X11Backend::Monitors() const { return impl_->monitors; }
