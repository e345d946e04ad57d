#pragma once
// A second X client for the tests: it looks at our windows from outside, injects input through
// XTEST and takes part in selection transfers, as another program on the desktop would.

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/XcbHandles.h"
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
  // A property of 32-bit values (atoms, windows, cardinals); empty when there is none.
  std::vector<std::uint32_t> Values(xcb_window_t window, const std::string& property);
  TRect Geometry(xcb_window_t window);  // in root coordinates
  bool OverrideRedirect(xcb_window_t window);
  // The root's children, bottom first.
  std::vector<std::uint32_t> Children();
  xcb_window_t InputFocus();

  // Client messages as window managers, task bars and pagers send them: to the root (asking
  // the window manager) or to the window itself. They are delivered when these return.
  void SendToRoot(xcb_window_t window, const std::string& type, std::array<std::uint32_t, 5> data);
  void SendTo(xcb_window_t window, const std::string& type, std::array<std::uint32_t, 5> data);
  // From now on messages sent to the root come to this client too.
  void ListenToRoot();
  // The next client message of the type sent to the root, within the time (after ListenToRoot).
  std::optional<xcb_client_message_event_t> WaitForRootMessage(const std::string& type, int timeoutMs);
  void DestroyWindow(xcb_window_t window);
  // Moves and sizes another program's window as a plain request (root coordinates).
  void Configure(xcb_window_t window, const TRect& bounds);
  // A panel along the bottom of the screen that keeps `height` pixels for itself.
  xcb_window_t CreatePanel(TSize screen, int height);

  // Returns once the window manager (if one runs) has handled every request sent before: it
  // answers a frame-extents request in order with the rest. False when it gave no answer in time.
  bool WaitForWindowManager(int timeoutMs = 5000);

  // Adds a RandR 1.5 monitor (or changes the one of that name), as `xrandr --setmonitor` does; a
  // monitor given the server's first output takes the place of the output's own one.
  void SetMonitor(const std::string& name, const TRect& bounds, bool primary, bool onFirstOutput);
  // Makes the server's first output the primary one, which the server announces to the clients
  // that follow its screens (a monitor change alone goes unannounced).
  void MakeFirstOutputPrimary();

  // XTEST input; Sync waits until the server has handled it.
  void MovePointer(TPoint screen);
  void Button(int button, bool down);
  void Key(std::uint32_t keysym, bool down);
  // Puts each keysym that no key has yet on an unused key of the server's keyboard, through
  // the core protocol, as a person's keyboard settings would (a compose key, dead keys).
  void AddKeys(const std::vector<std::uint32_t>& keysyms);
  void Sync();
  // Whether another client holds the pointer (a window manager dragging a window).
  bool PointerHeldByAnother();

  // A window of this client, for receiving selections.
  xcb_window_t CreateWindow();
  // Asks the owner of the selection for it as `target`, calling pump while waiting so that an
  // owner in this process can answer. None when the owner refused; std::runtime_error when no
  // answer came in time.
  std::optional<Property> ConvertSelection(const char* selection, const char* target,
                                           const std::function<void()>& pump, int timeoutMs);

private:
  // The core protocol's table: perKey keysyms for each key from `first` on.
  struct KeyMapping {
    xcb_keycode_t first;
    std::uint8_t perKey;
    std::vector<xcb_keysym_t> keysyms;
    std::optional<xcb_keycode_t> KeyOf(std::uint32_t keysym) const;
  };
  KeyMapping ReadKeyMapping();
  xcb_keycode_t KeycodeOf(std::uint32_t keysym);

  std::uint32_t FirstOutput();
  xcb_client_message_event_t Message(xcb_window_t window, const std::string& type,
                                     std::array<std::uint32_t, 5> data);
  // The next event the test asked for, within the time.
  XcbPtr<xcb_generic_event_t> NextEvent(int timeoutMs);

  xcb_connection_t* c_;
  xcb_window_t root_ = 0;
};
