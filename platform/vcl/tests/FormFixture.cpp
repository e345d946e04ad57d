#include "FormFixture.h"

#include "platform/core/ClassBuilder.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/WindowErrors.h"

const TClassInfo& TKeyProbe::StaticClass() {
  static const TClassInfo info = TClassBuilder<TKeyProbe>("TKeyProbe", TCustomControl::StaticClass())
      .Publish("Caption", "TabOrder", "TabStop")
      .Build();
  return info;
}

void TKeyProbe::KeyDown(WORD& key, TShiftState shift) {
  log.push_back("down " + std::to_string(key));
  TCustomControl::KeyDown(key, shift);
}

void TKeyProbe::KeyPress(char32_t& key) {
  log.push_back("char " + std::to_string(static_cast<unsigned>(key)));
  TCustomControl::KeyPress(key);
}

void FormTest::Pump() {
  MSG msg;
  for (int n = 0; n < 100000; ++n) {
    if (!PeekMessage(msg, nullptr, 0, 0, PM_REMOVE)) return;
    // A quit is taken off the queue and dropped, so the messages behind it still get delivered.
    if (msg.message == WM_QUIT) continue;
    // A message the form step has used must not be dispatched too, or the focused control would
    // get the key as well.
    if (!IsDialogMessage(msg)) {
      TranslateMessage(msg);
      DispatchMessage(msg);
    }
  }
  throw EWindowError("The message queue does not become idle");
}

void FormTest::Keys(std::initializer_list<int> keys) {
  for (int vk : keys) {
    ui_.KeyDown(vk);
    ui_.KeyUp(vk);
    Pump();
  }
}

void FormTest::Chord(std::initializer_list<int> keys) {
  for (int vk : keys) ui_.KeyDown(vk);
  for (auto it = std::rbegin(keys); it != std::rend(keys); ++it) ui_.KeyUp(*it);
  Pump();
}

TPoint FormTest::CloseBoxOf(TCustomForm& form) {
  const HWND h = form.Handle();
  const TRect window = WindowRect(h);
  const NonClientLayout layout = LayoutNonClient(static_cast<DWORD>(GetWindowLongPtr(h, GWL_STYLE)),
                                                 static_cast<DWORD>(GetWindowLongPtr(h, GWL_EXSTYLE)),
                                                 GetMenuBarHeight(h), {window.Width(), window.Height()});
  // The layout counts from the window's outer corner, so the window's screen position is added
  // below.
  const TPoint c = Centre(layout.closeButton);
  return {window.Left + c.X, window.Top + c.Y};
}
