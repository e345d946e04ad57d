// The main menu in its window's bar: the window layer calls the bar hooks, which find the menu
// attached to the window.
#include <unordered_map>

#include "platform/core/ClassBuilder.h"
#include "platform/user/MenuBar.h"
#include "platform/user/Paint.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/WindowPos.h"
#include "platform/vcl/menus/MenuDrawing.h"
#include "platform/vcl/menus/MenuLoop.h"
#include "platform/vcl/menus/Menus.h"

namespace {

std::unordered_map<HWND, TMainMenu*>& AttachedMenus() {
  static std::unordered_map<HWND, TMainMenu*> menus;
  return menus;
}

TMainMenu* MenuOf(HWND hwnd) {
  auto it = AttachedMenus().find(hwnd);
  return it == AttachedMenus().end() ? nullptr : it->second;
}

// Runs the bar's loop and then clicks what was chosen, its windows gone by then.
void Track(TMainMenu& menu, int index, bool open) {
  if (TMenuItem* chosen = RunMenuLoop({menu.Items(), menu.WindowHandle(), index, open, {}})) chosen->Click();
}

int FirstVisible(const TMenuItem& root) {
  for (int i = 0; i < root.Count(); ++i)
    if (root.Items(i)->Visible()) return i;
  return -1;
}

MenuBarHooks BarHooks() {
  MenuBarHooks hooks;
  hooks.paint = [](HWND hwnd, DC& dc, const TRect& bar) {
    if (TMainMenu* menu = MenuOf(hwnd)) {
      bool open = false;
      const int selected = BarSelection(hwnd, open);
      PaintBar(dc, *menu->Items(), bar, selected, open);
    }
  };
  hooks.click = [](HWND hwnd, TPoint screen) {
    TMainMenu* menu = MenuOf(hwnd);
    if (!menu) return;
    for (int i = 0; i < menu->Items()->Count(); ++i)
      if (menu->BarItemRect(i).Contains(screen)) {
        if (menu->Items()->Items(i)->Enabled()) Track(*menu, i, true);
        return;
      }
  };
  hooks.key = [](HWND hwnd, unsigned character) {
    TMainMenu* menu = MenuOf(hwnd);
    if (!menu) return false;
    const TMenuItem& root = *menu->Items();
    if (character == 0) {
      const int first = FirstVisible(root);
      if (first < 0) return false;
      Track(*menu, first, false);
      return true;
    }
    const int index = FindAccelerator(root, character).index;
    if (index < 0 || !root.Items(index)->Enabled()) return false;
    Track(*menu, index, true);
    return true;
  };
  return hooks;
}

}  // namespace

TMainMenu::TMainMenu(TComponent* owner) : TMenu(owner) {}

TMainMenu::~TMainMenu() {
  if (hwnd_) DetachFrom(hwnd_);
}

const TClassInfo& TMainMenu::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TMainMenu>("TMainMenu", TMenu::StaticClass()).Publish("BiDiMode", "ParentBiDiMode").Build();
  return info;
}

void TMainMenu::AttachTo(HWND hwnd) {
  if (hwnd_ == hwnd) return;
  if (hwnd_) DetachFrom(hwnd_);
  if (TMainMenu* other = MenuOf(hwnd)) other->DetachFrom(hwnd);
  // Installed again each time: the hooks are the window layer's one set, and windows without a
  // menu of ours are left alone by them.
  SetMenuBarHooks(BarHooks());
  AttachedMenus()[hwnd] = this;
  hwnd_ = hwnd;
  SetMenuBarHeight(hwnd, GetSystemMetrics(SM_CYMENU));
}

void TMainMenu::DetachFrom(HWND hwnd) {
  if (hwnd_ != hwnd || !hwnd) return;
  AttachedMenus().erase(hwnd);
  hwnd_ = {};
  if (IsWindow(hwnd)) SetMenuBarHeight(hwnd, 0);
}

TRect TMainMenu::BarItemRect(int index) const {
  if (!hwnd_ || !IsWindow(hwnd_) || index < 0 || index >= Items()->Count()) return {};
  const TRect window = WindowRect(hwnd_);
  const TRect r = LayoutBar(*Items(), MenuBarRect(hwnd_))[static_cast<std::size_t>(index)];
  return r.IsEmpty() ? r : r.Offset(window.Left, window.Top);
}

const TControl* TMainMenu::BiDiParent() const { return hwnd_ ? FindControl(hwnd_) : nullptr; }

void TMainMenu::MenuChanged() {
  if (hwnd_ && IsWindow(hwnd_)) RedrawWindow(hwnd_, std::nullopt, std::nullopt, RDW_FRAME | RDW_INVALIDATE);
}
