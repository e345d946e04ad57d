#include "platform/vcl/menus/MenuLoop.h"

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Utf8.h"
#include "platform/user/Automation.h"
#include "platform/user/Capture.h"
#include "platform/user/Input.h"
#include "platform/user/MenuBar.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Paint.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/WindowPos.h"
#include "platform/vcl/menus/MenuDrawing.h"

namespace {

constexpr const char* kPopupClass = "MenuPopupWindow";

// One open drop-down, popup or submenu window.
struct MenuLevel {
  TMenuItem* parent = nullptr;
  PopupLayout layout;
  HWND hwnd;
  int selected = -1;

  ~MenuLevel() {
    if (IsWindow(hwnd)) DestroyWindow(hwnd);
  }
  TRect ItemOnScreen(int index) const {
    const TRect w = WindowRect(hwnd);
    return layout.items[static_cast<std::size_t>(index)].Offset(w.Left, w.Top);
  }
  int ItemAt(TPoint screen) const {
    for (int i = 0; i < static_cast<int>(layout.items.size()); ++i)
      if (ItemOnScreen(i).Contains(screen)) return i;
    return -1;
  }
};

LRESULT PopupProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, ps);
      if (const auto* level = reinterpret_cast<const MenuLevel*>(GetWindowLongPtr(hwnd, GWLP_USERDATA)))
        PaintPopup(*dc, *level->parent, level->layout, level->selected);
      EndPaint(hwnd, ps);
      return 0;
    }
    case WM_ERASEBKGND: return 1;
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    default: return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

bool IsMouseMessage(UINT msg) {
  return (msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST) || (msg >= WM_NCMOUSEMOVE && msg <= WM_NCMBUTTONDBLCLK);
}

bool IsButtonDown(UINT msg) {
  switch (msg) {
    case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK: case WM_RBUTTONDBLCLK: case WM_MBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN: case WM_NCRBUTTONDOWN: case WM_NCMBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK: case WM_NCRBUTTONDBLCLK: case WM_NCMBUTTONDBLCLK: return true;
    default: return false;
  }
}

bool IsButtonUp(UINT msg) {
  return msg == WM_LBUTTONUP || msg == WM_RBUTTONUP || msg == WM_MBUTTONUP || msg == WM_NCLBUTTONUP ||
         msg == WM_NCRBUTTONUP || msg == WM_NCMBUTTONUP;
}

class MenuTracker {
public:
  explicit MenuTracker(const MenuLoopStart& start)
      : start_(start), mirrored_(IsMirrored(*start.root)), barIndex_(start.barIndex) {}
  ~MenuTracker() {
    levels_.clear();
    if (GetCapture() == captureWindow_) ReleaseCapture();
    if (start_.bar) RedrawBar();
  }

  TMenuItem* Run();
  int BarIndex() const { return barIndex_; }
  bool DropDownOpen() const { return !levels_.empty(); }
  HWND Bar() const { return start_.bar; }

private:
  bool BarMode() const { return static_cast<bool>(start_.bar); }
  std::vector<TRect> BarItems() const;
  void RedrawBar() { RedrawWindow(start_.bar, std::nullopt, std::nullopt, RDW_FRAME | RDW_INVALIDATE); }
  MenuLevel& Top() { return *levels_.back(); }

  // at: the window's top-left corner, or its top-right one when it opens leftwards.
  void OpenLevel(TMenuItem* parent, TPoint at, bool leftwards, bool selectFirst);
  void CloseLevelsFrom(std::size_t index);
  void SelectBar(int index, bool open);
  void Select(MenuLevel& level, int index);
  void Step(MenuLevel& level, int direction);
  void StepBar(int direction);
  // Opens the item's submenu, or chooses it when it has none.
  void Enter(MenuLevel* level, TMenuItem* item, int index);

  void Key(const MSG& msg);
  void Char(char32_t c);
  void Mouse(const MSG& msg);

  MenuLoopStart start_;
  bool mirrored_;  // laid out from the right: submenus open leftwards, Left and Right swap
  int barIndex_;
  std::vector<std::unique_ptr<MenuLevel>> levels_;
  HWND captureWindow_;
  TMenuItem* chosen_ = nullptr;
  bool done_ = false;
  bool mouseChose_ = false;  // the highlight follows the pointer, so a release there chooses
};

MenuTracker* running = nullptr;

std::vector<TRect> MenuTracker::BarItems() const {
  const TRect bar = MenuBarRect(start_.bar);
  const TRect window = WindowRect(start_.bar);
  std::vector<TRect> items = LayoutBar(*start_.root, bar);
  for (TRect& r : items)
    if (!r.IsEmpty()) r = r.Offset(window.Left, window.Top);
  return items;
}

void MenuTracker::OpenLevel(TMenuItem* parent, TPoint at, bool leftwards, bool selectFirst) {
  WNDCLASS wc;
  wc.style = CS_SAVEBITS;
  wc.lpfnWndProc = PopupProc;
  wc.lpszClassName = kPopupClass;
  RegisterClass(wc);
  auto level = std::make_unique<MenuLevel>();
  level->parent = parent;
  level->layout = LayoutPopup(*parent);
  const TSize size = level->layout.size;
  if (leftwards) at.X -= size.cx;
  // Kept on the screen: pushed in from the side it opens towards, flipped above the point at the
  // bottom.
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
  if (leftwards && at.X < 0) at.X = 0;
  if (at.X + size.cx > screenWidth) at.X = std::max(0, screenWidth - size.cx);
  if (at.Y + size.cy > screenHeight) at.Y = std::max(0, at.Y - size.cy);
  level->hwnd = CreateWindowEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kPopupClass, "", WS_POPUP, at.X, at.Y, size.cx,
                               size.cy, start_.bar);
  SetWindowLongPtr(level->hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(level.get()));
  ShowWindow(level->hwnd, SW_SHOWNA);
  levels_.push_back(std::move(level));
  if (selectFirst) Step(Top(), 1);
}

void MenuTracker::CloseLevelsFrom(std::size_t index) {
  while (levels_.size() > index) levels_.pop_back();
}

void MenuTracker::SelectBar(int index, bool open) {
  CloseLevelsFrom(0);
  barIndex_ = index;
  if (open && index >= 0) {
    TMenuItem* item = start_.root->Items(index);
    if (item->Enabled() && HasVisibleItems(*item)) {
      // Under the item, lined up with its left end, or its right end in a mirrored bar.
      const TRect r = BarItems()[static_cast<std::size_t>(index)];
      OpenLevel(item, {mirrored_ ? r.Right : r.Left, r.Bottom}, mirrored_, false);
    }
  }
  RedrawBar();
}

void MenuTracker::Select(MenuLevel& level, int index) {
  if (level.selected == index) return;
  level.selected = index;
  InvalidateRect(level.hwnd, std::nullopt, false);
}

void MenuTracker::Step(MenuLevel& level, int direction) {
  const int n = level.parent->Count();
  int index = level.selected;
  for (int tries = 0; tries < n; ++tries) {
    index = index < 0 ? (direction > 0 ? 0 : n - 1) : (index + direction + n) % n;
    if (IsSelectable(*level.parent->Items(index))) {
      Select(level, index);
      return;
    }
  }
}

void MenuTracker::StepBar(int direction) {
  const int n = start_.root->Count();
  int index = barIndex_;
  for (int tries = 0; tries < n; ++tries) {
    index = index < 0 ? 0 : (index + direction + n) % n;
    if (start_.root->Items(index)->Visible()) break;
  }
  const bool wasOpen = DropDownOpen();
  SelectBar(index, wasOpen);
  if (wasOpen && DropDownOpen()) Step(Top(), 1);
}

void MenuTracker::Enter(MenuLevel* level, TMenuItem* item, int index) {
  if (!item->Enabled()) return;
  if (!HasVisibleItems(*item)) {
    chosen_ = item;
    done_ = true;
    return;
  }
  if (!level) {
    SelectBar(index, true);
    if (DropDownOpen()) Step(Top(), 1);
    return;
  }
  // Beside the item's window, overlapping its frame, on the side the menu reads towards.
  const TRect r = level->ItemOnScreen(index);
  const TRect window = WindowRect(level->hwnd);
  const int x = mirrored_ ? window.Left + kPopupFrame : window.Right - kPopupFrame;
  OpenLevel(item, {x, r.Top - kPopupFrame}, mirrored_, true);
}

void MenuTracker::Key(const MSG& msg) {
  MenuLevel* level = levels_.empty() ? nullptr : &Top();
  // The arrows go the way they point on the screen: in a mirrored menu Left goes on to the next
  // bar item and into a submenu.
  WPARAM key = msg.wParam;
  if (mirrored_ && (key == VK_LEFT || key == VK_RIGHT)) key = key == VK_LEFT ? VK_RIGHT : VK_LEFT;
  switch (key) {
    case VK_ESCAPE:
      if (levels_.size() > 1 || (BarMode() && levels_.size() == 1)) {
        CloseLevelsFrom(levels_.size() - 1);
        if (BarMode() && levels_.empty()) RedrawBar();
      } else {
        done_ = true;
      }
      return;
    case VK_MENU:
    case VK_F10: done_ = true; return;
    case VK_UP:
    case VK_DOWN:
      if (level) Step(*level, key == VK_DOWN ? 1 : -1);
      else if (BarMode() && barIndex_ >= 0 && key == VK_DOWN) Enter(nullptr, start_.root->Items(barIndex_), barIndex_);
      return;
    case VK_RIGHT:
      if (level && level->selected >= 0 && HasVisibleItems(*level->parent->Items(level->selected)))
        Enter(level, level->parent->Items(level->selected), level->selected);
      else if (BarMode()) StepBar(1);
      return;
    case VK_LEFT:
      if (levels_.size() > 1) CloseLevelsFrom(levels_.size() - 1);
      else if (BarMode()) StepBar(-1);
      return;
    case VK_RETURN:
      if (level && level->selected >= 0) Enter(level, level->parent->Items(level->selected), level->selected);
      else if (!level && BarMode() && barIndex_ >= 0) Enter(nullptr, start_.root->Items(barIndex_), barIndex_);
      return;
    default: return;
  }
}

void MenuTracker::Char(char32_t c) {
  MenuLevel* level = levels_.empty() ? nullptr : &Top();
  if (!level && !BarMode()) return;
  TMenuItem* parent = level ? level->parent : start_.root;
  const AcceleratorMatch match = FindAccelerator(*parent, c, level ? level->selected : barIndex_);
  if (match.index < 0) return;
  // A letter that several items share only moves on to the next of them.
  if (!match.unique) {
    if (level) Select(*level, match.index);
    else SelectBar(match.index, false);
    return;
  }
  if (level) Select(*level, match.index);
  Enter(level, parent->Items(match.index), match.index);
}

void MenuTracker::Mouse(const MSG& msg) {
  const TPoint p = msg.pt;
  // The deepest window under the pointer first: submenus lie over their parents.
  for (std::size_t depth = levels_.size(); depth-- > 0;) {
    MenuLevel& level = *levels_[depth];
    if (!WindowRect(level.hwnd).Contains(p)) continue;
    const int index = level.ItemAt(p);
    TMenuItem* item = index >= 0 ? level.parent->Items(index) : nullptr;
    if (msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE) {
      if (!item || !IsSelectable(*item) || index == level.selected) return;
      CloseLevelsFrom(depth + 1);
      Select(level, index);
      mouseChose_ = true;
      if (item->Enabled() && HasVisibleItems(*item)) Enter(&level, item, index);
    } else if (IsButtonDown(msg.message)) {
      mouseChose_ = true;
    } else if (IsButtonUp(msg.message) && mouseChose_ && item && IsSelectable(*item) && !HasVisibleItems(*item)) {
      Enter(&level, item, index);
    }
    return;
  }
  if (BarMode()) {
    const std::vector<TRect> items = BarItems();
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
      if (!items[static_cast<std::size_t>(i)].Contains(p)) continue;
      const bool moved = msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE;
      if (moved && i != barIndex_ && DropDownOpen()) SelectBar(i, true);
      else if (IsButtonDown(msg.message)) {
        // A second click on the open item closes the menu.
        if (i == barIndex_ && DropDownOpen()) done_ = true;
        else if (!HasVisibleItems(*start_.root->Items(i))) Enter(nullptr, start_.root->Items(i), i);
        else SelectBar(i, true);
      }
      return;
    }
  }
  if (IsButtonDown(msg.message)) done_ = true;  // a click outside every menu dismisses it
}

TMenuItem* MenuTracker::Run() {
  captureWindow_ = start_.bar;
  if (BarMode()) {
    SelectBar(barIndex_, start_.openDropDown);
    if (start_.openDropDown && DropDownOpen()) Step(Top(), 1);
  } else {
    if (!HasVisibleItems(*start_.root)) return nullptr;
    OpenLevel(start_.root, start_.at, false, false);
    captureWindow_ = Top().hwnd;
  }
  SetCapture(captureWindow_);
  NotifyModalLoopStarted(captureWindow_);
  MSG msg;
  while (!done_) {
    if (!GetMessage(msg, nullptr, 0, 0)) {
      PostQuitMessage(static_cast<int>(msg.wParam));  // the loop above this one ends too
      break;
    }
    if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
      TranslateMessage(msg);
      Key(msg);
    } else if (msg.message == WM_CHAR || msg.message == WM_SYSCHAR) {
      Char(static_cast<char32_t>(msg.wParam));
    } else if (msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP) {
      // Releases belong to the keys that opened or drive the menu.
    } else if (IsMouseMessage(msg.message)) {
      Mouse(msg);
    } else {
      DispatchMessage(msg);
      // Whoever took the mouse away ends the menu.
      if (GetCapture() != captureWindow_ || (BarMode() && !IsWindow(start_.bar))) break;
    }
  }
  return chosen_;
}

}  // namespace

TMenuItem* RunMenuLoop(const MenuLoopStart& start) {
  if (!start.root || running) return nullptr;
  MenuTracker tracker(start);
  running = &tracker;
  struct Reset {
    ~Reset() { running = nullptr; }
  } reset;
  return tracker.Run();
}

int BarSelection(HWND hwnd, bool& open) {
  open = false;
  if (!running || running->Bar() != hwnd) return -1;
  open = running->DropDownOpen();
  return running->BarIndex();
}
