#include "platform/backend/X11Backend.h"

#include <xcb/shape.h>
#include <xcb/xcb.h>
#include <xcb/xcb_icccm.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "platform/backend/UrlOpener.h"
#include "platform/backend/X11BackendImpl.h"
#include "platform/backend/X11Connect.h"
#include "platform/backend/X11Cursor.h"
#include "platform/backend/X11ImageRead.h"
#include "platform/backend/X11Resources.h"
#include "platform/backend/XcbHandles.h"
#include "platform/backend/XcbXkb.h"

namespace {
// How long a clipboard owner may take to hand over its text.
constexpr int kClipboardWaitMs = 1000;

const char* ConnectionErrorText(int error) {
  switch (error) {
    case XCB_CONN_CLOSED_PARSE_ERR: return "the display name is not valid";
    case XCB_CONN_CLOSED_INVALID_SCREEN: return "the display has no such screen";
    case XCB_CONN_CLOSED_MEM_INSUFFICIENT: return "out of memory";
    default: return "no server answers there, or it refused us";
  }
}

// X carries positions as signed 16-bit numbers. Clamping keeps a far-off window on its own side:
// 40000 becomes 32767, where a bare cast would give -25536.
std::int16_t Coord(int v) { return static_cast<std::int16_t>(std::clamp(v, -32768, 32767)); }
// X windows are at least one pixel in each direction.
std::uint16_t Extent(int v) { return static_cast<std::uint16_t>(std::clamp(v, 1, 32767)); }

// Visuals are listed under the depth they belong to, so both must match. The result points into
// the connection's setup data: it must not be freed and lasts no longer than the connection.
const xcb_visualtype_t* FindVisual(const xcb_screen_t* screen, xcb_visualid_t id,
                                   std::uint8_t depth) {
  for (auto d = xcb_screen_allowed_depths_iterator(screen); d.rem; xcb_depth_next(&d)) {
    if (d.data->depth != depth) continue;
    for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
      if (v.data->visual_id == id) return v.data;
  }
  return nullptr;
}

// Depth counts only the meaningful bits, while pixels in an image may be padded: depth 24 is
// usually stored in 32 bits. The 0 for an unlisted depth makes the comparison in CheckScreen fail.
int BitsPerPixel(const xcb_setup_t* setup, std::uint8_t depth) {
  for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
    if (f.data->depth == depth) return f.data->bits_per_pixel;
  return 0;
}

// Our framebuffers go to the server unchanged, so the screen must use their pixel layout.
void CheckScreen(const xcb_setup_t* setup, const xcb_screen_t* screen) {
  const xcb_visualtype_t* visual = FindVisual(screen, screen->root_visual, screen->root_depth);
  const bool usable = screen->root_depth == 24 && visual &&
                      visual->_class == XCB_VISUAL_CLASS_TRUE_COLOR &&
                      visual->red_mask == 0xFF0000 && visual->green_mask == 0x00FF00 &&
                      visual->blue_mask == 0x0000FF && BitsPerPixel(setup, 24) == 32 &&
                      setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
  if (!usable)
    throw EBackendError("The X screen cannot be used: it needs TrueColor at depth 24 in 32-bit "
                        "little-endian pixels, and its root is depth " +
                        std::to_string(screen->root_depth));
}

// The text of the server's resource database; empty when no one has set it.
std::string ResourceDatabase(xcb_connection_t* c, xcb_window_t root) {
  XcbPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      c, xcb_get_property(c, 0, root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, 1 << 20), nullptr));
  if (!reply || reply->type != XCB_ATOM_STRING) return {};
  return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                     static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}
}  // namespace

X11Backend::Impl::Impl(const X11Options& options) {
  connection.reset(
      ConnectWithin(options.display, &screenNumber, std::chrono::milliseconds(options.answerTimeoutMs)));
  c = connection.get();
  if (int error = xcb_connection_has_error(c)) {
    const char* name = options.display ? options.display : std::getenv("DISPLAY");
    throw EBackendError(std::string("Cannot open the X display \"") + (name ? name : "") +
                        "\": " + ConnectionErrorText(error));
  }
  const xcb_setup_t* setup = xcb_get_setup(c);
  auto roots = xcb_setup_roots_iterator(setup);
  for (int i = 0; i < screenNumber && roots.rem; ++i) xcb_screen_next(&roots);
  if (!roots.rem) throw EBackendError("The X display has no screen " + std::to_string(screenNumber));
  screen = roots.data;
  CheckScreen(setup, screen);
  screenSize = {screen->width_in_pixels, screen->height_in_pixels};
  if (const int dpi = XftDpiOf(ResourceDatabase(c, screen->root)); dpi > 0) logicalDpi = dpi;

  const xcb_query_extension_reply_t* shape = xcb_get_extension_data(c, &xcb_shape_id);
  if (!shape || !shape->present) throw EBackendError("The X server has no SHAPE extension");

  SetupAtoms();
  char host[256] = {};
  if (gethostname(host, sizeof host - 1) == 0) hostName = host;
  keyboard = std::make_unique<X11Keyboard>(c);
  SetupKeyboardEvents();
  presenter = std::make_unique<X11Presenter>(c, options.allowSharedMemory);
  behind = std::make_unique<X11BehindCapture>(c, screen);
  screenReader = std::make_unique<X11ImageReader>(c, screen->root, options.allowSharedMemory);

  // Screen size changes arrive as the root's configure events, work area changes as its
  // property changes.
  const std::uint32_t rootEvents = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &rootEvents);
  SetupMonitors();
  ReadWorkArea();
  ReadMonitors();
  StartDesktopInputMethod();

  clipboardWindow = xcb_generate_id(c);
  const std::uint32_t helperEvents = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(c, XCB_COPY_FROM_PARENT, clipboardWindow, screen->root, -1, -1, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                    &helperEvents);
  clipboard = std::make_unique<X11Clipboard>(c, clipboardWindow);
  xcb_flush(c);
}

X11Backend::Impl::~Impl() {
  // The presenter and the screen reader detach their segments over the connection, which
  // closes last.
  presenter.reset();
  screenReader.reset();
  inputMethods.clear();  // they say goodbye over the connection too
  if (c && !xcb_connection_has_error(c)) xcb_flush(c);
}

void X11Backend::Impl::SetupAtoms() {
  wmProtocols = InternAtom(c, "WM_PROTOCOLS");
  wmDeleteWindow = InternAtom(c, "WM_DELETE_WINDOW");
  motifHints = InternAtom(c, "_MOTIF_WM_HINTS");
  netWmName = InternAtom(c, "_NET_WM_NAME");
  utf8String = InternAtom(c, "UTF8_STRING");
  netWmState = InternAtom(c, "_NET_WM_STATE");
  netWmStateAbove = InternAtom(c, "_NET_WM_STATE_ABOVE");
  netActiveWindow = InternAtom(c, "_NET_ACTIVE_WINDOW");
  wmState = InternAtom(c, "WM_STATE");
  wmChangeState = InternAtom(c, "WM_CHANGE_STATE");
  wmClientLeader = InternAtom(c, "WM_CLIENT_LEADER");
  wmSelection = InternAtom(c, "WM_S" + std::to_string(screenNumber));
  netWmPid = InternAtom(c, "_NET_WM_PID");
  netWmPing = InternAtom(c, "_NET_WM_PING");
  netWmWindowType = InternAtom(c, "_NET_WM_WINDOW_TYPE");
  typeNormal = InternAtom(c, "_NET_WM_WINDOW_TYPE_NORMAL");
  typeDialog = InternAtom(c, "_NET_WM_WINDOW_TYPE_DIALOG");
  typeUtility = InternAtom(c, "_NET_WM_WINDOW_TYPE_UTILITY");
  netWmStateModal = InternAtom(c, "_NET_WM_STATE_MODAL");
  netWorkArea = InternAtom(c, "_NET_WORKAREA");
  netCurrentDesktop = InternAtom(c, "_NET_CURRENT_DESKTOP");
  netWmStateMaxVert = InternAtom(c, "_NET_WM_STATE_MAXIMIZED_VERT");
  netWmStateMaxHorz = InternAtom(c, "_NET_WM_STATE_MAXIMIZED_HORZ");
  netSupported = InternAtom(c, "_NET_SUPPORTED");
  netWmMoveResize = InternAtom(c, "_NET_WM_MOVERESIZE");
  xdndAware = InternAtom(c, "XdndAware");
  xdndEnter = InternAtom(c, "XdndEnter");
  xdndPosition = InternAtom(c, "XdndPosition");
  xdndStatus = InternAtom(c, "XdndStatus");
  xdndLeave = InternAtom(c, "XdndLeave");
  xdndDrop = InternAtom(c, "XdndDrop");
  xdndFinished = InternAtom(c, "XdndFinished");
  xdndSelection = InternAtom(c, "XdndSelection");
  xdndTypeList = InternAtom(c, "XdndTypeList");
  xdndActionCopy = InternAtom(c, "XdndActionCopy");
  uriList = InternAtom(c, "text/uri-list");
  textPlainUtf8 = InternAtom(c, "text/plain;charset=utf-8");
  textPlain = InternAtom(c, "text/plain");
  dropProperty = InternAtom(c, "KEL_DROP");
  netWmIcon = InternAtom(c, "_NET_WM_ICON");
}

void X11Backend::Impl::SetupKeyboardEvents() {
  // Held keys repeat as presses alone, without the release the core protocol puts between them.
  xcb_xkb_per_client_flags_reply_t* flags = xcb_xkb_per_client_flags_reply(
      c,
      xcb_xkb_per_client_flags(c, XCB_XKB_ID_USE_CORE_KBD,
                               XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT,
                               XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT, 0, 0, 0),
      nullptr);
  // Only the setting matters, so the reply is fetched and dropped. It is null if the request
  // failed, which free accepts.
  std::free(flags);
  // A new keyboard or keymap makes us read the keymap again.
  const std::uint16_t events = XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY | XCB_XKB_EVENT_TYPE_MAP_NOTIFY;
  const std::uint16_t mapParts = 0xFF;
  // The events are named both as the ones affected and as the ones selected whole, so no details
  // per event have to follow.
  xcb_xkb_select_events(c, XCB_XKB_ID_USE_CORE_KBD, events, 0, events, mapParts, mapParts, nullptr);
  // The server assigns extension event codes at run time, and all XKB events share this one, so it
  // is kept for telling them from core events.
  xkbEvent = xcb_get_extension_data(c, &xcb_xkb_id)->first_event;
}

std::uint32_t X11Backend::Impl::SendToRoot(xcb_window_t window, xcb_atom_t type,
                                           std::initializer_list<std::uint32_t> data) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = type;
  std::copy(data.begin(), data.end(), message.data.data32);
  return xcb_send_event(c, 0, screen->root,
                        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                        reinterpret_cast<const char*>(&message))
      .sequence;
}

// Puts the X window where our stack has it: directly below the window above it.
void X11Backend::Impl::Restack(BackendWindowId id) {
  // The window and the one above it must already be in natives, or at() throws. Only this window
  // is moved, so the others must already stand on the server in the stack's order.
  const Native& n = natives.at(id);
  const BackendWindowId above = stack.Above(id);
  if (above) {
    // Values go in ascending order of their mask bits, so the sibling comes before the stack mode.
    // If our stack reads A, B, C and C was just moved there, C is placed below B.
    const std::uint32_t values[] = {natives.at(above).window, XCB_STACK_MODE_BELOW};
    xcb_configure_window(c, n.window, XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE,
                         values);
  } else {
    const std::uint32_t value = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(c, n.window, XCB_CONFIG_WINDOW_STACK_MODE, &value);
  }
}

// Asks in two ways: directly, which works without a window manager, and by a message for a window
// manager that handles activation itself. Show and Activate call it only for windows recorded as
// visible, since X rejects focus on a window that is not viewable.
void X11Backend::Impl::Focus(const Native& n) {
  xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, n.window, XCB_CURRENT_TIME);
  constexpr std::uint32_t kFromApplication = 1;
  SendToRoot(n.window, netActiveWindow, {kFromApplication, XCB_CURRENT_TIME, 0, 0, 0});
  xcb_flush(c);
}

X11Backend::X11Backend(const X11Options& options) : impl_(std::make_unique<Impl>(options)) {}
X11Backend::~X11Backend() = default;

void X11Backend::Impl::MakeWindow(BackendWindowId id) {
  Native& n = natives.at(id);
  const StackedWindow& stacked = stack.Get(id);
  const TRect& b = stacked.bounds;
  n.window = xcb_generate_id(c);
  // No background: what was on screen stays until the first present, instead of a flash of
  // colour. Resizing keeps the old pixels and exposes only the new area.
  const std::uint32_t values[] = {
      XCB_BACK_PIXMAP_NONE, XCB_GRAVITY_NORTH_WEST,
      XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_KEY_PRESS |
          XCB_EVENT_MASK_KEY_RELEASE | XCB_EVENT_MASK_BUTTON_PRESS |
          XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_POINTER_MOTION |
          XCB_EVENT_MASK_FOCUS_CHANGE | XCB_EVENT_MASK_PROPERTY_CHANGE |
          XCB_EVENT_MASK_ENTER_WINDOW | XCB_EVENT_MASK_LEAVE_WINDOW};
  xcb_create_window(c, XCB_COPY_FROM_PARENT, n.window, screen->root, Coord(b.Left), Coord(b.Top),
                    Extent(b.Width()), Extent(b.Height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    screen->root_visual, XCB_CW_BACK_PIXMAP | XCB_CW_BIT_GRAVITY | XCB_CW_EVENT_MASK,
                    values);

  WriteMotifHints(n);
  n.gc = xcb_generate_id(c);
  const std::uint32_t noExposures = 0;
  xcb_create_gc(c, n.gc, n.window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
  n.exposed = false;
  ids[n.window] = id;

  Identify(n.window);
  WriteRole(n, n.traits);
  WriteNetState(n);
  WriteBounds(n, b);
  if (!n.title.empty()) WriteTitle(n);
  if (!n.icon.empty()) WriteIcon(n);
  if (stacked.shape) WriteShape(n, stacked.shape);
  WriteDropAware(n);
  Restack(id);  // a new X window starts above all, topmost ones included
}

BackendWindowId X11Backend::CreateTopLevel(const TRect& b) {
  Impl& m = *impl_;
  const BackendWindowId id = m.nextId++;
  m.stack.Add(id, b);
  m.natives[id] = {};
  m.MakeWindow(id);
  xcb_flush(m.c);
  return id;
}

void X11Backend::DestroyTopLevel(BackendWindowId window) {
  Impl& m = *impl_;
  const Impl::Native n = m.NativeOf(window);
  if (X11InputMethod* method = m.InputMethodOf(n.window)) method->Forget(n.window);
  m.presenter->Forget(n.window);
  xcb_free_gc(m.c, n.gc);
  xcb_destroy_window(m.c, n.window);
  xcb_flush(m.c);
  m.stack.Remove(window);
  m.natives.erase(window);
  m.ids.erase(n.window);
  if (m.pendingFocus == window) m.pendingFocus = 0;
}

// We draw our own frames: a window manager is asked for none of its decorations.
void X11Backend::Impl::WriteMotifHints(const Native& n) {
  constexpr std::uint32_t kFunctionsFlag = 1, kDecorationsFlag = 2;
  constexpr std::uint32_t kMove = 4, kMinimize = 8, kClose = 32;
  const bool fixed = n.limits && n.limits->Fixed();
  const std::uint32_t motif[5] = {fixed ? kFunctionsFlag | kDecorationsFlag : kDecorationsFlag,
                                  fixed ? kMove | kMinimize | kClose : 0, 0, 0, 0};
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, n.window, motifHints, motifHints, 32, 5, motif);
}

// The size hints carry the position too: that makes a window manager honour it.
void X11Backend::Impl::WriteSizeHints(const Native& n, const TRect& b) {
  xcb_size_hints_t hints{};
  xcb_icccm_size_hints_set_position(&hints, 1, Coord(b.Left), Coord(b.Top));
  xcb_icccm_size_hints_set_size(&hints, 1, Extent(b.Width()), Extent(b.Height()));
  if (n.limits) {
    xcb_icccm_size_hints_set_min_size(&hints, Extent(n.limits->min.cx), Extent(n.limits->min.cy));
    xcb_icccm_size_hints_set_max_size(&hints, Extent(n.limits->max.cx), Extent(n.limits->max.cy));
  }
  xcb_icccm_set_wm_normal_hints(c, n.window, &hints);
}

void X11Backend::Impl::WriteBounds(Native& n, const TRect& b) {
  WriteSizeHints(n, b);
  const std::uint32_t values[] = {static_cast<std::uint32_t>(Coord(b.Left)),
                                  static_cast<std::uint32_t>(Coord(b.Top)), Extent(b.Width()),
                                  Extent(b.Height())};
  const xcb_void_cookie_t request = xcb_configure_window(
      c, n.window,
      XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
      values);
  // A window manager that refuses requests without a word leaves some unanswered: keep a few.
  constexpr std::size_t kKeptRequests = 16;
  if (n.boundsRequests.size() == kKeptRequests) n.boundsRequests.pop_front();
  n.boundsRequests.push_back({request.sequence, b});
}

void X11Backend::SetBounds(BackendWindowId window, const TRect& b) {
  Impl& m = *impl_;
  m.WriteBounds(m.NativeOf(window), b);
  xcb_flush(m.c);
  m.stack.Get(window).bounds = b;
}

void X11Backend::SetSizeLimits(BackendWindowId window, const SizeLimits& limits) {
  Impl& m = *impl_;
  Impl::Native& n = m.NativeOf(window);
  if (n.limits == limits) return;
  const bool wasFixed = n.limits && n.limits->Fixed();
  n.limits = limits;
  m.WriteSizeHints(n, m.stack.Get(window).bounds);
  if (wasFixed != limits.Fixed()) m.WriteMotifHints(n);
  xcb_flush(m.c);
}

void X11Backend::Show(BackendWindowId window, bool visible) {
  Impl& m = *impl_;
  Impl::Native& n = m.NativeOf(window);
  m.stack.Get(window).visible = visible;
  if (visible) {
    xcb_map_window(m.c, n.window);
  } else {
    n.exposed = false;
    xcb_unmap_window(m.c, n.window);
    // A window manager keeps an iconic window until told that it is withdrawn.
    if (n.state == WindowState::Minimized) m.Withdraw(n);
  }
  xcb_flush(m.c);
  if (visible && m.pendingFocus == window) {
    m.pendingFocus = 0;
    m.Focus(n);
  }
}

void X11Backend::Impl::WriteTitle(const Native& n) {
  const auto length = static_cast<std::uint32_t>(n.title.size());
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, n.window, netWmName, utf8String, 8, length,
                      n.title.data());
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, n.window, XCB_ATOM_WM_NAME, utf8String, 8, length,
                      n.title.data());
}

void X11Backend::SetTitle(BackendWindowId window, const std::string& utf8) {
  Impl& m = *impl_;
  Impl::Native& n = m.NativeOf(window);
  if (utf8.size() > MaxRequestData(m.c))
    throw EBackendError("A window title of " + std::to_string(utf8.size()) + " bytes is too long");
  n.title = utf8;
  m.WriteTitle(n);
  xcb_flush(m.c);
}

void X11Backend::Impl::WriteIcon(const Native& n) {
  if (n.icon.empty())
    xcb_delete_property(c, n.window, netWmIcon);
  else
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, n.window, netWmIcon, XCB_ATOM_CARDINAL, 32,
                        static_cast<std::uint32_t>(n.icon.size()), n.icon.data());
}

void X11Backend::SetIcon(BackendWindowId window, const Bitmap& argb) {
  Impl& m = *impl_;
  Impl::Native& n = m.NativeOf(window);
  // Width, height, then each pixel as 0xAARRGGBB, rows from the top.
  std::vector<std::uint32_t> data;
  if (!argb.Empty()) {
    data = {static_cast<std::uint32_t>(argb.Width()), static_cast<std::uint32_t>(argb.Height())};
    const bool alpha = argb.PixelFormat() == pf32bit;
    for (int y = 0; y < argb.Height(); ++y)
      for (int x = 0; x < argb.Width(); ++x) {
        const std::uint8_t* p = argb.ScanLine(y) + x * argb.BytesPerPixel();
        const std::uint32_t a = alpha ? p[3] : 255;
        data.push_back(a << 24 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0]);
      }
  }
  if (data.size() * 4 > MaxRequestData(m.c))
    throw EBackendError("A window icon of " + std::to_string(argb.Width()) + "x" + std::to_string(argb.Height()) +
                        " pixels is too large");
  n.icon = std::move(data);
  m.WriteIcon(n);
  xcb_flush(m.c);
}

void X11Backend::Impl::WriteShape(const Native& n, const std::optional<Region>& windowCoords) {
  std::vector<xcb_rectangle_t> rects;
  if (windowCoords) {
    const TRect representable{-32768, -32768, 32767, 32767};
    for (const TRect& r : windowCoords->Rects())
      if (TRect a = r.Intersect(representable); !a.IsEmpty())
        rects.push_back({static_cast<std::int16_t>(a.Left), static_cast<std::int16_t>(a.Top),
                         static_cast<std::uint16_t>(a.Width()), static_cast<std::uint16_t>(a.Height())});
  }
  // A region of very many rectangles goes in several requests: the first sets, the rest add.
  const std::size_t perRequest = MaxRequestData(c) / sizeof(xcb_rectangle_t);
  // The input shape follows the visible one, so clicks in a hole reach what is below.
  for (xcb_shape_kind_t kind : {XCB_SHAPE_SK_BOUNDING, XCB_SHAPE_SK_INPUT}) {
    if (!windowCoords) {
      xcb_shape_mask(c, XCB_SHAPE_SO_SET, kind, n.window, 0, 0, XCB_NONE);
      continue;
    }
    std::size_t done = 0;
    do {
      const std::size_t count = std::min(perRequest, rects.size() - done);
      // A pixman region's rectangles are already in the y-x banded order SHAPE takes.
      xcb_shape_rectangles(c, done == 0 ? XCB_SHAPE_SO_SET : XCB_SHAPE_SO_UNION, kind,
                           XCB_CLIP_ORDERING_YX_BANDED, n.window, 0, 0,
                           static_cast<std::uint32_t>(count), rects.data() + done);
      done += count;
    } while (done < rects.size());
  }
}

void X11Backend::SetShape(BackendWindowId window, const std::optional<Region>& windowCoords) {
  Impl& m = *impl_;
  const Impl::Native& n = m.NativeOf(window);
  m.stack.Get(window).shape = windowCoords;
  m.WriteShape(n, windowCoords);
  xcb_flush(m.c);
}

void X11Backend::Present(BackendWindowId window, const Bitmap& framebuffer, const Region& dirty) {
  Impl& m = *impl_;
  const Impl::Native& n = m.NativeOf(window);
  if (framebuffer.PixelFormat() == pf32bit) {
    m.presenter->Present(n.window, n.gc, framebuffer, dirty);
  } else {
    // The presenter gets 32-bit pixels on either path, the layout CheckScreen demanded. This path
    // converts the whole image, however small the dirty region is.
    Bitmap converted = framebuffer;
    converted.SetPixelFormat(pf32bit);
    m.presenter->Present(n.window, n.gc, converted, dirty);
  }
  xcb_flush(m.c);
}

void X11Backend::Restack(BackendWindowId window, BackendWindowId insertAfter, bool topmost) {
  Impl& m = *impl_;
  const Impl::Native& n = m.NativeOf(window);
  const bool wasTopmost = m.stack.Get(window).topmost;
  m.stack.Restack(window, insertAfter, topmost);
  m.Restack(window);
  // The state asks a window manager to keep the window above others; our own restacking does
  // the same where there is none.
  if (wasTopmost != topmost) {
    m.NativeOf(window).above = topmost;
    m.ChangeNetState(n, topmost, m.netWmStateAbove);
  }
  xcb_flush(m.c);
}

void X11Backend::Activate(BackendWindowId window) {
  Impl& m = *impl_;
  const Impl::Native& n = m.NativeOf(window);
  // Focusing a window that is not mapped is an error in X: wait until it is shown.
  if (!m.stack.Get(window).visible) {
    // Only one window can be waiting: activating another hidden window replaces it.
    m.pendingFocus = window;
    return;
  }
  m.Focus(n);
}

Bitmap X11Backend::CaptureScreen(const TRect& area) {
  Impl& m = *impl_;
  if (area.IsEmpty()) return Bitmap();
  Bitmap result(area.Width(), area.Height());
  const TRect onScreen = area.Intersect({0, 0, m.screenSize.cx, m.screenSize.cy});
  m.screenReader->Read(onScreen, result, {onScreen.Left - area.Left, onScreen.Top - area.Top});
  return result;
}

std::optional<Bitmap> X11Backend::CaptureBelow(BackendWindowId window, const TRect& area) {
  Impl& m = *impl_;
  const Impl::Native& n = m.NativeOf(window);
  if (area.IsEmpty()) return Bitmap();
  return m.behind->Capture(n.window, area, m.screenSize);
}

TSize X11Backend::ScreenSize() const { return impl_->screenSize; }

bool X11Backend::OnScreen(BackendWindowId window) const {
  return impl_->stack.Get(window).visible && impl_->NativeOf(window).exposed;
}

int X11Backend::LogicalDpi() const { return impl_->logicalDpi; }

std::vector<BackendEvent> X11Backend::WaitEvents(std::uint32_t timeoutMs) {
  Impl& m = *impl_;
  m.PumpUntil([&m] { return !m.pending.empty(); }, timeoutMs);
  // Hands over the whole batch and leaves the queue empty for later events. After a timeout with
  // no events the result is empty.
  return std::exchange(m.pending, {});
}

void X11Backend::SetClipboardText(const std::string& utf8) {
  impl_->clipboard->SetText(utf8, XCB_CURRENT_TIME);
}

std::optional<std::string> X11Backend::ClipboardText() {
  Impl& m = *impl_;
  // Another client may have taken the selection without our having read its notice yet: the
  // server's word decides.
  if (m.clipboard->OwnedNow()) return m.clipboard->OwnText();
  m.clipboard->RequestText(XCB_CURRENT_TIME);
  // Other events that come meanwhile wait in the queue for the next WaitEvents.
  m.PumpUntil([&m] { return m.clipboard->RequestDone(); }, kClipboardWaitMs);
  // Holds nothing when the owner refused, sent something other than plain 8-bit data, or did not
  // answer within kClipboardWaitMs.
  return m.clipboard->TakeReceived();
}

void X11Backend::Beep(unsigned) {
  // The 0 is relative to the keyboard's base bell volume, so it means normal loudness and not
  // silence.
  xcb_bell(impl_->c, 0);
  xcb_flush(impl_->c);
}

bool X11Backend::OpenURL(const std::string& target) { return StartOpener(target); }

void X11Backend::SetCursor(BackendWindowId window, const CursorImage& cursor) {
  Impl& m = *impl_;
  const Impl::Native& n = m.NativeOf(window);
  xcb_cursor_t id = CreateX11Cursor(m.c, m.screen->root, cursor);
  xcb_change_window_attributes(m.c, n.window, XCB_CW_CURSOR, &id);
  xcb_free_cursor(m.c, id);  // the window keeps it
  xcb_flush(m.c);
}

std::uint32_t X11Backend::NativeWindow(BackendWindowId window) const {
  return impl_->NativeOf(window).window;
}

void X11Backend::Sync() {
  // The server handles a client's requests in order, so a reply to this one shows that the earlier
  // ones are done. Which window has the focus does not matter.
  XcbPtr<xcb_get_input_focus_reply_t> reply(
      xcb_get_input_focus_reply(impl_->c, xcb_get_input_focus(impl_->c), nullptr));
  impl_->CheckConnection();
}

bool X11Backend::UsesSharedMemory() const { return impl_->presenter->UsesSharedMemory(); }
bool X11Backend::CapturesWithSharedMemory() const { return impl_->screenReader->UsesSharedMemory(); }
