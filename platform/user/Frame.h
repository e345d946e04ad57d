#pragma once
// The size of the non-client parts a window's styles give it: frame, caption, menu bar and scroll
// bars, from the system metrics.

#include <string>

#include "platform/core/Geometry.h"
#include "platform/user/WindowStyles.h"

// The frame a style combination draws: a sizeable, dialog or thin frame, or none.
enum class FrameKind { None, Thin, Dialog, Sizeable };
FrameKind FrameKindOf(DWORD style, DWORD exStyle);
int FrameWidth(FrameKind kind);   // per side, horizontally
int FrameHeight(FrameKind kind);  // per side, vertically
bool HasCaption(DWORD style);
int CaptionHeight(DWORD exStyle);  // the caption bar, its bottom line included
// The width a caption's text takes in the caption font.
int CaptionTextWidth(const std::string& text);

// Where the parts of a window lie, in window coordinates; a part the styles do not give is empty.
struct NonClientLayout {
  FrameKind frame = FrameKind::None;
  TRect caption;  // the caption bar without the line under it
  TRect icon;     // the system-menu icon
  TRect closeButton, maxButton, minButton, helpButton;
  TRect menuBar;
  TRect edges;    // inside frame, caption and menu bar: where client and static edges are drawn
  TRect vscroll, hscroll, sizeBox;
  TRect client;
};
NonClientLayout LayoutNonClient(DWORD style, DWORD exStyle, int menuBarHeight, TSize window);

// The thickness of the non-client area on each side (Left = left thickness and so on).
TRect NonClientInsets(DWORD style, DWORD exStyle, int menuBarHeight);

// The window rectangle that gives the client rectangle `rect` (scroll bars not counted, as the
// classic call does not count them).
bool AdjustWindowRectEx(TRect& rect, DWORD style, bool hasMenu, DWORD exStyle);
