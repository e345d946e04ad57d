// Shortcuts as text: the modifiers, then the key's name.
#include <array>
#include <utility>

#include "platform/core/TextCase.h"
#include "platform/user/Input.h"
#include "platform/vcl/menus/Menus.h"

namespace {

constexpr std::array<std::pair<TShortCut, const char*>, 3> kModifiers{
    {{scShift, "Shift+"}, {scCtrl, "Ctrl+"}, {scAlt, "Alt+"}}};

constexpr std::array<std::pair<int, const char*>, 15> kNamedKeys{{
    {VK_BACK, "BkSp"}, {VK_TAB, "Tab"}, {VK_RETURN, "Enter"}, {VK_ESCAPE, "Esc"},
    {VK_SPACE, "Space"}, {VK_PRIOR, "PgUp"}, {VK_NEXT, "PgDn"}, {VK_END, "End"},
    {VK_HOME, "Home"}, {VK_LEFT, "Left"}, {VK_UP, "Up"}, {VK_RIGHT, "Right"},
    {VK_DOWN, "Down"}, {VK_INSERT, "Ins"}, {VK_DELETE, "Del"},
}};

std::string KeyName(int key) {
  if ((key >= VK_0 && key <= VK_9) || (key >= VK_A && key <= VK_Z)) return std::string(1, static_cast<char>(key));
  if (key >= VK_F1 && key <= VK_F24) return "F" + std::to_string(key - VK_F1 + 1);
  for (const auto& [vk, name] : kNamedKeys)
    if (vk == key) return name;
  return {};
}

}  // namespace

std::string ShortCutToText(TShortCut shortCut) {
  const std::string key = KeyName(shortCut & 0xFF);
  if (key.empty()) return {};
  std::string text;
  for (const auto& [bit, name] : kModifiers)
    if (shortCut & bit) text += name;
  return text + key;
}

TShortCut TextToShortCut(std::string_view text) {
  TShortCut modifiers = 0;
  for (bool found = true; found;) {
    found = false;
    for (const auto& [bit, name] : kModifiers) {
      const std::string_view prefix(name);
      if (text.size() > prefix.size() && SameText(text.substr(0, prefix.size()), prefix)) {
        modifiers |= bit;
        text.remove_prefix(prefix.size());
        found = true;
      }
    }
  }
  // Every key with a name is found by writing its name back.
  for (int key = 1; key <= 0xFF; ++key) {
    const std::string name = KeyName(key);
    if (!name.empty() && SameText(name, text)) return static_cast<TShortCut>(modifiers | key);
  }
  return 0;
}

TShortCut ShortCutOfKey(const MSG& keyMessage) {
  TShortCut shortCut = static_cast<TShortCut>(keyMessage.wParam & 0xFF);
  if (GetKeyState(VK_SHIFT) < 0) shortCut |= scShift;
  if (GetKeyState(VK_CONTROL) < 0) shortCut |= scCtrl;
  if (GetKeyState(VK_MENU) < 0 || (keyMessage.lParam & (LPARAM{1} << 29))) shortCut |= scAlt;
  return shortCut;
}
