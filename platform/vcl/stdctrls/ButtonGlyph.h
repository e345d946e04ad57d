#pragma once
// The picture and caption of a speed button or a bitmap button. The glyph bitmap holds up to
// four images side by side: up, disabled, pushed, and held down; a held-down state without its
// own image shows the pushed one, a pushed one the up one, a disabled one the up one embossed. The colour of the bottom-left pixel is
// transparent.

#include <memory>
#include <string>

#include "platform/vcl/graphics/BitmapGraphic.h"
#include "platform/vcl/graphics/Canvas.h"

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
const TEnumInfo& EnumInfo(TButtonLayout);

enum TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };
const TEnumInfo& EnumInfo(TButtonState);

// Where the glyph and the caption go on a face.
struct TButtonContent {
  TPoint glyphPos;
  TRect textBounds;
};

// Places a glyph and a caption of these sizes on a face of clientSize. A margin of -1 centres
// the content; a spacing of -1 spreads glyph and caption evenly.
TButtonContent LayOutButton(TSize clientSize, TSize glyphSize, TSize textSize, TButtonLayout layout,
                            int margin, int spacing);

class TButtonGlyph {
public:
  TButtonGlyph();
  ~TButtonGlyph();

  TBitmap* Glyph() const { return glyph_.get(); }
  // Copies the bitmap; a width that is a whole multiple (up to four) of the height gives the
  // number of images.
  void SetGlyph(const TBitmap* glyph);
  int NumGlyphs() const { return numGlyphs_; }
  void SetNumGlyphs(int value);
  // The size of one image; none without a glyph.
  TSize ImageSize() const;

  // How glyph and caption are placed (LayOutButton); below -1 counts as -1.
  TButtonLayout Layout() const { return layout_; }
  void SetLayout(TButtonLayout value) { layout_ = value; }
  int Margin() const { return margin_; }
  void SetMargin(int value) { margin_ = value < -1 ? -1 : value; }
  int Spacing() const { return spacing_; }
  void SetSpacing(int value) { spacing_ = value < -1 ? -1 : value; }

  // Draws the glyph and the caption on the face in rect for the state, moved by offset.
  // Returns the caption's bounds. textFlags: DT_RTLREADING for a right-to-left caption;
  // mirrored exchanges a glyph at the left for one at the right and back.
  TRect Draw(TCanvas& canvas, const TRect& rect, TPoint offset, const std::string& caption,
             TButtonState state, const TFont* font, unsigned textFlags = 0, bool mirrored = false);

  // Tells the owner the glyph changed.
  void SetOnChange(const TNotifyEvent& event) { glyph_->SetOnChange(event); }

private:
  void DrawImage(DC& dc, TPoint at, TButtonState state) const;

  std::unique_ptr<TBitmap> glyph_;
  int numGlyphs_ = 1;
  TButtonLayout layout_ = blGlyphLeft;
  int margin_ = -1;
  int spacing_ = 4;
};
