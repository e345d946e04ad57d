#include "platform/backend/X11Keyboard.h"

#include <xkbcommon/xkbcommon-compose.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <array>
#include <cstdlib>
#include <utility>

#include "platform/backend/Backend.h"
#include "platform/backend/VirtualKeys.h"

namespace {
struct KeysymKey {
  xkb_keysym_t keysym;
  int virtualKey;
};
// Keysyms outside the contiguous ranges handled in KeysymToVirtualKey. Left and right Shift,
// Control and Alt share one code each. ISO_Left_Tab is what Shift+Tab produces, and the KP_
// movement entries are the keypad with Num Lock off.
constexpr std::array kNamedKeys{
    KeysymKey{XKB_KEY_BackSpace, VK_BACK},       KeysymKey{XKB_KEY_Tab, VK_TAB},
    KeysymKey{XKB_KEY_ISO_Left_Tab, VK_TAB},     KeysymKey{XKB_KEY_Clear, VK_CLEAR},
    KeysymKey{XKB_KEY_Return, VK_RETURN},        KeysymKey{XKB_KEY_KP_Enter, VK_RETURN},
    KeysymKey{XKB_KEY_Shift_L, VK_SHIFT},        KeysymKey{XKB_KEY_Shift_R, VK_SHIFT},
    KeysymKey{XKB_KEY_Control_L, VK_CONTROL},    KeysymKey{XKB_KEY_Control_R, VK_CONTROL},
    KeysymKey{XKB_KEY_Alt_L, VK_MENU},           KeysymKey{XKB_KEY_Alt_R, VK_MENU},
    KeysymKey{XKB_KEY_ISO_Level3_Shift, VK_MENU}, KeysymKey{XKB_KEY_Meta_L, VK_MENU},
    KeysymKey{XKB_KEY_Pause, VK_PAUSE},          KeysymKey{XKB_KEY_Caps_Lock, VK_CAPITAL},
    KeysymKey{XKB_KEY_Escape, VK_ESCAPE},        KeysymKey{XKB_KEY_space, VK_SPACE},
    KeysymKey{XKB_KEY_Prior, VK_PRIOR},          KeysymKey{XKB_KEY_Next, VK_NEXT},
    KeysymKey{XKB_KEY_End, VK_END},              KeysymKey{XKB_KEY_Home, VK_HOME},
    KeysymKey{XKB_KEY_Left, VK_LEFT},            KeysymKey{XKB_KEY_Up, VK_UP},
    KeysymKey{XKB_KEY_Right, VK_RIGHT},          KeysymKey{XKB_KEY_Down, VK_DOWN},
    KeysymKey{XKB_KEY_KP_Prior, VK_PRIOR},       KeysymKey{XKB_KEY_KP_Next, VK_NEXT},
    KeysymKey{XKB_KEY_KP_End, VK_END},           KeysymKey{XKB_KEY_KP_Home, VK_HOME},
    KeysymKey{XKB_KEY_KP_Left, VK_LEFT},         KeysymKey{XKB_KEY_KP_Up, VK_UP},
    KeysymKey{XKB_KEY_KP_Right, VK_RIGHT},       KeysymKey{XKB_KEY_KP_Down, VK_DOWN},
    KeysymKey{XKB_KEY_KP_Begin, VK_CLEAR},       KeysymKey{XKB_KEY_KP_Insert, VK_INSERT},
    KeysymKey{XKB_KEY_KP_Delete, VK_DELETE},     KeysymKey{XKB_KEY_Select, VK_SELECT},
    KeysymKey{XKB_KEY_Print, VK_SNAPSHOT},       KeysymKey{XKB_KEY_Execute, VK_EXECUTE},
    KeysymKey{XKB_KEY_Insert, VK_INSERT},        KeysymKey{XKB_KEY_Delete, VK_DELETE},
    KeysymKey{XKB_KEY_Help, VK_HELP},            KeysymKey{XKB_KEY_Super_L, VK_LWIN},
    KeysymKey{XKB_KEY_Super_R, VK_RWIN},         KeysymKey{XKB_KEY_Menu, VK_APPS},
    KeysymKey{XKB_KEY_KP_Multiply, VK_MULTIPLY}, KeysymKey{XKB_KEY_KP_Add, VK_ADD},
    KeysymKey{XKB_KEY_KP_Separator, VK_SEPARATOR}, KeysymKey{XKB_KEY_KP_Subtract, VK_SUBTRACT},
    KeysymKey{XKB_KEY_KP_Decimal, VK_DECIMAL},   KeysymKey{XKB_KEY_KP_Divide, VK_DIVIDE},
    KeysymKey{XKB_KEY_Num_Lock, VK_NUMLOCK},     KeysymKey{XKB_KEY_Scroll_Lock, VK_SCROLL},
    KeysymKey{XKB_KEY_semicolon, VK_OEM_1},      KeysymKey{XKB_KEY_equal, VK_OEM_PLUS},
    KeysymKey{XKB_KEY_comma, VK_OEM_COMMA},      KeysymKey{XKB_KEY_minus, VK_OEM_MINUS},
    KeysymKey{XKB_KEY_period, VK_OEM_PERIOD},    KeysymKey{XKB_KEY_slash, VK_OEM_2},
    KeysymKey{XKB_KEY_grave, VK_OEM_3},          KeysymKey{XKB_KEY_bracketleft, VK_OEM_4},
    KeysymKey{XKB_KEY_backslash, VK_OEM_5},      KeysymKey{XKB_KEY_bracketright, VK_OEM_6},
    KeysymKey{XKB_KEY_apostrophe, VK_OEM_7},     KeysymKey{XKB_KEY_less, VK_OEM_102},
};

// The keypad's digits, operators and movement keysyms lie between these two values; KP_Equal lies
// above them and is treated as an ordinary key.
bool IsKeypadKeysym(xkb_keysym_t sym) { return sym >= XKB_KEY_KP_Space && sym <= XKB_KEY_KP_9; }

// The core protocol's modifier bits are the keyboard's real modifiers, in xkbcommon's order.
constexpr std::uint16_t kRealModifiers = 0xFF;

// The locale that decides what text means: LC_ALL, else LC_CTYPE, else LANG, else "C".
std::string ComposeLocale() {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"})
    if (const char* value = std::getenv(name); value && *value) return value;
  return "C";
}

// The locale's table, else the one every UTF-8 locale without its own uses, else the C one.
// A locale without a table of its own is common and no fault: xkbcommon is not let to report it.
xkb_compose_table* NewComposeTable(xkb_context* context) {
  const xkb_log_level level = xkb_context_get_log_level(context);
  xkb_context_set_log_level(context, XKB_LOG_LEVEL_CRITICAL);
  xkb_compose_table* table = nullptr;
  for (const std::string& locale : {ComposeLocale(), std::string("en_US.UTF-8"), std::string("C")}) {
    table = xkb_compose_table_new_from_locale(context, locale.c_str(), XKB_COMPOSE_COMPILE_NO_FLAGS);
    if (table) break;
  }
  xkb_context_set_log_level(context, level);
  return table;
}

std::string TextOfKey(xkb_state* state, xcb_keycode_t keycode) {
  char text[64];
  const int length = xkb_state_key_get_utf8(state, keycode, text, sizeof text);
  // Delete "types" DEL in xkb's tables; on this platform it types nothing.
  if (length <= 0 || length >= static_cast<int>(sizeof text) || (length == 1 && text[0] == 0x7F))
    return {};
  return std::string(text, static_cast<std::size_t>(length));
}
}  // namespace

int KeysymToVirtualKey(std::uint32_t sym) {
  // Both letter cases give the same key: c and C are each VK_A + 2.
  if (sym >= XKB_KEY_a && sym <= XKB_KEY_z) return VK_A + static_cast<int>(sym - XKB_KEY_a);
  if (sym >= XKB_KEY_A && sym <= XKB_KEY_Z) return VK_A + static_cast<int>(sym - XKB_KEY_A);
  if (sym >= XKB_KEY_0 && sym <= XKB_KEY_9) return VK_0 + static_cast<int>(sym - XKB_KEY_0);
  if (sym >= XKB_KEY_KP_0 && sym <= XKB_KEY_KP_9)
    return VK_NUMPAD0 + static_cast<int>(sym - XKB_KEY_KP_0);
  if (sym >= XKB_KEY_F1 && sym <= XKB_KEY_F24) return VK_F1 + static_cast<int>(sym - XKB_KEY_F1);
  for (const KeysymKey& k : kNamedKeys)
    if (k.keysym == sym) return k.virtualKey;
  return 0;
}

X11Keyboard::X11Keyboard(xcb_connection_t* connection) : connection_(connection) {
  if (!xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION,
                                   XKB_X11_MIN_MINOR_XKB_VERSION,
                                   XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr,
                                   nullptr, nullptr))
    throw EBackendError("The X server has no usable keyboard extension");
  deviceId_ = xkb_x11_get_core_keyboard_device_id(connection);
  context_ = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  if (deviceId_ < 0 || !context_) {
    xkb_context_unref(context_);
    throw EBackendError("The X server's core keyboard cannot be read");
  }
  try {
    Reload();
  } catch (...) {
    xkb_context_unref(context_);
    throw;
  }
  composeTable_ = NewComposeTable(context_);
  if (composeTable_) compose_ = xkb_compose_state_new(composeTable_, XKB_COMPOSE_STATE_NO_FLAGS);
}

X11Keyboard::~X11Keyboard() {
  xkb_compose_state_unref(compose_);
  xkb_compose_table_unref(composeTable_);
  xkb_state_unref(state_);
  xkb_keymap_unref(keymap_);
  xkb_context_unref(context_);
}

void X11Keyboard::Reload() {
  xkb_keymap* keymap = xkb_x11_keymap_new_from_device(context_, connection_, deviceId_,
                                                      XKB_KEYMAP_COMPILE_NO_FLAGS);
  // Both new objects are complete before the old ones are touched, so a failed reload throws with
  // the previous keymap still in use.
  xkb_state* state = keymap ? xkb_x11_state_new_from_device(keymap, connection_, deviceId_) : nullptr;
  if (!state) {
    xkb_keymap_unref(keymap);
    throw EBackendError("The X server's keymap cannot be read");
  }
  xkb_state_unref(std::exchange(state_, state));
  xkb_keymap_unref(std::exchange(keymap_, keymap));
}

void X11Keyboard::ResetCompose() {
  if (compose_) xkb_compose_state_reset(compose_);
}

X11Keyboard::Key X11Keyboard::Decode(xcb_keycode_t keycode, std::uint16_t state, bool press) {
  const xkb_layout_index_t group = (state >> 13) & 3;
  xkb_state_update_mask(state_, state & kRealModifiers, 0, 0, 0, 0, group);
  const xkb_keysym_t typed = xkb_state_key_get_one_sym(state_, keycode);

  // Virtual keys name the key, not the shifted character: take the unshifted keysym, except on
  // the keypad, where Num Lock decides between digits and movement keys.
  xkb_keysym_t sym = typed;
  if (!IsKeypadKeysym(sym)) {
    const xkb_keysym_t* syms = nullptr;
    xkb_layout_index_t layout = xkb_state_key_get_layout(state_, keycode);
    if (xkb_keymap_key_get_syms_by_level(keymap_, keycode, layout, 0, &syms) >= 1 &&
        KeysymToVirtualKey(syms[0]) != 0)
      sym = syms[0];
  }

  Key key;
  key.virtualKey = KeysymToVirtualKey(sym);
  if (!press) return key;
  // Modifier keys leave a sequence as it is; the compose state ignores them.
  if (!compose_ || xkb_compose_state_feed(compose_, typed) == XKB_COMPOSE_FEED_IGNORED) {
    key.text = TextOfKey(state_, keycode);
    return key;
  }
  switch (xkb_compose_state_get_status(compose_)) {
    case XKB_COMPOSE_NOTHING: key.text = TextOfKey(state_, keycode); break;
    case XKB_COMPOSE_COMPOSING: break;
    case XKB_COMPOSE_COMPOSED: {
      char text[64];
      const int length = xkb_compose_state_get_utf8(compose_, text, sizeof text);
      if (length > 0 && length < static_cast<int>(sizeof text))
        key.text.assign(text, static_cast<std::size_t>(length));
      xkb_compose_state_reset(compose_);
      break;
    }
    // A key that ends no sequence of the table is swallowed with the sequence, as desktops do.
    case XKB_COMPOSE_CANCELLED: xkb_compose_state_reset(compose_); break;
  }
  return key;
}
