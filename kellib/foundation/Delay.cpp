#include "kellib/foundation/KelVCL.h"

#include "platform/core/Clock.h"
#include "platform/user/MessageQueue.h"

namespace {

// One pass over the queue until it is empty. A WM_QUIT is put back for the loop that owns the
// program and ends the pass, since nothing after it may be taken before the loop sees it.
void ProcessPendingMessages() {
  MSG msg;
  while (PeekMessage(msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    TranslateMessage(msg);
    DispatchMessage(msg);
  }
}

}  // namespace

void Delay(std::uint32_t milliseconds) {
  const std::uint32_t start = GetTickCount();
  for (;;) {
    ProcessPendingMessages();
    const std::uint32_t now = GetTickCount();
    if (now < start || TicksBetween(start, now) >= milliseconds) return;
  }
}
