#pragma once
// The X keyboard read through xkbcommon: key codes to virtual keys and typed text, in the
// keyboard layout the server has, with dead keys and compose sequences from the compose table
// of the user's locale.

#include <xcb/xcb.h>

#include <cstdint>
#include <string>

struct xkb_compose_state;
struct xkb_compose_table;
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
  // The key as pressed or released with the modifier state of a core key event. A press that
  // starts or continues a compose sequence types nothing; the one that ends it types the
  // composed text.
  Key Decode(xcb_keycode_t keycode, std::uint16_t state, bool press);
  // Forgets a compose sequence begun, as when the focus leaves.
  void ResetCompose();
  // Reads the keymap again after the server's keyboard changed.
  void Reload();

private:
  xcb_connection_t* connection_;
  std::int32_t deviceId_ = -1;
  xkb_context* context_ = nullptr;
  xkb_keymap* keymap_ = nullptr;
  xkb_state* state_ = nullptr;
  // None when no compose table could be read: keys then type what the layout gives.
  xkb_compose_table* composeTable_ = nullptr;
  xkb_compose_state* compose_ = nullptr;
};
