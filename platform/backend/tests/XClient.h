#pragma once
// A second X client for the tests: it looks at our windows from outside, injects input through
// XTEST and takes part in selection transfers, as another program on the desktop would.

#include <xcb/xcb.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"

class XClient {
public:
  explicit XClient(const std::string& display);
  ~XClient();
  XClient(const XClient&) = delete;
  XClient& operator=(const XClient&) = delete;

  xcb_connection_t* Connection() const { return c_; }
  xcb_window_t Root() const { return root_; }
  xcb_atom_t Atom(const std::string& name);

  // A property of a window as bytes, with its type.
  struct Property {
    xcb_atom_t type = 0;
    std::string bytes;
  };
  std::optional<Property> ReadProperty(xcb_window_t window, xcb_atom_t property);
  TRect Geometry(xcb_window_t window);  // in root coordinates

  // XTEST input; Sync waits until the server has handled it.
  void MovePointer(TPoint screen);
  void Button(int button, bool down);
  void Key(std::uint32_t keysym, bool down);
  void Sync();

  // A window of this client, for receiving selections.
  xcb_window_t CreateWindow();
  // Asks the owner of the selection for it as `target`, calling pump while waiting so that an
  // owner in this process can answer. None when the owner refused; std::runtime_error when no
  // answer came in time.
  std::optional<Property> ConvertSelection(const char* selection, const char* target,
                                           const std::function<void()>& pump, int timeoutMs);

private:
  xcb_keycode_t KeycodeOf(std::uint32_t keysym);

  xcb_connection_t* c_;
  xcb_window_t root_ = 0;
};
