#include "kellib/foundation/KelVCL.h"

#include "platform/core/Clock.h"
#include "platform/vcl/forms/Application.h"

// Each pass is the application's: it handles every message waiting, and a WM_QUIT it meets
// ends the pass and stays pending for the loop that owns the program.
void Delay(std::uint32_t milliseconds) {
  const std::uint32_t start = GetTickCount();
  for (;;) {
    Application->ProcessMessages();
    const std::uint32_t now = GetTickCount();
    if (now < start || TicksBetween(start, now) >= milliseconds) return;
  }
}
