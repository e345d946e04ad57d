#include "platform/backend/X11InputMethod.h"

#include <xcb-imdkit/encoding.h>
#include <xcb-imdkit/imclient.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>

#include "platform/core/Utf8.h"

namespace {

// On the spot first: the control draws the pre-edit itself. Then over the spot and at the root,
// where the input method shows it in a window of its own.
constexpr std::uint32_t kStyles[] = {
    XCB_IM_PreeditCallbacks | XCB_IM_StatusNothing,
    XCB_IM_PreeditPosition | XCB_IM_StatusNothing,
    XCB_IM_PreeditNothing | XCB_IM_StatusNothing,
};

// PREEDIT_DRAW status bit: the draw carries no string (the changed part is deleted).
constexpr std::uint32_t kNoString = 1;
// PREEDIT_CARET directions the caret callback follows.
enum : std::uint32_t { kForwardChar = 0, kBackwardChar = 1, kAbsolutePosition = 10 };

std::u32string Decode(const std::string& utf8) {
  std::u32string out;
  for (std::size_t pos = 0; pos < utf8.size();) out += NextCodePoint(utf8, pos);
  return out;
}

std::string Encode(const std::u32string& text) {
  std::string out;
  for (char32_t c : text) AppendUtf8(out, c);
  return out;
}

}  // namespace

struct X11InputMethod::Callbacks {
  static X11InputMethod& Self(void* data) { return *static_cast<X11InputMethod*>(data); }

  static void Opened(xcb_xim_t*, void* data) {
    X11InputMethod& self = Self(data);
    self.open_ = true;
    for (auto& [window, context] : self.contexts_)
      if (context.input.enabled) self.CreateContext(window, context);
  }

  static void Created(xcb_xim_t*, xcb_xic_t ic, void* data) { Self(data).OnContextCreated(ic); }

  static void Forwarded(xcb_xim_t*, xcb_xic_t, xcb_key_press_event_t* event, void* data) {
    Self(data).listener_.OnKeyReturned(*event);
  }

  static void Committed(xcb_xim_t*, xcb_xic_t ic, uint32_t flag, char* text, uint32_t length,
                        uint32_t*, size_t, void* data) {
    X11InputMethod& self = Self(data);
    xcb_window_t window = 0;
    Context* context = self.ContextOf(ic, &window);
    if (!context || !(flag & XCB_XIM_LOOKUP_CHARS)) return;
    const std::string utf8 = self.ToUtf8(text, length);
    if (!utf8.empty()) self.listener_.OnCommit(window, utf8);
  }

  static void PreeditDraw(xcb_xim_t*, xcb_xic_t ic, xcb_im_preedit_draw_fr_t* frame, void* data) {
    X11InputMethod& self = Self(data);
    xcb_window_t window = 0;
    Context* context = self.ContextOf(ic, &window);
    if (!context) return;
    std::u32string& preedit = context->preedit;
    const std::size_t first = std::min<std::size_t>(frame->chg_first, preedit.size());
    const std::size_t length = std::min<std::size_t>(frame->chg_length, preedit.size() - first);
    const std::u32string added =
        frame->status & kNoString
            ? std::u32string()
            : Decode(self.ToUtf8(reinterpret_cast<const char*>(frame->preedit_string),
                                 frame->length_of_preedit_string));
    preedit.replace(first, length, added);
    context->caret = std::clamp(static_cast<int>(frame->caret), 0, static_cast<int>(preedit.size()));
    self.listener_.OnComposition(window, Encode(preedit), context->caret);
  }

  static void PreeditCaret(xcb_xim_t*, xcb_xic_t ic, xcb_im_preedit_caret_fr_t* frame, void* data) {
    X11InputMethod& self = Self(data);
    xcb_window_t window = 0;
    Context* context = self.ContextOf(ic, &window);
    if (!context) return;
    int caret = context->caret;
    switch (frame->direction) {
      case kForwardChar: ++caret; break;
      case kBackwardChar: --caret; break;
      case kAbsolutePosition: caret = static_cast<int>(frame->position); break;
      default: return;
    }
    context->caret = std::clamp(caret, 0, static_cast<int>(context->preedit.size()));
    self.listener_.OnComposition(window, Encode(context->preedit), context->caret);
  }

  static void PreeditDone(xcb_xim_t*, xcb_xic_t ic, void* data) {
    X11InputMethod& self = Self(data);
    xcb_window_t window = 0;
    if (Context* context = self.ContextOf(ic, &window)) self.EndComposition(window, *context);
  }

  // The library makes itself ready to connect again when the input method comes back.
  static void Disconnected(xcb_xim_t*, void* data) {
    X11InputMethod& self = Self(data);
    self.open_ = false;
    self.creating_.clear();
    for (auto& [window, context] : self.contexts_) {
      self.EndComposition(window, context);
      context.ic = 0;
      context.creating = false;
    }
  }
};

X11InputMethod::X11InputMethod(xcb_connection_t* connection, int screenNumber, const std::string& name,
                               X11InputMethodListener& listener)
    : listener_(listener) {
  static std::once_flag compoundText;
  std::call_once(compoundText, [] { xcb_compound_text_init(); });
  const std::string modifiers = "@im=" + name;
  im_ = xcb_xim_create(connection, screenNumber, modifiers.c_str());
  if (!im_) return;
  xcb_xim_set_use_utf8_string(im_, true);
  xcb_xim_im_callback callbacks{};
  callbacks.forward_event = &Callbacks::Forwarded;
  callbacks.commit_string = &Callbacks::Committed;
  callbacks.preedit_draw = &Callbacks::PreeditDraw;
  callbacks.preedit_caret = &Callbacks::PreeditCaret;
  callbacks.preedit_done = &Callbacks::PreeditDone;
  callbacks.disconnected = &Callbacks::Disconnected;
  xcb_xim_set_im_callback(im_, &callbacks, this);
  // False only means no input method runs yet: the library watches for one to start.
  xcb_xim_open(im_, &Callbacks::Opened, true, this);
}

X11InputMethod::~X11InputMethod() {
  if (!im_) return;
  xcb_xim_close(im_);
  xcb_xim_destroy(im_);
}

bool X11InputMethod::Filter(const xcb_generic_event_t& event) {
  return im_ && xcb_xim_filter_event(im_, const_cast<xcb_generic_event_t*>(&event));
}

bool X11InputMethod::TakesKeys(xcb_window_t window) const {
  auto it = contexts_.find(window);
  return open_ && it != contexts_.end() && it->second.ic != 0 && it->second.input.enabled;
}

void X11InputMethod::ForwardKey(const xcb_key_press_event_t& event) {
  auto it = contexts_.find(event.event);
  if (it == contexts_.end() || !it->second.ic) return;
  xcb_key_press_event_t copy = event;
  xcb_xim_forward_event(im_, it->second.ic, &copy);
}

void X11InputMethod::SetTextInput(xcb_window_t window, const TextInput& input) {
  Context& context = contexts_[window];
  const bool moved = context.input.caret != input.caret;
  context.input = input;
  if (!input.enabled) {
    // What was being composed is dropped, as the control stops taking it.
    if (context.ic && !context.preedit.empty()) xcb_xim_reset_ic(im_, context.ic, nullptr, nullptr);
    EndComposition(window, context);
  }
  if (input.enabled && open_ && !context.ic && !context.creating) CreateContext(window, context);
  UpdateFocus(context);
  if (moved && input.enabled) SendSpot(context);
}

void X11InputMethod::SetFocused(xcb_window_t window, bool focused) {
  auto it = contexts_.find(window);
  if (it == contexts_.end()) return;
  it->second.focused = focused;
  UpdateFocus(it->second);
}

void X11InputMethod::Forget(xcb_window_t window) {
  auto it = contexts_.find(window);
  if (it == contexts_.end()) return;
  if (it->second.ic && open_) xcb_xim_destroy_ic(im_, it->second.ic, nullptr, nullptr);
  contexts_.erase(it);
  // A context still being made for it is destroyed when it arrives.
  std::replace(creating_.begin(), creating_.end(), window, xcb_window_t{0});
}

void X11InputMethod::CreateContext(xcb_window_t window, Context& context) {
  std::uint32_t style = kStyles[context.style];
  const xcb_point_t spot{static_cast<std::int16_t>(context.input.caret.Left),
                         static_cast<std::int16_t>(context.input.caret.Bottom)};
  xcb_xim_nested_list preedit = xcb_xim_create_nested_list(im_, XCB_XIM_XNSpotLocation, &spot, nullptr);
  const bool asked = xcb_xim_create_ic(im_, &Callbacks::Created, this, XCB_XIM_XNInputStyle, &style,
                                       XCB_XIM_XNClientWindow, &window, XCB_XIM_XNFocusWindow, &window,
                                       XCB_XIM_XNPreeditAttributes, &preedit, nullptr);
  std::free(preedit.data);
  if (!asked) return;
  context.creating = true;
  creating_.push_back(window);
}

void X11InputMethod::OnContextCreated(std::uint16_t ic) {
  if (creating_.empty()) return;
  const xcb_window_t window = creating_.front();
  creating_.pop_front();
  auto it = contexts_.find(window);
  if (it == contexts_.end()) {
    if (ic) xcb_xim_destroy_ic(im_, ic, nullptr, nullptr);
    return;
  }
  Context& context = it->second;
  context.creating = false;
  if (!ic) {
    // The input method does not take this style: the next one, if any is left.
    if (++context.style < std::size(kStyles)) CreateContext(window, context);
    return;
  }
  context.ic = ic;
  UpdateFocus(context);
  SendSpot(context);
}

void X11InputMethod::UpdateFocus(Context& context) {
  if (!context.ic) return;
  if (context.input.enabled && context.focused) xcb_xim_set_ic_focus(im_, context.ic);
  else xcb_xim_unset_ic_focus(im_, context.ic);
}

void X11InputMethod::SendSpot(const Context& context) {
  if (!context.ic) return;
  const xcb_point_t spot{static_cast<std::int16_t>(context.input.caret.Left),
                         static_cast<std::int16_t>(context.input.caret.Bottom)};
  xcb_xim_nested_list preedit = xcb_xim_create_nested_list(im_, XCB_XIM_XNSpotLocation, &spot, nullptr);
  if (preedit.data)
    xcb_xim_set_ic_values(im_, context.ic, nullptr, nullptr, XCB_XIM_XNPreeditAttributes, &preedit, nullptr);
  std::free(preedit.data);
}

void X11InputMethod::EndComposition(xcb_window_t window, Context& context) {
  if (context.preedit.empty()) return;
  context.preedit.clear();
  context.caret = 0;
  listener_.OnComposition(window, {}, 0);
}

std::string X11InputMethod::ToUtf8(const char* text, std::size_t length) const {
  if (!text || length == 0) return {};
  if (xcb_xim_get_encoding(im_) == XCB_XIM_UTF8_STRING) {
    std::string utf8(text, length);
    return IsValidUtf8(utf8) ? utf8 : std::string();
  }
  std::size_t converted = 0;
  char* utf8 = xcb_compound_text_to_utf8(text, length, &converted);
  if (!utf8) return {};
  std::string out(utf8, converted);
  std::free(utf8);
  return out;
}

X11InputMethod::Context* X11InputMethod::ContextOf(std::uint16_t ic, xcb_window_t* window) {
  if (!ic) return nullptr;
  for (auto& [w, context] : contexts_)
    if (context.ic == ic) {
      if (window) *window = w;
      return &context;
    }
  return nullptr;
}
