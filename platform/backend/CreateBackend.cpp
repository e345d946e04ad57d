/*
 * Chooses the display backend from the environment and gives the caller sole ownership of it; an
 * unrecognised name raises.
 */
#include <cstdlib>
#include <string>

#include "platform/backend/Backend.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/backend/X11Backend.h"

std::unique_ptr<Backend> CreateBackend() {
  const char* chosen = std::getenv("KELLIB_BACKEND");
  std::string name = chosen ? chosen : "";
  // A variable that is set but empty counts as unset, here and for DISPLAY.
  if (name.empty()) {
    const char* display = std::getenv("DISPLAY");
    name = display && *display ? "x11" : "headless";
  }
  if (name == "headless") return std::make_unique<HeadlessBackend>();
  if (name == "x11") return std::make_unique<X11Backend>();
  throw EBackendError("Unknown backend \"" + name + "\" in KELLIB_BACKEND: use headless or x11");
}
