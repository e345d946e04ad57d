#pragma once
// Where menu items go and how they look: the bar of a main menu and the drop-down and popup
// windows, in the classic 3-D look.

#include <vector>

#include "platform/gdi/DC.h"
#include "platform/vcl/menus/Menus.h"

// The raised edge around a popup window and the gap inside it.
inline constexpr int kPopupFrame = 3;

// One rectangle per item of the parent, in the popup window's coordinates; hidden items get an
// empty one.
struct PopupLayout {
  TSize size;
  std::vector<TRect> items;
};
PopupLayout LayoutPopup(const TMenuItem& parent);
// selected: the index of the highlighted item, or -1.
void PaintPopup(DC& dc, const TMenuItem& parent, const PopupLayout& layout, int selected);

// One rectangle per item of the root along the bar, in the bar's coordinates (those of bar).
std::vector<TRect> LayoutBar(const TMenuItem& root, const TRect& bar);
// selected: the item shown raised, or sunk when its drop-down is open; -1 for none.
void PaintBar(DC& dc, const TMenuItem& root, const TRect& bar, int selected, bool open);

// Whether the menu the item is in is laid out from the right (its BiDiMode).
bool IsMirrored(const TMenuItem& item);
// Whether the keyboard and mouse can land on the item.
bool IsSelectable(const TMenuItem& item);
// Whether the item opens a submenu.
bool HasVisibleItems(const TMenuItem& item);
// The selectable item below parent whose accelerator is the typed character (any case): the
// first after `after`, going round, or -1; unique when no other item has that accelerator.
struct AcceleratorMatch {
  int index = -1;
  bool unique = false;
};
AcceleratorMatch FindAccelerator(const TMenuItem& parent, char32_t typed, int after = -1);
