#include "platform/user/SystemMetrics.h"

#include <utility>

#include "platform/user/Screen.h"

namespace {

// The classic look at 96 dpi.
constexpr std::pair<int, int> kMetrics[] = {
    {SM_CXVSCROLL, 16}, {SM_CYHSCROLL, 16}, {SM_CYCAPTION, 19}, {SM_CXBORDER, 1},
    {SM_CYBORDER, 1}, {SM_CXDLGFRAME, 3}, {SM_CYDLGFRAME, 3}, {SM_CYVTHUMB, 16},
    {SM_CXHTHUMB, 16}, {SM_CXICON, 32}, {SM_CYICON, 32}, {SM_CXCURSOR, 32},
    {SM_CYCURSOR, 32}, {SM_CYMENU, 19}, {SM_CYVSCROLL, 16}, {SM_CXHSCROLL, 16},
    {SM_CXMIN, 112}, {SM_CYMIN, 27}, {SM_CXSIZE, 18}, {SM_CYSIZE, 18}, {SM_CXFRAME, 4},
    {SM_CYFRAME, 4}, {SM_CXMINTRACK, 112}, {SM_CYMINTRACK, 27}, {SM_CXDOUBLECLK, 4},
    {SM_CYDOUBLECLK, 4}, {SM_CXEDGE, 2}, {SM_CYEDGE, 2}, {SM_CXSMICON, 16},
    {SM_CYSMICON, 16}, {SM_CYSMCAPTION, 16}, {SM_CXSMSIZE, 15}, {SM_CYSMSIZE, 15},
    {SM_CXMENUSIZE, 18}, {SM_CYMENUSIZE, 18}, {SM_CXDRAG, 4}, {SM_CYDRAG, 4},
    {SM_CXMENUCHECK, 11}, {SM_CYMENUCHECK, 11}, {SM_MOUSEWHEELPRESENT, 1},
    {SM_CXFOCUSBORDER, 1}, {SM_CYFOCUSBORDER, 1},
};

}  // namespace

int GetSystemMetrics(int index) {
  // Only the screen's own metrics ask for the display, so that the fixed ones can be read
  // before there is one (a package reads them when it is loaded).
  switch (index) {
    case SM_CXSCREEN: return PrimaryMonitor().bounds.Width();
    case SM_CYSCREEN: return PrimaryMonitor().bounds.Height();
    case SM_CXVIRTUALSCREEN: return ScreenSize().cx;
    case SM_CYVIRTUALSCREEN: return ScreenSize().cy;
    case SM_CMONITORS: return static_cast<int>(GetMonitors().size());
    case SM_CXFULLSCREEN: return ScreenSize().cx;
    case SM_CYFULLSCREEN: return ScreenSize().cy - GetSystemMetrics(SM_CYCAPTION);
    case SM_CXMAXIMIZED: return ScreenSize().cx + 2 * GetSystemMetrics(SM_CXFRAME);
    case SM_CYMAXIMIZED: return ScreenSize().cy + 2 * GetSystemMetrics(SM_CYFRAME);
    case SM_CXMAXTRACK: return ScreenSize().cx + 2 * GetSystemMetrics(SM_CXFRAME) + 12;
    case SM_CYMAXTRACK: return ScreenSize().cy + 2 * GetSystemMetrics(SM_CYFRAME) + 12;
    default: break;
  }
  for (const auto& [key, value] : kMetrics)
    if (key == index) return value;
  return 0;
}
