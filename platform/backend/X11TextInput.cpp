// Text from the desktop's input methods: which one a window uses, its keys handed to it, and
// what it composes and commits turned into backend events.
#include <cstdlib>
#include <string_view>
#include <utility>

#include "platform/backend/X11BackendImpl.h"
#include "platform/core/Clock.h"

namespace {

// The input method XMODIFIERS names ("@im=NAME", among other modifiers); none for "none".
std::string ModifiersInputMethod() {
  const char* modifiers = std::getenv("XMODIFIERS");
  if (!modifiers) return {};
  const std::string_view text = modifiers;
  constexpr std::string_view key = "@im=";
  const std::size_t at = text.find(key);
  if (at == std::string_view::npos) return {};
  const std::size_t start = at + key.size();
  const std::string name(text.substr(start, text.find('@', start) - start));
  return name == "none" ? std::string() : name;
}

}  // namespace

void X11Backend::Impl::StartDesktopInputMethod() {
  desktopInputMethod = ModifiersInputMethod();
  InputMethodNamed(desktopInputMethod);
}

X11InputMethod* X11Backend::Impl::InputMethodNamed(const std::string& name) {
  if (name.empty()) return nullptr;
  std::unique_ptr<X11InputMethod>& method = inputMethods[name];
  if (!method) method = std::make_unique<X11InputMethod>(c, screenNumber, name, *this);
  return method.get();
}

X11InputMethod* X11Backend::Impl::InputMethodOf(xcb_window_t window) {
  const BackendWindowId id = IdOf(window);
  if (!id) return nullptr;
  auto it = inputMethods.find(natives.at(id).inputMethod);
  return it == inputMethods.end() ? nullptr : it->second.get();
}

void X11Backend::Impl::ApplyTextInput(Native& n, const TextInput& input) {
  n.textInput = input;
  const std::string name = input.methodName.empty() ? desktopInputMethod : input.methodName;
  if (name != n.inputMethod) {
    if (X11InputMethod* before = InputMethodNamed(n.inputMethod)) before->SetTextInput(n.window, TextInput{});
    n.inputMethod = name;
    if (X11InputMethod* method = InputMethodNamed(name)) method->SetFocused(n.window, n.focused);
  }
  if (X11InputMethod* method = InputMethodNamed(name)) method->SetTextInput(n.window, input);
}

void X11Backend::Impl::RemakeTextInput(Native& n, xcb_window_t old) {
  n.focused = false;
  if (X11InputMethod* method = InputMethodNamed(n.inputMethod)) {
    method->Forget(old);
    method->SetTextInput(n.window, n.textInput);
  }
}

bool X11Backend::Impl::FilterInputMethods(const xcb_generic_event_t& event) {
  bool taken = false;
  // Each sees every event: a new input method on the desktop concerns all of them.
  for (auto& [name, method] : inputMethods) taken = method->Filter(event) || taken;
  return taken;
}

void X11Backend::Impl::OnKeyReturned(const xcb_key_press_event_t& event) { OnKey(event); }

void X11Backend::Impl::OnComposition(xcb_window_t window, const std::string& utf8, int caret) {
  BackendEvent e = NewEvent(BackendEventKind::Composition, IdOf(window), {}, 0);
  e.text = utf8;
  e.compositionCaret = caret;
  pending.push_back(std::move(e));
}

void X11Backend::Impl::OnCommit(xcb_window_t window, const std::string& utf8) {
  BackendEvent e = NewEvent(BackendEventKind::Commit, IdOf(window), {}, 0);
  e.text = utf8;
  pending.push_back(std::move(e));
}

void X11Backend::SetTextInput(BackendWindowId window, const TextInput& input) {
  Impl& m = *impl_;
  m.ApplyTextInput(m.NativeOf(window), input);
  xcb_flush(m.c);
}
