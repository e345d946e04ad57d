#include <cstdlib>
#include <string>

#include "platform/backend/Backend.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/backend/X11Backend.h"

std::unique_ptr<Backend> CreateBackend(WithoutDisplay fallback) {
  const char* chosen = std::getenv("KELLIB_BACKEND");
  std::string name = chosen ? chosen : "";
  if (name.empty()) {
    const char* display = std::getenv("DISPLAY");
    if (display && *display)
      name = "x11";
    else if (fallback == WithoutDisplay::UseHeadless)
      name = "headless";
    else
      throw EBackendError("There is no display: DISPLAY is not set (KELLIB_BACKEND=headless runs "
                          "on an invisible screen)");
  }
  if (name == "headless") return std::make_unique<HeadlessBackend>();
  if (name == "x11") return std::make_unique<X11Backend>();
  throw EBackendError("Unknown backend \"" + name + "\" in KELLIB_BACKEND: use headless or x11");
}
