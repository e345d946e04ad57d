// Shortcuts as text both ways, and a menu running the item whose shortcut a key press gives.
#include "MenuFixture.h"

namespace {

TEST(ShortCutText, RoundTrips) {
  // A shortcut is a key code with modifier bits added to it. In text the modifiers are written in
  // the order Shift, Ctrl, Alt, and the key comes last.
  const struct {
    TShortCut shortCut;
    const char* text;
  } cases[] = {
      {scCtrl | VK_S, "Ctrl+S"},           {scAlt | VK_X, "Alt+X"},
      {VK_F1, "F1"},                       {VK_F12, "F12"},
      {scShift | VK_DELETE, "Shift+Del"},  {scShift | scCtrl | VK_N, "Shift+Ctrl+N"},
      {scCtrl | scAlt | VK_7, "Ctrl+Alt+7"}, {VK_INSERT, "Ins"},
      {scCtrl | VK_RETURN, "Ctrl+Enter"},  {VK_ESCAPE, "Esc"},
      {scAlt | VK_BACK, "Alt+BkSp"},       {VK_NEXT, "PgDn"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ShortCutToText(c.shortCut), c.text);
    EXPECT_EQ(TextToShortCut(c.text), c.shortCut);
  }
}

TEST(ShortCutText, ReadingIgnoresCaseAndRejectsWhatNamesNoKey) {
  // Reading accepts the modifiers in another order than writing uses.
  EXPECT_EQ(TextToShortCut("ctrl+shift+s"), scCtrl | scShift | VK_S);
  EXPECT_EQ(TextToShortCut("f10"), VK_F10);
  // Zero stands for no shortcut. It is returned when the key is absent, when a modifier or key is
  // unknown, and when the key does not come last.
  for (const char* text : {"", "Ctrl+", "Ctrl", "Hyper+S", "F25", "Ctrl+SS", "S+Ctrl"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(TextToShortCut(text), 0);
  }
  EXPECT_EQ(ShortCutToText(0), "");
  // The modifier is dropped as well, so no half text such as "Ctrl+" comes out.
  EXPECT_EQ(ShortCutToText(scCtrl | VK_SHIFT), "") << "a key without a name";
}

class IsShortCutTest : public MenuTest {};

TEST_F(IsShortCutTest, AKeyPressRunsTheEnabledItemWithThatShortCut) {
  auto* menu = NewMenu<TMainMenu>();
  TMenuItem* file = Item(menu->Items(), "&File");
  Item(file, "Save", scCtrl | VK_S);
  Item(file, "Help", VK_F1);
  Item(file, "Delete", scShift | VK_DELETE);
  Item(file, "Quit", scAlt | VK_X);
  Item(file, "Duplicate", scCtrl | VK_D)->SetEnabled(false);
  Item(file, "Hidden", scCtrl | VK_H)->SetVisible(false);
  // An item in a submenu has to be found too, so the search goes deeper than one level.
  Item(Item(file, "&Recent"), "Newest", scCtrl | scShift | VK_N);
  TMenuItem* off = Item(menu->Items(), "&Off");
  off->SetEnabled(false);
  // The item itself is enabled; its disabled parent is what keeps it from running.
  Item(off, "Below a disabled item", scCtrl | VK_B);

  HWND w = CreateFrame();
  std::vector<bool> answers;
  // Passes each key press of the frame to the menu and records the answer. Keys pressed with Alt
  // arrive as WM_SYSKEYDOWN, so both messages are taken.
  Handle(w, [&](HWND, UINT msg, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
    if (msg != WM_KEYDOWN && msg != WM_SYSKEYDOWN) return std::nullopt;
    // Modifiers arrive as key presses of their own. Leaving them out gives exactly one answer per
    // combination.
    if (wParam == VK_CONTROL || wParam == VK_SHIFT || wParam == VK_MENU) return std::nullopt;
    MSG m;
    m.hwnd = w;
    m.message = msg;
    m.wParam = wParam;
    m.lParam = lParam;
    answers.push_back(menu->IsShortCut(m));
    return 0;
  });

  // Modifiers have to match exactly: Ctrl+S runs Save, while S alone and Shift+Ctrl+S run nothing.
  const struct {
    std::initializer_list<int> keys;
    const char* clicked;  // null: no item
  } cases[] = {
      {{VK_CONTROL, VK_S}, "Save"},
      {{VK_F1}, "Help"},
      {{VK_SHIFT, VK_DELETE}, "Delete"},
      {{VK_MENU, VK_X}, "Quit"},
      {{VK_CONTROL, VK_SHIFT, VK_N}, "Newest"},
      {{VK_S}, nullptr},
      {{VK_CONTROL, VK_SHIFT, VK_S}, nullptr},
      {{VK_CONTROL, VK_D}, nullptr},
      {{VK_CONTROL, VK_H}, nullptr},
      {{VK_CONTROL, VK_B}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clicked ? c.clicked : "nothing");
    clicked_.clear();
    answers.clear();
    ui_.KeyCombination(c.keys);
    // The answer and the click have to agree: true when an item ran, false for no match and for
    // disabled or hidden items.
    EXPECT_EQ(answers, std::vector<bool>{c.clicked != nullptr});
    EXPECT_EQ(clicked_, c.clicked ? std::vector<std::string>{c.clicked} : std::vector<std::string>{});
  }
}

}  // namespace
