#pragma once
// The X keyboard read through xkbcommon: key codes to virtual keys and typed text, in the
// keyboard layout the server has.

#include <xcb/xcb.h>

#include <cstdint>
#include <string>

struct xkb_context;
struct xkb_keymap;
struct xkb_state;

// The virtual key of a keysym; 0 for a keysym that has none.
int KeysymToVirtualKey(std::uint32_t keysym);

class X11Keyboard {
public:
  // Raises EBackendError when the server has no usable keyboard extension.
  explicit X11Keyboard(xcb_connection_t* connection);
  ~X11Keyboard();
  X11Keyboard(const X11Keyboard&) = delete;
  X11Keyboard& operator=(const X11Keyboard&) = delete;

  struct Key {
    int virtualKey = 0;
    std::string text;  // UTF-8, empty when the key types nothing
  };
  // The key as pressed with the modifier state of a core key event.
  Key Decode(xcb_keycode_t keycode, std::uint16_t state);
  // Reads the keymap again after the server's keyboard changed.
  void Reload();

private:
  xcb_connection_t* connection_;
  std::int32_t deviceId_ = -1;
  xkb_context* context_ = nullptr;
  xkb_keymap* keymap_ = nullptr;
  xkb_state* state_ = nullptr;
};
