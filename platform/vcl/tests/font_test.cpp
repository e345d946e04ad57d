#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/vcl/graphics/GraphicsObjects.h"
#include "GraphicsFixture.h"

TEST(TFont, StartsAsTheDefaultFont) {
  TFont font;
  EXPECT_EQ(font.Name(), "MS Sans Serif");
  EXPECT_EQ(font.Height(), -11);
  // 8 points at 96 dpi are 10.67 pixels, rounded to 11. Read back, 11 pixels are 8.25 points,
  // rounded to 8.
  EXPECT_EQ(font.Size(), 8);
  EXPECT_EQ(font.Color(), clWindowText);
  EXPECT_EQ(font.Charset(), DEFAULT_CHARSET);
  EXPECT_EQ(font.Pitch(), fpDefault);
  EXPECT_TRUE(font.Style().Empty());
  EXPECT_EQ(font.Handle().LogFont().lfHeight, -11);
  // The font keeps the name it was given, while the handle reports the face actually used for it.
  EXPECT_EQ(font.Handle().FaceName(), "Liberation Sans");
}

TEST(TFont, NotifiesOncePerRealChange) {
  struct Case {
    const char* name;
    // The change is held as a function so that the loop can apply the same one twice.
    std::function<void(TFont&)> change;
  };
  // Each value differs from the default, or the first call would notify nothing. Size 14, for
  // example, turns the height from -11 into -19.
  const Case cases[] = {
      {"Name", [](TFont& f) { f.SetName("Courier New"); }},
      {"Height", [](TFont& f) { f.SetHeight(-20); }},
      {"Size", [](TFont& f) { f.SetSize(14); }},
      {"Style", [](TFont& f) { f.SetStyle({fsBold, fsUnderline}); }},
      {"Charset", [](TFont& f) { f.SetCharset(RUSSIAN_CHARSET); }},
      {"Pitch", [](TFont& f) { f.SetPitch(fpFixed); }},
      {"Color", [](TFont& f) { f.SetColor(clRed); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new font for each case keeps one change from hiding or adding to another.
    TFont font;
    ChangeCounter counter;
    counter.Watch(font);
    c.change(font);
    EXPECT_EQ(counter.count, 1);
    c.change(font);  // the same value again
    EXPECT_EQ(counter.count, 1);
  }

  // Values that leave the font as it is notify nothing.
  TFont font;
  ChangeCounter counter;
  counter.Watch(font);
  font.SetSize(8);  // -11 pixels at 96 dpi is already 8 points
  // An empty name is ignored, as the name read back below shows.
  font.SetName("");
  font.SetStyle({});
  // A new resolution alone is no change of the font and does not notify.
  font.SetPixelsPerInch(120);
  EXPECT_EQ(counter.count, 0);
  EXPECT_EQ(font.Name(), "MS Sans Serif");
}

TEST(TFont, SizeAndHeightAtTheResolution) {
  struct Case {
    int pixelsPerInch;
    int size;
    int height;        // what the size gives
    int sizeOfHeight;  // and the size that height reads back as
  };
  // For 10 points at 120 dpi the height is 16.67, so -17 pixels, and 17 * 72 / 120 = 10.2 reads
  // back as 10. The sign is carried through: a size of -8 gives a height of +11.
  const Case cases[] = {
      {96, 8, -11, 8},   {96, 10, -13, 10}, {96, 12, -16, 12}, {96, 9, -12, 9},
      {120, 8, -13, 8},  {120, 10, -17, 10}, {120, 12, -20, 12}, {120, 9, -15, 9},
      {96, -8, 11, -8},  // a negative size asks for a cell height
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pixelsPerInch) + " dpi, " + std::to_string(c.size) + " pt");
    TFont font;
    font.SetPixelsPerInch(c.pixelsPerInch);
    font.SetSize(c.size);
    EXPECT_EQ(font.Height(), c.height);
    EXPECT_EQ(font.Size(), c.sizeOfHeight);
  }

  // Heights between whole points round to the nearest, halves away from zero.
  struct Rounding {
    int pixelsPerInch;
    int height;
    int size;
  };
  // -14 at 96 dpi is 10.5 points and becomes 11, -15 is 11.25 and becomes 11, -18 is 13.5 and
  // becomes 14. At 120 dpi -14 is 8.4 and becomes 8, while a positive height of 25 gives -15.
  for (const Rounding& r : {Rounding{96, -14, 11}, Rounding{96, -15, 11}, Rounding{96, -18, 14},
                            Rounding{120, -14, 8}, Rounding{120, -25, 15}, Rounding{120, 25, -15}}) {
    TFont font;
    font.SetPixelsPerInch(r.pixelsPerInch);
    font.SetHeight(r.height);
    EXPECT_EQ(font.Size(), r.size) << r.height << " px at " << r.pixelsPerInch;
  }
}

TEST(TFont, AssignCopiesEverythingAndNotifiesOnce) {
  TFont source;
  source.SetName("Times New Roman");
  source.SetHeight(-20);
  source.SetStyle({fsItalic, fsStrikeOut});
  source.SetCharset(GREEK_CHARSET);
  source.SetPitch(fpVariable);
  source.SetColor(clNavy);

  TFont font;
  ChangeCounter counter;
  counter.Watch(font);
  // Six properties differ, yet the listener hears of them once, after the copy as a whole.
  font.Assign(&source);
  EXPECT_EQ(counter.count, 1);
  EXPECT_EQ(font.Name(), "Times New Roman");
  EXPECT_EQ(font.Height(), -20);
  EXPECT_EQ(font.Style(), (TFontStyles{fsItalic, fsStrikeOut}));
  EXPECT_EQ(font.Charset(), GREEK_CHARSET);
  EXPECT_EQ(font.Pitch(), fpVariable);
  EXPECT_EQ(font.Color(), clNavy);
  font.Assign(&source);
  EXPECT_EQ(counter.count, 1) << "assigning an equal font changes nothing";

  // Between resolutions the point size carries over.
  TFont large;
  large.SetPixelsPerInch(120);
  large.Assign(&source);  // -20 px at 96 dpi is 15 pt
  EXPECT_EQ(large.Size(), 15);
  // 15 points at 120 dpi are 15 * 120 / 72 = 25 pixels; the source's -20 is not copied as it
  // stands.
  EXPECT_EQ(large.Height(), -25);

  TPen pen;
  // A source that is not a font, or no source, is refused with an exception and not ignored.
  EXPECT_THROW(font.Assign(&pen), EConvertError);
  EXPECT_THROW(font.Assign(nullptr), EConvertError);
}

TEST(TFont, HandleFollowsTheProperties) {
  TFont font;
  // Addresses are compared, so the second call has to return the very same handle object and not
  // an equal one.
  const Font* first = &font.Handle();
  EXPECT_EQ(&font.Handle(), first) << "kept while nothing changes";

  font.SetName("Courier New");
  font.SetHeight(-19);
  font.SetStyle({fsBold, fsItalic, fsUnderline, fsStrikeOut});
  font.SetCharset(RUSSIAN_CHARSET);
  font.SetPitch(fpFixed);
  const LogFont& lf = font.Handle().LogFont();
  EXPECT_EQ(lf.lfFaceName, "Courier New");
  EXPECT_EQ(lf.lfHeight, -19);
  EXPECT_EQ(lf.lfWeight, FW_BOLD);
  EXPECT_TRUE(lf.lfItalic);
  EXPECT_TRUE(lf.lfUnderline);
  EXPECT_TRUE(lf.lfStrikeOut);
  EXPECT_EQ(lf.lfCharSet, RUSSIAN_CHARSET);
  // The two low bits hold the pitch; the mask drops the family bits stored above them.
  EXPECT_EQ(lf.lfPitchAndFamily & 3, FIXED_PITCH);
  EXPECT_EQ(font.Handle().FaceName(), "Liberation Mono");
  EXPECT_EQ(font.Handle().Metrics().tmWeight, FW_BOLD);

  font.SetStyle({});
  // The handle is asked for again, because lf was taken from it before the style changed.
  EXPECT_EQ(font.Handle().LogFont().lfWeight, FW_NORMAL);
  font.SetPitch(fpVariable);
  EXPECT_EQ(font.Handle().LogFont().lfPitchAndFamily & 3, VARIABLE_PITCH);
}
