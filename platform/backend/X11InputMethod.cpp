#include "platform/backend/X11InputMethod.h"

#include <xcb-imdkit/encoding.h>
#include <xcb-imdkit/imclient.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <utility>

#include "platform/core/Utf8.h"

namespace {

// On the spot first: the control draws the pre-edit itself. Then over the spot and at the root,
// where the input method shows it in a window of its own.
constexpr std::uint32_t kStyles[] = {
    XCB_IM_PreeditCallbacks | XCB_IM_StatusNothing,
    XCB_IM_PreeditPosition | XCB_IM_StatusNothing,
    XCB_IM_PreeditNothing | XCB_IM_StatusNothing,
};

// An input method that never answers a request is not waited for longer, so that keys go on.
constexpr std::chrono::seconds kAnswerTimeout{2};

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
      if (context.input.enabled) {
        context.creating = true;
        self.Run({Operation::Create, window});
      }
  }

  static void Created(xcb_xim_t*, xcb_xic_t ic, void* data) { Self(data).OnContextCreated(ic); }
  static void ValuesSet(xcb_xim_t*, xcb_xic_t, void* data) { Self(data).Answered(); }
  static void Destroyed(xcb_xim_t*, xcb_xic_t, void* data) { Self(data).Answered(); }
  static void WasReset(xcb_xim_t*, xcb_xic_t, xcb_im_reset_ic_reply_fr_t*, void* data) { Self(data).Answered(); }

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
    self.waiting_.clear();
    self.asked_.reset();
    for (auto& [window, context] : self.contexts_) {
      self.EndComposition(window, context);
      context.ic = 0;
      context.creating = false;
      context.icFocused = false;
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
  if (!im_) return false;
  if (asked_ && std::chrono::steady_clock::now() - askedAt_ > kAnswerTimeout) Answered();
  return xcb_xim_filter_event(im_, const_cast<xcb_generic_event_t*>(&event));
}

bool X11InputMethod::TakesKeys(xcb_window_t window) const {
  auto it = contexts_.find(window);
  return open_ && it != contexts_.end() && it->second.ic != 0 && it->second.input.enabled;
}

void X11InputMethod::ForwardKey(const xcb_key_press_event_t& event) {
  auto it = contexts_.find(event.event);
  if (it == contexts_.end() || !it->second.ic) return;
  Operation forward{Operation::Forward, event.event, it->second.ic};
  forward.key = event;
  Run(forward);
}

void X11InputMethod::SetTextInput(xcb_window_t window, const TextInput& input) {
  Context& context = contexts_[window];
  const bool moved = context.input.caret != input.caret;
  context.input = input;
  if (!input.enabled && !context.preedit.empty()) {
    // What was being composed is dropped, as the control stops taking it.
    if (context.ic) Run({Operation::Reset, window, context.ic});
    EndComposition(window, context);
  }
  if (input.enabled && open_ && !context.ic && !context.creating) {
    context.creating = true;
    Run({Operation::Create, window});
  }
  UpdateFocus(context);
  if (moved && input.enabled && context.ic) Run({Operation::Spot, window, context.ic});
}

// The focus may come before the window asks for the input method: it is kept for then.
void X11InputMethod::SetFocused(xcb_window_t window, bool focused) {
  Context& context = contexts_[window];
  context.focused = focused;
  UpdateFocus(context);
}

void X11InputMethod::Forget(xcb_window_t window) {
  auto it = contexts_.find(window);
  if (it == contexts_.end()) return;
  if (it->second.ic && open_) Run({Operation::Destroy, window, it->second.ic});
  contexts_.erase(it);
}

void X11InputMethod::Run(const Operation& operation) {
  // A spot already waiting to go is sent with the caret as it is by then.
  if (operation.kind == Operation::Spot)
    for (const Operation& w : waiting_)
      if (w.kind == Operation::Spot && w.window == operation.window) return;
  waiting_.push_back(operation);
  RunWaiting();
}

void X11InputMethod::RunWaiting() {
  while (!asked_ && !waiting_.empty()) {
    const Operation next = waiting_.front();
    waiting_.pop_front();
    if (Send(next)) {
      asked_ = next;
      askedAt_ = std::chrono::steady_clock::now();
    }
  }
}

bool X11InputMethod::Send(const Operation& operation) {
  if (!open_) return false;
  auto it = contexts_.find(operation.window);
  Context* context = it == contexts_.end() ? nullptr : &it->second;
  switch (operation.kind) {
    case Operation::Forward: {
      xcb_key_press_event_t key = operation.key;
      xcb_xim_forward_event(im_, operation.ic, &key);
      return false;
    }
    case Operation::Create: {
      if (!context) return false;
      std::uint32_t style = kStyles[context->style];
      xcb_window_t window = operation.window;
      const xcb_point_t spot{static_cast<std::int16_t>(context->input.caret.Left),
                             static_cast<std::int16_t>(context->input.caret.Bottom)};
      xcb_xim_nested_list preedit = xcb_xim_create_nested_list(im_, XCB_XIM_XNSpotLocation, &spot, nullptr);
      const bool asked = xcb_xim_create_ic(im_, &Callbacks::Created, this, XCB_XIM_XNInputStyle, &style,
                                           XCB_XIM_XNClientWindow, &window, XCB_XIM_XNFocusWindow, &window,
                                           XCB_XIM_XNPreeditAttributes, &preedit, nullptr);
      std::free(preedit.data);
      if (!asked) context->creating = false;
      return asked;
    }
    case Operation::Spot: {
      if (!context || context->ic != operation.ic) return false;
      const xcb_point_t spot{static_cast<std::int16_t>(context->input.caret.Left),
                             static_cast<std::int16_t>(context->input.caret.Bottom)};
      xcb_xim_nested_list preedit = xcb_xim_create_nested_list(im_, XCB_XIM_XNSpotLocation, &spot, nullptr);
      const bool asked = preedit.data && xcb_xim_set_ic_values(im_, operation.ic, &Callbacks::ValuesSet, this,
                                                               XCB_XIM_XNPreeditAttributes, &preedit, nullptr);
      std::free(preedit.data);
      return asked;
    }
    case Operation::Reset: return xcb_xim_reset_ic(im_, operation.ic, &Callbacks::WasReset, this);
    case Operation::Destroy: return xcb_xim_destroy_ic(im_, operation.ic, &Callbacks::Destroyed, this);
  }
  return false;
}

void X11InputMethod::Answered() {
  asked_.reset();
  RunWaiting();
}

void X11InputMethod::OnContextCreated(std::uint16_t ic) {
  const std::optional<Operation> asked = std::exchange(asked_, std::nullopt);
  auto it = asked ? contexts_.find(asked->window) : contexts_.end();
  if (it == contexts_.end()) {
    // Its window is gone meanwhile.
    if (ic) waiting_.push_back({Operation::Destroy, 0, ic});
  } else if (Context& context = it->second; !ic) {
    // The input method does not take this style: the next one, if any is left.
    context.creating = ++context.style < std::size(kStyles);
    if (context.creating) waiting_.push_front({Operation::Create, asked->window});
  } else {
    context.creating = false;
    context.ic = ic;
    UpdateFocus(context);
    waiting_.push_back({Operation::Spot, asked->window, ic});
  }
  RunWaiting();
}

void X11InputMethod::UpdateFocus(Context& context) {
  const bool focus = context.ic && context.input.enabled && context.focused;
  if (!context.ic || focus == context.icFocused) return;
  context.icFocused = focus;
  if (focus) xcb_xim_set_ic_focus(im_, context.ic);
  else xcb_xim_unset_ic_focus(im_, context.ic);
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
