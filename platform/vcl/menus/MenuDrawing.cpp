#include "platform/vcl/menus/MenuDrawing.h"

#include <algorithm>
#include <cctype>

#include "platform/gdi/Edges.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/TextLayout.h"

namespace {

constexpr int kCheckColumn = 18;   // the check mark's column, left of the caption
constexpr int kArrowColumn = 18;   // the submenu arrow's column, right of the shortcut
constexpr int kShortCutGap = 12;   // between the caption and its shortcut
constexpr int kSeparatorHeight = 9;
constexpr int kBarItemPadding = 7;

// The classic menu font, 8 points at 96 dpi; the default item is bold.
const Font& MenuFont(bool bold) {
  static const auto make = [](int weight) {
    LogFont lf;
    lf.lfHeight = -11;
    lf.lfWeight = weight;
    lf.lfFaceName = "Tahoma";
    return Font(lf);
  };
  static const Font normal = make(FW_NORMAL);
  static const Font heavy = make(FW_BOLD);
  return bold ? heavy : normal;
}

int TextItemHeight() { return std::max(MenuFont(false).Metrics().tmHeight + 4, 17); }

// The caption's width as drawn: "&" marks the accelerator and takes no room.
int CaptionWidth(const TMenuItem& item) {
  Bitmap scratch(1, 1);
  DC dc(scratch);
  dc.SelectFont(MenuFont(item.Default()));
  TRect r{0, 0, 0, 0};
  dc.DrawText(item.Caption(), r, DT_SINGLELINE | DT_CALCRECT);
  return r.Width();
}

// Text in the item colour, or embossed when the item cannot be chosen and is not highlighted.
void ItemText(DC& dc, const std::string& text, TRect r, unsigned format, bool enabled, bool highlighted) {
  dc.SetBkMode(TRANSPARENT);
  if (!enabled && !highlighted) {
    TRect shifted = r.Offset(1, 1);
    dc.SetTextColor(clBtnHighlight);
    dc.DrawText(text, shifted, format);
  }
  dc.SetTextColor(!enabled ? clGrayText : highlighted ? clHighlightText : clMenuText);
  dc.DrawText(text, r, format);
}

// A tick for a checked item, a dot for a checked radio item, centred in the check column: on
// the caption's left, or on its right in a mirrored menu.
void CheckMark(DC& dc, const TMenuItem& item, const TRect& r, bool mirrored, TColor color) {
  const int cx = mirrored ? r.Right - kCheckColumn / 2 : r.Left + kCheckColumn / 2;
  const int cy = r.Top + r.Height() / 2;
  if (item.RadioItem()) {
    dc.SelectObject(Pen(PS_SOLID, 1, color));
    dc.SelectObject(Brush(color));
    dc.Ellipse(cx - 3, cy - 3, cx + 3, cy + 3);
    return;
  }
  for (int row = 0; row < 3; ++row) {
    dc.SelectObject(Pen(PS_SOLID, 1, color));
    dc.MoveTo(cx - 3, cy - 1 + row);
    dc.LineTo(cx - 1, cy + 1 + row);
    dc.LineTo(cx + 4, cy - 4 + row);
  }
}

// A small solid triangle pointing the way the submenu opens, for an item with one: right at the
// item's right end, or left at its left end in a mirrored menu.
void SubmenuArrow(DC& dc, const TRect& r, bool mirrored, TColor color) {
  const int x = mirrored ? r.Left + kArrowColumn / 2 + 2 : r.Right - kArrowColumn / 2 - 2;
  const int step = mirrored ? -1 : 1;
  const int cy = r.Top + r.Height() / 2;
  for (int i = 0; i < 4; ++i) {
    dc.SelectObject(Pen(PS_SOLID, 1, color));
    dc.MoveTo(x + step * i, cy - 3 + i);
    dc.LineTo(x + step * i, cy + 4 - i);
  }
}

unsigned ReadingFlags(const TMenuItem& item) {
  const TMenu* menu = item.GetParentMenu();
  return menu && menu->UseRightToLeftReading() ? DT_RTLREADING : 0;
}

}  // namespace

bool IsSelectable(const TMenuItem& item) { return item.Visible() && !item.IsLine(); }

bool IsMirrored(const TMenuItem& item) {
  const TMenu* menu = item.GetParentMenu();
  return menu && menu->UseRightToLeftAlignment();
}

bool HasVisibleItems(const TMenuItem& item) {
  for (int i = 0; i < item.Count(); ++i)
    if (item.Items(i)->Visible()) return true;
  return false;
}

AcceleratorMatch FindAccelerator(const TMenuItem& parent, char32_t typed, int after) {
  if (typed < 0x80) typed = static_cast<char32_t>(std::toupper(static_cast<int>(typed)));
  const int n = parent.Count();
  AcceleratorMatch match;
  int found = 0;
  for (int step = 1; step <= n; ++step) {
    const int i = ((after + step) % n + n) % n;
    if (!IsSelectable(*parent.Items(i)) || parent.Items(i)->Accelerator() != typed) continue;
    if (found++ == 0) match.index = i;
  }
  match.unique = found == 1;
  return match;
}

PopupLayout LayoutPopup(const TMenuItem& parent) {
  int captions = 0, shortCuts = 0;
  Bitmap scratch(1, 1);
  DC dc(scratch);
  dc.SelectFont(MenuFont(false));
  for (int i = 0; i < parent.Count(); ++i) {
    const TMenuItem& item = *parent.Items(i);
    if (!item.Visible() || item.IsLine()) continue;
    captions = std::max(captions, CaptionWidth(item));
    const std::string shortCut = ShortCutToText(item.ShortCut());
    if (!shortCut.empty()) shortCuts = std::max(shortCuts, dc.GetTextExtentPoint32(shortCut).cx);
  }
  const int inner = kCheckColumn + captions + (shortCuts ? kShortCutGap + shortCuts : 0) + kArrowColumn;
  PopupLayout layout;
  int y = kPopupFrame;
  for (int i = 0; i < parent.Count(); ++i) {
    const TMenuItem& item = *parent.Items(i);
    if (!item.Visible()) {
      layout.items.push_back({});
      continue;
    }
    const int height = item.IsLine() ? kSeparatorHeight : TextItemHeight();
    layout.items.push_back({kPopupFrame, y, kPopupFrame + inner, y + height});
    y += height;
  }
  layout.size = {inner + 2 * kPopupFrame, y + kPopupFrame};
  return layout;
}

void PaintPopup(DC& dc, const TMenuItem& parent, const PopupLayout& layout, int selected) {
  const bool mirrored = IsMirrored(parent);
  const unsigned reading = ReadingFlags(parent);
  TRect frame{0, 0, layout.size.cx, layout.size.cy};
  dc.FillRect(frame, Brush(clMenu));
  dc.DrawEdge(frame, EDGE_RAISED, BF_RECT);
  for (int i = 0; i < parent.Count() && i < static_cast<int>(layout.items.size()); ++i) {
    const TMenuItem& item = *parent.Items(i);
    const TRect& r = layout.items[static_cast<std::size_t>(i)];
    if (r.IsEmpty()) continue;
    if (item.IsLine()) {
      // An etched line: shadow above, highlight below.
      TRect line{r.Left, r.Top + r.Height() / 2 - 1, r.Right, r.Top + r.Height() / 2 + 1};
      dc.DrawEdge(line, EDGE_ETCHED, BF_TOP);
      continue;
    }
    const bool highlighted = i == selected;
    dc.FillRect(r, Brush(highlighted ? clHighlight : clMenu));
    const TColor textColor = !item.Enabled() ? clGrayText : highlighted ? clHighlightText : clMenuText;
    if (item.Checked()) CheckMark(dc, item, r, mirrored, textColor);
    if (HasVisibleItems(item)) SubmenuArrow(dc, r, mirrored, textColor);
    dc.SelectFont(MenuFont(item.Default()));
    const TRect caption = mirrored ? TRect{r.Left + kArrowColumn, r.Top, r.Right - kCheckColumn, r.Bottom}
                                   : TRect{r.Left + kCheckColumn, r.Top, r.Right - kArrowColumn, r.Bottom};
    ItemText(dc, item.Caption(), caption, DT_SINGLELINE | DT_VCENTER | (mirrored ? DT_RIGHT : DT_LEFT) | reading,
             item.Enabled(), highlighted);
    // The shortcut at the other end, a key's name read left to right either way.
    const std::string shortCut = ShortCutToText(item.ShortCut());
    if (!shortCut.empty()) {
      dc.SelectFont(MenuFont(false));
      ItemText(dc, shortCut, caption, DT_SINGLELINE | DT_VCENTER | (mirrored ? DT_LEFT : DT_RIGHT) | DT_NOPREFIX,
               item.Enabled(), highlighted);
    }
  }
}

std::vector<TRect> LayoutBar(const TMenuItem& root, const TRect& bar) {
  // A mirrored bar starts at its right end.
  const bool mirrored = IsMirrored(root);
  std::vector<TRect> items;
  int x = mirrored ? bar.Right : bar.Left;
  for (int i = 0; i < root.Count(); ++i) {
    const TMenuItem& item = *root.Items(i);
    if (!item.Visible()) {
      items.push_back({});
      continue;
    }
    const int width = CaptionWidth(item) + 2 * kBarItemPadding;
    if (mirrored) x -= width;
    items.push_back({x, bar.Top, x + width, bar.Bottom});
    if (!mirrored) x += width;
  }
  return items;
}

void PaintBar(DC& dc, const TMenuItem& root, const TRect& bar, int selected, bool open) {
  const std::vector<TRect> items = LayoutBar(root, bar);
  for (int i = 0; i < root.Count(); ++i) {
    const TMenuItem& item = *root.Items(i);
    TRect r = items[static_cast<std::size_t>(i)];
    if (r.IsEmpty()) continue;
    dc.FillRect(r, Brush(clMenuBar));
    if (i == selected) {
      TRect edge = r;
      dc.DrawEdge(edge, open ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
    }
    dc.SelectFont(MenuFont(item.Default()));
    TRect text = i == selected && open ? r.Offset(1, 1) : r;
    ItemText(dc, item.Caption(), text, DT_SINGLELINE | DT_VCENTER | DT_CENTER | ReadingFlags(root), item.Enabled(),
             false);
  }
}
