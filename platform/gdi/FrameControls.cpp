// Caption buttons, push buttons, check boxes, radio buttons and scroll arrows in the classic
// 3-D look. The glyphs are pixel patterns drawn for the standard button size and scaled to the
// size asked for, nearest pixel.
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/gdi/CoordinateLimits.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Edges.h"

namespace {

// A glyph as rows of characters; '.' is left alone and each other character stands for a colour
// the caller chooses.
struct Glyph {
  std::array<std::string_view, 12> rows;
  int width, height;
};

// Caption glyphs share one 9x9 cell, drawn for a button 14 pixels high.
constexpr int kCaptionCell = 9, kCaptionButtonHeight = 14;
constexpr Glyph kCloseGlyph{{".........",
                             ".##....##",
                             "..##..##.",
                             "...####..",
                             "....##...",
                             "...####..",
                             "..##..##.",
                             ".##....##",
                             "........."}, 9, 9};
constexpr Glyph kMinimizeGlyph{{".........",
                                ".........",
                                ".........",
                                ".........",
                                ".........",
                                ".........",
                                ".........",
                                ".######..",
                                ".######.."}, 9, 9};
constexpr Glyph kMaximizeGlyph{{"#########",
                                "#########",
                                "#.......#",
                                "#.......#",
                                "#.......#",
                                "#.......#",
                                "#.......#",
                                "#.......#",
                                "#########"}, 9, 9};
constexpr Glyph kRestoreGlyph{{"..######.",
                               "..######.",
                               "..#....#.",
                               "######.#.",
                               "######.#.",
                               "#....###.",
                               "#....#...",
                               "#....#...",
                               "######..."}, 9, 9};
constexpr Glyph kHelpGlyph{{"..####...",
                            ".##..##..",
                            ".....##..",
                            "....##...",
                            "...##....",
                            "...##....",
                            ".........",
                            "...##....",
                            "...##...."}, 9, 9};

// Scroll arrows point up and are turned for the other directions; drawn for a 16 pixel button.
constexpr int kScrollButtonSize = 16;
constexpr Glyph kArrowGlyph{{"...#...", "..###..", ".#####.", "#######"}, 7, 4};

// A check box of CHECKBOX_SIZE pixels: a 2 pixel sunken edge round a 9 pixel interior with this
// mark.
constexpr Glyph kCheckGlyph{{"......#",
                             ".....##",
                             "#...###",
                             "##.###.",
                             "#####..",
                             ".###...",
                             "..#...."}, 7, 7};

// A radio button of 12 pixels: 'o' outer and 'i' inner ring, 'w' the well, 'd' the dot. Ring
// pixels above the diagonal from the top right to the bottom left take the shadow colours.
constexpr int kRadioSize = 12;
constexpr Glyph kRadioGlyph{{"....oooo....",
                             "..ooiiiioo..",
                             ".oiiwwwwiio.",
                             ".oiwwwwwwio.",
                             "oiwwwddwwwio",
                             "oiwwddddwwio",
                             "oiwwddddwwio",
                             "oiwwwddwwwio",
                             ".oiwwwwwwio.",
                             ".oiiwwwwiio.",
                             "..ooiiiioo..",
                             "....oooo...."}, 12, 12};

enum class Turn { None, Down, Left, Right };

// The glyph's character at (x, y) of a copy turned as asked.
char GlyphAt(const Glyph& g, int x, int y, Turn turn) {
  switch (turn) {
    case Turn::None: return g.rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
    case Turn::Down: return g.rows[static_cast<size_t>(g.height - 1 - y)][static_cast<size_t>(x)];
    case Turn::Left: return g.rows[static_cast<size_t>(x)][static_cast<size_t>(y)];
    case Turn::Right:
      return g.rows[static_cast<size_t>(g.height - 1 - x)][static_cast<size_t>(y)];
  }
  return '.';
}

// A glyph size made for a button of designSize pixels, for a button of size pixels.
int ScaledSize(int glyphSize, int size, int designSize) {
  return static_cast<int>(static_cast<long long>(glyphSize) * size / designSize);
}

TRect CentredSquare(const TRect& r) {
  const int side = std::min(r.Width(), r.Height());
  const int left = r.Left + (r.Width() - side) / 2, top = r.Top + (r.Height() - side) / 2;
  return {left, top, left + side, top + side};
}

TRect Centred(const TRect& r, int width, int height) {
  const int left = r.Left + (r.Width() - width) / 2, top = r.Top + (r.Height() - height) / 2;
  return {left, top, left + width, top + height};
}

// The glyph row or column that pixel i of n shows. Enlarged, each glyph pixel becomes a block;
// reduced, the first and last glyph pixels stay, so that a frame keeps all its sides.
int GlyphIndex(int i, int n, int glyphSize) {
  if (n >= glyphSize) return static_cast<int>(static_cast<long long>(i) * glyphSize / n);
  if (n == 1) return glyphSize / 2;
  return static_cast<int>((static_cast<long long>(i) * (glyphSize - 1) + (n - 1) / 2) / (n - 1));
}

// Paints the glyph scaled into box; colorOf gives the colour of a character at a glyph position,
// or none to leave the pixel alone.
template <class ColorOf>
void PaintGlyph(DC& dc, const Glyph& glyph, Turn turn, const TRect& box, ColorOf colorOf) {
  TRect visible;
  if (box.IsEmpty() || dc.GetClipBox(visible) == NULLREGION) return;
  const TRect seen = box.Intersect(visible);
  const bool across = turn == Turn::Left || turn == Turn::Right;
  const int gw = across ? glyph.height : glyph.width, gh = across ? glyph.width : glyph.height;
  std::map<TColor, std::vector<TRect>> pixels;
  for (int y = seen.Top; y < seen.Bottom; ++y) {
    const int gy = GlyphIndex(y - box.Top, box.Height(), gh);
    for (int x = seen.Left; x < seen.Right; ++x) {
      const int gx = GlyphIndex(x - box.Left, box.Width(), gw);
      const char ch = GlyphAt(glyph, gx, gy, turn);
      if (ch == '.') continue;
      if (std::optional<TColor> color = colorOf(ch, gx, gy))
        pixels[*color].push_back({x, y, x + 1, y + 1});
    }
  }
  for (const auto& [color, rects] : pixels) dc.FillRgn(Region::FromRects(rects), Brush(color));
}

// A one-colour glyph: black text, or when inactive grey with a white emboss below and right.
void PaintFaceGlyph(DC& dc, const Glyph& glyph, Turn turn, TRect box, unsigned state) {
  if (state & DFCS_PUSHED) box = box.Offset(1, 1);
  const auto in = [](TColor c) { return [c](char, int, int) { return std::optional<TColor>(c); }; };
  if (state & DFCS_INACTIVE) {
    PaintGlyph(dc, glyph, turn, box.Offset(1, 1), in(clBtnHighlight));
    PaintGlyph(dc, glyph, turn, box, in(clBtnShadow));
    return;
  }
  PaintGlyph(dc, glyph, turn, box, in(clBtnText));
}

unsigned LookFlags(unsigned state) {
  return ((state & DFCS_FLAT) ? BF_FLAT : 0u) | ((state & DFCS_MONO) ? BF_MONO : 0u);
}

// The raised face of a button, sunken while pushed; rect becomes the area inside the edge.
void DrawButtonFace(DC& dc, TRect& rect, unsigned state, bool soft) {
  const unsigned flags = BF_RECT | BF_MIDDLE | BF_ADJUST | LookFlags(state);
  if (state & (DFCS_PUSHED | DFCS_CHECKED))
    dc.DrawEdge(rect, EDGE_SUNKEN, flags | BF_SOFT);
  else
    dc.DrawEdge(rect, EDGE_RAISED, flags | (soft ? BF_SOFT : 0u));
}

bool DrawCaptionButton(DC& dc, TRect& rect, unsigned state) {
  const Glyph* glyph = nullptr;
  switch (state & 0xFF) {
    case DFCS_CAPTIONCLOSE: glyph = &kCloseGlyph; break;
    case DFCS_CAPTIONMIN: glyph = &kMinimizeGlyph; break;
    case DFCS_CAPTIONMAX: glyph = &kMaximizeGlyph; break;
    case DFCS_CAPTIONRESTORE: glyph = &kRestoreGlyph; break;
    case DFCS_CAPTIONHELP: glyph = &kHelpGlyph; break;
    default: return false;
  }
  const TRect button = rect;
  TRect inside = rect;
  DrawButtonFace(dc, inside, state & ~DFCS_CHECKED, false);
  const int cell =
      ScaledSize(kCaptionCell, std::min(button.Width(), button.Height()), kCaptionButtonHeight);
  PaintFaceGlyph(dc, *glyph, Turn::None, Centred(button, cell, cell), state);
  if (state & DFCS_ADJUSTRECT) rect = inside;
  return true;
}

bool DrawScrollButton(DC& dc, TRect& rect, unsigned state) {
  Turn turn;
  switch (state & 0xFF) {
    case DFCS_SCROLLUP: turn = Turn::None; break;
    case DFCS_SCROLLDOWN:
    case DFCS_SCROLLCOMBOBOX: turn = Turn::Down; break;  // a combo box's button is a down arrow
    case DFCS_SCROLLLEFT: turn = Turn::Left; break;
    case DFCS_SCROLLRIGHT: turn = Turn::Right; break;
    default: return false;
  }
  const TRect button = rect;
  TRect inside = rect;
  // A pushed arrow button goes flat rather than sunken.
  const unsigned look = (state & DFCS_PUSHED) ? BF_FLAT : LookFlags(state);
  dc.DrawEdge(inside, EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_ADJUST | look);
  const int size = std::min(button.Width(), button.Height());
  const int length = ScaledSize(kArrowGlyph.width, size, kScrollButtonSize);
  const int depth = ScaledSize(kArrowGlyph.height, size, kScrollButtonSize);
  const bool across = turn == Turn::Left || turn == Turn::Right;
  PaintFaceGlyph(dc, kArrowGlyph, turn,
                 Centred(button, across ? depth : length, across ? length : depth), state);
  if (state & DFCS_ADJUSTRECT) rect = inside;
  return true;
}

// Highlight and face in a checkerboard: the face of a button held down by its state and the
// well of a check box in its third state.
Brush DitherBrush() {
  Bitmap cell(2, 2);
  cell.SetPixel(0, 0, ColorToRGB(clBtnHighlight));
  cell.SetPixel(1, 1, ColorToRGB(clBtnHighlight));
  cell.SetPixel(1, 0, ColorToRGB(clBtnFace));
  cell.SetPixel(0, 1, ColorToRGB(clBtnFace));
  return Brush::Pattern(cell);
}

void DrawPushButton(DC& dc, TRect& rect, unsigned state) {
  TRect inside = rect;
  DrawButtonFace(dc, inside, state, true);
  if ((state & DFCS_CHECKED) && !(state & DFCS_PUSHED)) {
    // A button held down by its state shows a dithered face.
    dc.FillRect(inside, DitherBrush());
  }
  if (state & DFCS_ADJUSTRECT) rect = inside;
}

TColor WellColor(unsigned state) {
  return (state & (DFCS_PUSHED | DFCS_INACTIVE)) ? clBtnFace : clWindow;
}

TColor MarkColor(unsigned state) { return (state & DFCS_INACTIVE) ? clGrayText : clBtnText; }

// A check box in its third state, checked, shows a grey mark in a dithered well.
void DrawCheckBox(DC& dc, const TRect& rect, unsigned state, bool threeState) {
  TRect box = CentredSquare(rect);
  const int side = box.Width();
  dc.DrawEdge(box, EDGE_SUNKEN, BF_RECT | BF_ADJUST | LookFlags(state));
  const bool grey = threeState && (state & DFCS_CHECKED);
  dc.FillRect(box, grey ? DitherBrush() : Brush(WellColor(state)));
  if (!(state & DFCS_CHECKED)) return;
  const int mark = ScaledSize(kCheckGlyph.width, side, CHECKBOX_SIZE);
  const TColor color = grey ? clBtnShadow : MarkColor(state);
  PaintGlyph(dc, kCheckGlyph, Turn::None, Centred(box, mark, mark),
             [&](char, int, int) { return std::optional<TColor>(color); });
}

void DrawRadioButton(DC& dc, const TRect& rect, unsigned state) {
  const bool mono = state & DFCS_MONO, flat = state & DFCS_FLAT;
  PaintGlyph(dc, kRadioGlyph, Turn::None, CentredSquare(rect),
             [&](char ch, int x, int y) -> std::optional<TColor> {
               const bool upperLeft = x + y < kRadioSize - 1;
               switch (ch) {
                 case 'o':
                   if (mono) return clWindowFrame;
                   if (flat) return clBtnShadow;
                   return upperLeft ? clBtnShadow : clBtnHighlight;
                 case 'i':
                   if (mono || flat) return WellColor(state);
                   return upperLeft ? cl3DDkShadow : cl3DLight;
                 case 'd':
                   return (state & DFCS_CHECKED) ? MarkColor(state) : WellColor(state);
                 default: return WellColor(state);
               }
             });
}

}  // namespace

bool DC::DrawFrameControl(TRect& rect, unsigned type, unsigned state) {
  rect = ClampRect(rect);
  switch (type) {
    case DFC_CAPTION: return DrawCaptionButton(*this, rect, state);
    case DFC_SCROLL: return DrawScrollButton(*this, rect, state);
    case DFC_BUTTON:
      switch (state & 0xFF) {
        case DFCS_BUTTONPUSH: DrawPushButton(*this, rect, state); return true;
        case DFCS_BUTTONCHECK: DrawCheckBox(*this, rect, state, false); return true;
        case DFCS_BUTTON3STATE: DrawCheckBox(*this, rect, state, true); return true;
        case DFCS_BUTTONRADIO: DrawRadioButton(*this, rect, state); return true;
        default: return false;
      }
    default: return false;
  }
}
