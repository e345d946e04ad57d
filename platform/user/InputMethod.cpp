#include "platform/user/InputMethod.h"

#include <utility>

#include "platform/core/Utf8.h"
#include "platform/user/Activation.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Window.h"
#include "platform/user/WindowManager.h"

namespace {

WindowManager& Wm() { return TheWindowManager(); }

void Post(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, const BackendEvent& e) {
  Wm().posted.push_back(MSG{hwnd, msg, wParam, lParam, e.time, e.screen});
}

void EndComposition() {
  auto& composition = Wm().composition;
  const HWND window = std::exchange(composition.window, nullptr);
  composition.text.clear();
  composition.caret = 0;
  if (IsWindow(window)) PostMessage(window, WM_IME_ENDCOMPOSITION, 0, 0);
}

// What the focus window wants of the input method, with its caret in its top-level's
// coordinates.
TextInput WantedTextInput(const WindowRecord& focus, const WindowRecord& top) {
  WindowManager& wm = Wm();
  TextInput input;
  input.enabled = focus.imeEnabled;
  input.methodName = focus.imeName;
  const TPoint client = wm.ClientScreenOrigin(focus);
  const TPoint window = wm.WindowScreenOrigin(top);
  input.caret = focus.imeCaret.Offset(client.X - window.X, client.Y - window.Y);
  return input;
}

// Applies a change to the focus window's wishes, then tells the display.
template <typename Change>
void ChangeWindow(HWND hwnd, Change change) {
  WindowRecord* w = Wm().Find(hwnd);
  if (!w) return;
  change(*w);
  if (hwnd == Wm().focus) SyncTextInput();
}

}  // namespace

CompositionString GetCompositionString(HWND hwnd) {
  const auto& composition = Wm().composition;
  if (!hwnd || hwnd != composition.window) return {};
  return {composition.text, composition.caret};
}

void SetImeEnabled(HWND hwnd, bool enabled) {
  ChangeWindow(hwnd, [&](WindowRecord& w) { w.imeEnabled = enabled; });
}

bool ImeEnabled(HWND hwnd) {
  const WindowRecord* w = Wm().Find(hwnd);
  return w && w->imeEnabled;
}

void SetImeName(HWND hwnd, const std::string& name) {
  ChangeWindow(hwnd, [&](WindowRecord& w) { w.imeName = name; });
}

void SetImeCaret(HWND hwnd, const TRect& caret) {
  ChangeWindow(hwnd, [&](WindowRecord& w) { w.imeCaret = caret; });
}

void SyncTextInput() {
  WindowManager& wm = Wm();
  const WindowRecord* focus = wm.Find(wm.focus);
  if (wm.composition.window && (!focus || wm.composition.window != wm.focus)) EndComposition();
  if (!wm.backend) return;
  const HWND top = focus ? GetAncestor(wm.focus, GA_ROOT) : HWND();
  const WindowRecord* topRecord = wm.Find(top);
  TextInput wanted = focus && topRecord ? WantedTextInput(*focus, *topRecord) : TextInput{};
  // The top-level that had the focus before stops sending what it composes.
  if (wm.textInputTop != top) {
    if (const WindowRecord* before = wm.Find(wm.textInputTop); before && before->display)
      wm.backend->SetTextInput(before->display, TextInput{});
    wm.textInputTop = top;
    wm.textInput = TextInput{};
  }
  if (!topRecord || !topRecord->display || wanted == wm.textInput) return;
  wm.backend->SetTextInput(topRecord->display, wanted);
  wm.textInput = std::move(wanted);
}

void RouteComposition(const BackendEvent& e) {
  WindowManager& wm = Wm();
  const HWND target = wm.focus;
  if (e.text.empty() || !target || !AcceptsInput(target)) {
    if (wm.composition.window) EndComposition();
    return;
  }
  if (wm.composition.window != target) {
    if (wm.composition.window) EndComposition();
    wm.composition.window = target;
    Post(target, WM_IME_STARTCOMPOSITION, 0, 0, e);
  }
  wm.composition.text = e.text;
  wm.composition.caret = e.compositionCaret;
  Post(target, WM_IME_COMPOSITION, 0, GCS_COMPSTR | GCS_CURSORPOS, e);
}

void RouteCommit(const BackendEvent& e) {
  WindowManager& wm = Wm();
  // What is committed takes the pre-edit's place.
  if (wm.composition.window) EndComposition();
  const HWND target = wm.focus;
  if (!target || !AcceptsInput(target)) return;
  std::size_t pos = 0;
  while (pos < e.text.size()) {
    if (auto c = DecodeUtf8(e.text, pos)) Post(target, WM_IME_CHAR, *c, 1, e);
    else ++pos;
  }
}
