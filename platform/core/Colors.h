#pragma once
// Colour values: 0x00BBGGRR for plain colours, 0x80000000 + index for the system colours, which
// ColorToRGB resolves from the one classic palette.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using TColor = std::uint32_t;
using COLORREF = std::uint32_t;

// Plain colours use the low 24 bits, so this bit alone tells the two kinds apart.
constexpr TColor clSystemColor = 0x80000000u;

// These numbers are positions in the palette array in Colors.cpp, so renumbering one here means
// moving its palette row too.
enum SystemColorIndex : int {
  COLOR_SCROLLBAR = 0, COLOR_BACKGROUND = 1, COLOR_ACTIVECAPTION = 2, COLOR_INACTIVECAPTION = 3,
  COLOR_MENU = 4, COLOR_WINDOW = 5, COLOR_WINDOWFRAME = 6, COLOR_MENUTEXT = 7,
  COLOR_WINDOWTEXT = 8, COLOR_CAPTIONTEXT = 9, COLOR_ACTIVEBORDER = 10, COLOR_INACTIVEBORDER = 11,
  COLOR_APPWORKSPACE = 12, COLOR_HIGHLIGHT = 13, COLOR_HIGHLIGHTTEXT = 14, COLOR_BTNFACE = 15,
  COLOR_BTNSHADOW = 16, COLOR_GRAYTEXT = 17, COLOR_BTNTEXT = 18, COLOR_INACTIVECAPTIONTEXT = 19,
  COLOR_BTNHIGHLIGHT = 20, COLOR_3DDKSHADOW = 21, COLOR_3DLIGHT = 22, COLOR_INFOTEXT = 23,
  // Index 25 has no name, but its place is kept so that COLOR_HOTLIGHT and those after it still
  // meet their own palette rows.
  COLOR_INFOBK = 24, COLOR_HOTLIGHT = 26, COLOR_GRADIENTACTIVECAPTION = 27,
  COLOR_GRADIENTINACTIVECAPTION = 28, COLOR_MENUHILIGHT = 29, COLOR_MENUBAR = 30,
  // One more than the highest index; it sizes the palette and bounds the check in GetSysColor.
  COLOR_ENDCOLORS = 31
};

// Red is in the lowest byte, the reverse of the usual web order: clRed is 0x0000FF and clNavy, a
// dark blue, is 0x800000. clLtGray and clDkGray repeat the values of clSilver and clGray, so the
// value alone cannot tell which name was used.
constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000,
                 clOlive = 0x008080, clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000,
                 clGray = 0x808080, clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00,
                 clYellow = 0x00FFFF, clBlue = 0xFF0000, clFuchsia = 0xFF00FF,
                 clAqua = 0xFFFF00, clWhite = 0xFFFFFF, clLtGray = 0xC0C0C0, clDkGray = 0x808080;
// Markers rather than colours. Both lie above 0xFFFFFF, so no result of RGB equals them, and both
// lack the system bit, so ColorToRGB hands them back as they are. Code that paints has to test for
// them first, since their low 24 bits would read as white and black.
constexpr TColor clNone = 0x1FFFFFFF, clDefault = 0x20000000;

// SystemColor(5) is 0x80000005. The index should fit in the low byte, because ColorToRGB keeps no
// more than that.
constexpr TColor SystemColor(int index) { return clSystemColor | static_cast<TColor>(index); }
constexpr TColor clScrollBar = SystemColor(COLOR_SCROLLBAR),
                 clBackground = SystemColor(COLOR_BACKGROUND),
                 clActiveCaption = SystemColor(COLOR_ACTIVECAPTION),
                 clInactiveCaption = SystemColor(COLOR_INACTIVECAPTION),
                 clMenu = SystemColor(COLOR_MENU), clWindow = SystemColor(COLOR_WINDOW),
                 clWindowFrame = SystemColor(COLOR_WINDOWFRAME),
                 clMenuText = SystemColor(COLOR_MENUTEXT),
                 clWindowText = SystemColor(COLOR_WINDOWTEXT),
                 clCaptionText = SystemColor(COLOR_CAPTIONTEXT),
                 clActiveBorder = SystemColor(COLOR_ACTIVEBORDER),
                 clInactiveBorder = SystemColor(COLOR_INACTIVEBORDER),
                 clAppWorkSpace = SystemColor(COLOR_APPWORKSPACE),
                 clHighlight = SystemColor(COLOR_HIGHLIGHT),
                 clHighlightText = SystemColor(COLOR_HIGHLIGHTTEXT),
                 clBtnFace = SystemColor(COLOR_BTNFACE), clBtnShadow = SystemColor(COLOR_BTNSHADOW),
                 clGrayText = SystemColor(COLOR_GRAYTEXT), clBtnText = SystemColor(COLOR_BTNTEXT),
                 clInactiveCaptionText = SystemColor(COLOR_INACTIVECAPTIONTEXT),
                 clBtnHighlight = SystemColor(COLOR_BTNHIGHLIGHT),
                 cl3DDkShadow = SystemColor(COLOR_3DDKSHADOW),
                 cl3DLight = SystemColor(COLOR_3DLIGHT), clInfoText = SystemColor(COLOR_INFOTEXT),
                 clInfoBk = SystemColor(COLOR_INFOBK), clHotLight = SystemColor(COLOR_HOTLIGHT),
                 clGradientActiveCaption = SystemColor(COLOR_GRADIENTACTIVECAPTION),
                 clGradientInactiveCaption = SystemColor(COLOR_GRADIENTINACTIVECAPTION),
                 clMenuHighlight = SystemColor(COLOR_MENUHILIGHT),
                 clMenuBar = SystemColor(COLOR_MENUBAR);

// Each channel is cut to its low 8 bits, not clamped, so 256 becomes 0. RGB(58, 110, 165) packs
// 0x3A, 0x6E and 0xA5 into 0xA56E3A.
constexpr COLORREF RGB(int r, int g, int b) {
  return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
// The three getters expect a resolved colour: applied to clWindow itself, this one would return
// the index 5 and not the 255 of white.
constexpr int GetRValue(COLORREF c) { return static_cast<int>(c & 0xFF); }
constexpr int GetGValue(COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); }

// The classic palette's value of a system colour index (black for an unknown index).
COLORREF GetSysColor(int index);
// A system colour resolved through the palette; any other value is returned as it is.
COLORREF ColorToRGB(TColor color);

// The cl... names, system colours included, for form files and property editors.
std::optional<std::string> ColorToIdent(TColor color);
std::optional<TColor> IdentToColor(std::string_view ident);
// Every cl... name, the plain colours first, then clNone, clDefault and the system colours.
std::vector<std::string> ColorIdents();
