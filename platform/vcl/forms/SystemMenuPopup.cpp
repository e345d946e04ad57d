#include "platform/vcl/forms/SystemMenuPopup.h"

#include "platform/backend/VirtualKeys.h"

#include "platform/user/SystemMenu.h"
#include "platform/vcl/controls/Controls.h"
#include "platform/vcl/menus/MenuLoop.h"
#include "platform/vcl/menus/Menus.h"

namespace {

UINT RunSystemMenu(HWND hwnd, const std::vector<SystemMenuItem>& items, TPoint at) {
  // A menu of its own, so that it reads and aligns as its form does.
  TPopupMenu menu(nullptr);
  if (const TWinControl* form = FindControl(hwnd)) menu.SetBiDiMode(form->BiDiMode());
  TMenuItem& root = *menu.Items();
  for (const SystemMenuItem& entry : items) {
    auto* item = new TMenuItem(nullptr);
    item->SetCaption(entry.text);
    item->SetEnabled(entry.enabled);
    item->SetDefault(entry.isDefault);
    item->SetTag(static_cast<std::intptr_t>(entry.command));
    if (entry.command == SC_CLOSE) item->SetShortCut(scAlt | VK_F4);
    root.Add(item);
  }
  const TMenuItem* chosen = RunMenuLoop({&root, {}, -1, false, at});
  return chosen ? static_cast<UINT>(chosen->Tag()) : 0;
}

}  // namespace

void InstallSystemMenuPopup() { SetSystemMenuHandler(RunSystemMenu); }
