#include "platform/backend/X11BehindCapture.h"

#include <xcb/composite.h>
#include <xcb/shape.h>

#include <cstring>
#include <vector>

#include "platform/backend/X11ImageRead.h"
#include "platform/backend/XcbHandles.h"
#include "platform/gdi/Region.h"

namespace {

std::vector<xcb_window_t> Children(xcb_connection_t* c, xcb_window_t window, xcb_window_t* parent = nullptr) {
  XcbPtr<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
  if (!tree) return {};
  if (parent) *parent = tree->parent;
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  return {children, children + xcb_query_tree_children_length(tree.get())};
}

// A window and all its descendants report their whole area as exposed, so that their clients
// draw them again.
void ExposeAll(xcb_connection_t* c, xcb_window_t window) {
  xcb_clear_area(c, 1, window, 0, 0, 0, 0);
  for (xcb_window_t child : Children(c, window)) ExposeAll(c, child);
}

}  // namespace

X11BehindCapture::X11BehindCapture(xcb_connection_t* connection, xcb_screen_t* screen)
    : c_(connection), screen_(screen) {}

bool X11BehindCapture::Redirect() {
  const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c_, &xcb_composite_id);
  if (!ext || !ext->present) return false;
  XcbPtr<xcb_composite_query_version_reply_t> version(
      xcb_composite_query_version_reply(c_, xcb_composite_query_version(c_, 0, 2), nullptr));
  if (!version) return false;
  if (RequestError(c_, xcb_composite_redirect_subwindows_checked(c_, screen_->root, XCB_COMPOSITE_REDIRECT_AUTOMATIC)))
    return false;
  // What was covered when the pictures were first kept off screen is not in them yet.
  for (xcb_window_t top : Children(c_, screen_->root)) ExposeAll(c_, top);
  xcb_flush(c_);
  return true;
}

xcb_window_t X11BehindCapture::TopLevelOf(xcb_window_t window) const {
  for (;;) {
    xcb_window_t parent = XCB_WINDOW_NONE;
    Children(c_, window, &parent);
    if (parent == screen_->root || parent == XCB_WINDOW_NONE) return window;
    window = parent;
  }
}

std::optional<Bitmap> X11BehindCapture::Capture(xcb_window_t ours, const TRect& area, TSize screenSize) {
  if (state_ == State::Unavailable) return std::nullopt;
  if (state_ == State::Untried) {
    state_ = Redirect() ? State::Redirected : State::Unavailable;
    return std::nullopt;
  }
  Bitmap result(area.Width(), area.Height());
  const TRect onScreen = area.Intersect({0, 0, screenSize.cx, screenSize.cy});
  if (onScreen.IsEmpty()) return result;
  PaintDesktop(result, area, onScreen);
  const xcb_window_t top = TopLevelOf(ours);
  // The root's children come bottom first.
  for (xcb_window_t window : Children(c_, screen_->root)) {
    if (window == top) break;
    PaintWindow(result, area, onScreen, window);
  }
  return result;
}

void X11BehindCapture::PaintDesktop(Bitmap& into, const TRect& area, const TRect& onScreen) const {
  // A window whose background is its parent's shows the root's own picture; at the bottom of
  // the stack it covers nothing that would look different.
  const xcb_window_t helper = xcb_generate_id(c_);
  const std::uint32_t values[] = {XCB_BACK_PIXMAP_PARENT_RELATIVE, 1};
  xcb_create_window(c_, XCB_COPY_FROM_PARENT, helper, screen_->root, static_cast<std::int16_t>(onScreen.Left),
                    static_cast<std::int16_t>(onScreen.Top), static_cast<std::uint16_t>(onScreen.Width()),
                    static_cast<std::uint16_t>(onScreen.Height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    screen_->root_visual, XCB_CW_BACK_PIXMAP | XCB_CW_OVERRIDE_REDIRECT, values);
  const std::uint32_t bottom = XCB_STACK_MODE_BELOW;
  xcb_configure_window(c_, helper, XCB_CONFIG_WINDOW_STACK_MODE, &bottom);
  xcb_map_window(c_, helper);
  ReadDrawable(c_, helper, {0, 0, onScreen.Width(), onScreen.Height()}, into,
               {onScreen.Left - area.Left, onScreen.Top - area.Top});
  xcb_destroy_window(c_, helper);
}

void X11BehindCapture::PaintWindow(Bitmap& into, const TRect& area, const TRect& onScreen, xcb_window_t window) const {
  XcbPtr<xcb_get_window_attributes_reply_t> attributes(
      xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, window), nullptr));
  if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE ||
      attributes->_class != XCB_WINDOW_CLASS_INPUT_OUTPUT)
    return;
  XcbPtr<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, window), nullptr));
  // Only pictures in the screen's own pixel layout can be copied as they are.
  if (!geometry || (geometry->depth != 24 && geometry->depth != 32)) return;
  const TPoint origin{geometry->x + geometry->border_width, geometry->y + geometry->border_width};
  Region visible = Region::Rect(origin.X, origin.Y, origin.X + geometry->width, origin.Y + geometry->height);
  XcbPtr<xcb_shape_get_rectangles_reply_t> shape(xcb_shape_get_rectangles_reply(
      c_, xcb_shape_get_rectangles(c_, window, XCB_SHAPE_SK_BOUNDING), nullptr));
  if (shape) {
    std::vector<TRect> rects;
    const xcb_rectangle_t* r = xcb_shape_get_rectangles_rectangles(shape.get());
    for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(shape.get()); ++i)
      rects.push_back({origin.X + r[i].x, origin.Y + r[i].y, origin.X + r[i].x + r[i].width,
                       origin.Y + r[i].y + r[i].height});
    visible.CombineWith(Region::FromRects(rects), RGN_AND);
  }
  visible.CombineWith(Region::Rect(onScreen), RGN_AND);
  if (visible.IsEmpty()) return;
  const TRect box = visible.Box();
  Bitmap pixels(box.Width(), box.Height());
  ReadDrawable(c_, window, box.Offset(-origin.X, -origin.Y), pixels, {0, 0});
  for (const TRect& r : visible.Rects())
    for (int y = r.Top; y < r.Bottom; ++y)
      std::memcpy(into.ScanLine(y - area.Top) + 4 * (r.Left - area.Left),
                  pixels.ScanLine(y - box.Top) + 4 * (r.Left - box.Left), 4 * static_cast<std::size_t>(r.Width()));
}
