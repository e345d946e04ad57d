#include "platform/core/Colors.h"

#include <array>

namespace {

// One row of the name table; name points at a string literal, so it needs no freeing.
struct ColorName {
  TColor value;
  const char* name;
};

// Lookups by value stop at the first match, so two rows with one value would make the later name
// unreachable from ColorToIdent. clLtGray and clDkGray have no row: 0xC0C0C0 gives clSilver and
// 0x808080 gives clGray. The array size is part of the type and has to grow with a new row.
constexpr std::array<ColorName, 48> kColorNames{{
    {clBlack, "clBlack"}, {clMaroon, "clMaroon"}, {clGreen, "clGreen"}, {clOlive, "clOlive"},
    {clNavy, "clNavy"}, {clPurple, "clPurple"}, {clTeal, "clTeal"}, {clGray, "clGray"},
    {clSilver, "clSilver"}, {clRed, "clRed"}, {clLime, "clLime"}, {clYellow, "clYellow"},
    {clBlue, "clBlue"}, {clFuchsia, "clFuchsia"}, {clAqua, "clAqua"}, {clWhite, "clWhite"},
    {clNone, "clNone"}, {clDefault, "clDefault"},
    {clScrollBar, "clScrollBar"}, {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"}, {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"}, {clWindow, "clWindow"}, {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"}, {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"}, {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"}, {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"}, {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"}, {clBtnShadow, "clBtnShadow"}, {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"}, {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"}, {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"}, {clInfoText, "clInfoText"}, {clInfoBk, "clInfoBk"},
    {clHotLight, "clHotLight"}, {clGradientActiveCaption, "clGradientActiveCaption"},
    {clGradientInactiveCaption, "clGradientInactiveCaption"},
    {clMenuHighlight, "clMenuHighlight"}, {clMenuBar, "clMenuBar"},
}};

// The classic standard scheme, indexed by COLOR_ index.
constexpr std::array<COLORREF, COLOR_ENDCOLORS> kClassicPalette{{
    RGB(212, 208, 200),  // COLOR_SCROLLBAR
    RGB(58, 110, 165),   // COLOR_BACKGROUND
    RGB(10, 36, 106),    // COLOR_ACTIVECAPTION
    RGB(128, 128, 128),  // COLOR_INACTIVECAPTION
    RGB(212, 208, 200),  // COLOR_MENU
    RGB(255, 255, 255),  // COLOR_WINDOW
    RGB(0, 0, 0),        // COLOR_WINDOWFRAME
    RGB(0, 0, 0),        // COLOR_MENUTEXT
    RGB(0, 0, 0),        // COLOR_WINDOWTEXT
    RGB(255, 255, 255),  // COLOR_CAPTIONTEXT
    RGB(212, 208, 200),  // COLOR_ACTIVEBORDER
    RGB(212, 208, 200),  // COLOR_INACTIVEBORDER
    RGB(128, 128, 128),  // COLOR_APPWORKSPACE
    RGB(10, 36, 106),    // COLOR_HIGHLIGHT
    RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
    RGB(212, 208, 200),  // COLOR_BTNFACE
    RGB(128, 128, 128),  // COLOR_BTNSHADOW
    RGB(128, 128, 128),  // COLOR_GRAYTEXT
    RGB(0, 0, 0),        // COLOR_BTNTEXT
    RGB(212, 208, 200),  // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
    RGB(64, 64, 64),     // COLOR_3DDKSHADOW
    RGB(212, 208, 200),  // COLOR_3DLIGHT
    RGB(0, 0, 0),        // COLOR_INFOTEXT
    RGB(255, 255, 225),  // COLOR_INFOBK
    RGB(181, 181, 181),  // 25: unused in the classic scheme
    RGB(0, 0, 128),      // COLOR_HOTLIGHT
    RGB(166, 202, 240),  // COLOR_GRADIENTACTIVECAPTION
    RGB(192, 192, 192),  // COLOR_GRADIENTINACTIVECAPTION
    RGB(10, 36, 106),    // COLOR_MENUHILIGHT
    RGB(212, 208, 200),  // COLOR_MENUBAR
}};

}  // namespace

COLORREF GetSysColor(int index) {
  // The check comes before the cast to size_t, which would turn a negative index into a huge one.
  if (index < 0 || index >= COLOR_ENDCOLORS) return RGB(0, 0, 0);
  return kClassicPalette[static_cast<size_t>(index)];
}

COLORREF ColorToRGB(TColor color) {
  // The top bit marks a system colour and the low byte is its index; the bits between are ignored.
  // clWindow, 0x80000005, gives index 5 and so white. clNone and clDefault lack the top bit and
  // come back unchanged.
  if (color & clSystemColor) return GetSysColor(static_cast<int>(color & 0xFF));
  return color;
}

// Values are compared exactly, without resolving system colours: clWindow gives "clWindow"
// although it resolves to the same white as clWhite. A colour without a row gives nullopt, which
// leaves the caller to write it another way.
std::optional<std::string> ColorToIdent(TColor color) {
  for (const auto& c : kColorNames)
    if (c.value == color) return std::string(c.name);
  return std::nullopt;
}

// The length test comes first, so the loop below can index both strings by the same i. An empty
// ident matches no row and gives nullopt.
std::optional<TColor> IdentToColor(std::string_view ident) {
  for (const auto& c : kColorNames)
    if (ident.size() == std::string_view(c.name).size()) {
      bool same = true;  // names compare without regard to case, as identifiers do
      // Setting bit 0x20 turns an upper-case ASCII letter into its lower-case form and leaves
      // digits as they are, so "CL3DLIGHT" finds cl3DLight. The loop ends at the first difference.
      for (size_t i = 0; i < ident.size() && same; ++i)
        same = (ident[i] | 0x20) == (c.name[i] | 0x20);
      if (same) return c.value;
    }
  return std::nullopt;
}

std::vector<std::string> ColorIdents() {
  std::vector<std::string> names;
  for (const ColorName& c : kColorNames) names.emplace_back(c.name);
  return names;
}
