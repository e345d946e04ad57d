/*
 * Turns virtual key codes into what a US keyboard reports and types. A key press passes through in
 * order: GenericVirtualKey folds left and right modifiers into one code, ModifierOfKey gives the
 * bit that code holds down, and UsLayoutText finds the text under the modifiers then in force.
 */
#include "platform/backend/UsKeyboard.h"

#include <array>

#include "platform/backend/Backend.h"
#include "platform/backend/VirtualKeys.h"

int GenericVirtualKey(int virtualKey) {
  switch (virtualKey) {
    case VK_LSHIFT: case VK_RSHIFT: return VK_SHIFT;
    case VK_LCONTROL: case VK_RCONTROL: return VK_CONTROL;
    case VK_LMENU: case VK_RMENU: return VK_MENU;
    default: return virtualKey;
  }
}

unsigned ModifierOfKey(int virtualKey) {
  switch (virtualKey) {
    case VK_SHIFT: return imShift;
    case VK_CONTROL: return imControl;
    case VK_MENU: return imAlt;
    default: return 0;
  }
}

namespace {
struct KeyChars {
  int vk;
  char plain;
  char shifted;
};
// Keys that type the same with and without Shift carry the character twice, so the lookup needs no
// special case.
constexpr std::array kPunctuation{
    KeyChars{VK_OEM_1, ';', ':'},      KeyChars{VK_OEM_PLUS, '=', '+'},
    KeyChars{VK_OEM_COMMA, ',', '<'},  KeyChars{VK_OEM_MINUS, '-', '_'},
    KeyChars{VK_OEM_PERIOD, '.', '>'}, KeyChars{VK_OEM_2, '/', '?'},
    KeyChars{VK_OEM_3, '`', '~'},      KeyChars{VK_OEM_4, '[', '{'},
    KeyChars{VK_OEM_5, '\\', '|'},     KeyChars{VK_OEM_6, ']', '}'},
    KeyChars{VK_OEM_7, '\'', '"'},     KeyChars{VK_SPACE, ' ', ' '},
    KeyChars{VK_MULTIPLY, '*', '*'},   KeyChars{VK_ADD, '+', '+'},
    KeyChars{VK_SUBTRACT, '-', '-'},   KeyChars{VK_DECIMAL, '.', '.'},
    KeyChars{VK_DIVIDE, '/', '/'},     KeyChars{VK_RETURN, '\r', '\r'},
    KeyChars{VK_BACK, '\b', '\b'},     KeyChars{VK_TAB, '\t', '\t'},
    KeyChars{VK_ESCAPE, '\x1b', '\x1b'},
};
// Indexed by the digit, so it begins with the character for 0; Shift+2 reads index 2, '@'.
constexpr char kShiftedDigits[] = ")!@#$%^&*(";
}  // namespace

std::string UsLayoutText(int vk, unsigned modifiers) {
  const bool shift = modifiers & imShift;
  if (vk >= VK_A && vk <= VK_Z) {
    // Control with a letter types the control character of that letter.
    if (modifiers & imControl) return std::string(1, static_cast<char>(vk - VK_A + 1));
    // Letter codes equal the ASCII capitals, so Shift passes them through; otherwise C becomes 67
    // - 65 + 97 = 99, 'c'.
    return std::string(1, static_cast<char>(shift ? vk : vk - VK_A + 'a'));
  }
  // Beyond the letters, Control suppresses text, even for Return and Tab.
  if (modifiers & imControl) return {};
  if (vk >= VK_0 && vk <= VK_9)
    return std::string(1, shift ? kShiftedDigits[vk - VK_0] : static_cast<char>(vk));
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return std::string(1, static_cast<char>('0' + vk - VK_NUMPAD0));
  for (const KeyChars& k : kPunctuation)
    if (k.vk == vk) return std::string(1, shift ? k.shifted : k.plain);
  return {};
}
