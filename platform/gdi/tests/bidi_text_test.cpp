#include <gtest/gtest.h>

#include <string>

#include "platform/core/Utf8.h"
#include "platform/gdi/BidiText.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/TextCarets.h"
#include "platform/gdi/TextRenderer.h"
#include "TextPixels.h"

namespace {

std::string Utf8(std::u32string_view chars) {
  std::string out;
  for (char32_t c : chars) AppendUtf8(out, c);
  return out;
}

// Hebrew alef, bet, gimel, shalom; Arabic beh, yeh, teh and their joined forms.
const std::u32string kAlefBetGimel = U"\u05D0\u05D1\u05D2";
const std::u32string kShalom = U"\u05E9\u05DC\u05D5\u05DD";
const std::u32string kBayt = U"\u0628\u064A\u062A";

TEST(BidiText, ReordersByTheBidirectionalAlgorithm) {
  struct Case { const char* what; std::u32string logical; bool rtl; std::u32string visual; };
  const Case cases[] = {
      {"latin stays", U"abc, def", false, U"abc, def"},
      {"hebrew reverses", kShalom, false, U"\u05DD\u05D5\u05DC\u05E9"},
      {"a hebrew word inside latin", U"abc " + kAlefBetGimel + U" def", false, U"abc \u05D2\u05D1\u05D0 def"},
      {"latin inside hebrew", kAlefBetGimel + U" abc", true, U"abc \u05D2\u05D1\u05D0"},
      {"digits keep their order in hebrew", U"\u05D0\u05D1 123", false, U"123 \u05D1\u05D0"},
      {"right-to-left reading moves end punctuation left", U"abc!", true, U"!abc"},
      {"brackets mirror in a right-to-left run", U"(\u05D0\u05D1)", true, U"(\u05D1\u05D0)"},
      {"arabic joins and reverses", kBayt, false, U"\uFE96\uFEF4\uFE91"},
  };
  for (const Case& c : cases) {
    const VisualText v = ReorderText(Utf8(c.logical), c.rtl);
    EXPECT_EQ(Utf8(v.chars), Utf8(c.visual)) << c.what;
    ASSERT_EQ(v.logical.size(), c.logical.size()) << c.what;
    // Each displayed character shows one logical character, each logical one once.
    std::vector<int> seen(c.logical.size(), 0);
    for (std::size_t i : v.logical) ++seen.at(i);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), static_cast<long>(c.logical.size())) << c.what;
  }
}

TEST(BidiText, LevelsTellEachCharactersDirection) {
  const VisualText v = ReorderText(Utf8(U"ab " + kAlefBetGimel), false);
  // Display order: a b space gimel bet alef.
  const std::vector<std::size_t> logical{0, 1, 2, 5, 4, 3};
  const std::vector<std::uint8_t> levels{0, 0, 0, 1, 1, 1};
  EXPECT_EQ(v.logical, logical);
  EXPECT_EQ(v.levels, levels);
}

class BidiPixels : public UnhintedText {
protected:
  Font font{Face(-18)};

  // Draws the characters one by one from the left, each on its own so nothing reorders them.
  Bitmap Composed(std::u32string_view visual) {
    Bitmap bm = White(160, 30);
    int x = 4;
    for (char32_t c : visual) {
      const std::string one = Utf8({&c, 1});
      RenderText({bm}, font, {}, TA_LEFT | TA_TOP, {x, 4}, one);
      x += font.TextExtent(one).cx;
    }
    return bm;
  }
  static int Differences(const Bitmap& a, const Bitmap& b) {
    int n = 0;
    for (int y = 0; y < a.Height(); ++y)
      for (int x = 0; x < a.Width(); ++x) n += a.Pixel(x, y) != b.Pixel(x, y);
    return n;
  }
};

TEST_F(BidiPixels, TextIsDrawnInDisplayOrder) {
  struct Case { const char* what; std::u32string logical; unsigned options; std::u32string visual; };
  const Case cases[] = {
      {"hebrew", kShalom, 0, U"\u05DD\u05D5\u05DC\u05E9"},
      {"mixed", U"ab " + kAlefBetGimel + U" cd", 0, U"ab \u05D2\u05D1\u05D0 cd"},
      {"arabic joined", kBayt, 0, U"\uFE96\uFEF4\uFE91"},
      {"right-to-left reading", U"abc!", ETO_RTLREADING, U"!abc"},
  };
  for (const Case& c : cases) {
    Bitmap drawn = White(160, 30);
    RenderText({drawn}, font, {}, TA_LEFT | TA_TOP, {4, 4}, Utf8(c.logical), c.options);
    const Bitmap expected = Composed(c.visual);
    EXPECT_GT(Ink::Of(expected).count, 20) << c.what;
    EXPECT_EQ(Differences(drawn, expected), 0) << c.what;
  }
}

TEST_F(BidiPixels, DrawTextAndTheDeviceContextPassTheReadingOrderOn) {
  const Bitmap expected = Composed(U"!abc");
  Bitmap formatted = White(160, 30);
  TRect rect{4, 4, 160, 30};
  RenderFormattedText({formatted}, font, {}, "abc!", rect, DT_SINGLELINE | DT_RTLREADING);
  EXPECT_EQ(Differences(formatted, expected), 0);

  Bitmap aligned = White(160, 30);
  DC dc(aligned);
  dc.SelectObject(font);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextAlign(TA_RTLREADING);
  dc.TextOut(4, 4, "abc!");
  EXPECT_EQ(Differences(aligned, expected), 0);

  Bitmap plain = White(160, 30);
  RenderText({plain}, font, {}, TA_LEFT | TA_TOP, {4, 4}, "abc!");
  EXPECT_GT(Differences(plain, expected), 0);
}

// The accelerator's underline goes under its character where the line shows it: alef, typed
// first, at the right of bet; "a" of "abc!" read right to left, after the "!".
TEST_F(BidiPixels, AcceleratorsAreUnderlinedWhereTheirCharactersShow) {
  struct Case { const char* what; std::u32string prefixed; unsigned format; std::u32string before, marked; };
  const Case cases[] = {
      {"hebrew", U"&\u05D0\u05D1", 0, U"\u05D1", U"\u05D0"},
      {"right-to-left reading", U"&abc!", DT_RTLREADING, U"!", U"a"},
      {"left to right", U"ab&c", 0, U"ab", U"c"},
  };
  for (const Case& c : cases) {
    const auto draw = [&](std::u32string_view text, unsigned format) {
      Bitmap bm = White(160, 30);
      TRect rect{4, 4, 160, 30};
      RenderFormattedText({bm}, font, {}, Utf8(text), rect, DT_SINGLELINE | c.format | format);
      return bm;
    };
    std::u32string plain = c.prefixed;
    plain.erase(plain.find(U'&'), 1);
    const Bitmap with = draw(c.prefixed, 0), without = draw(plain, DT_NOPREFIX);
    TRect bar{160, 30, 0, 0};
    for (int y = 0; y < with.Height(); ++y)
      for (int x = 0; x < with.Width(); ++x)
        if (with.Pixel(x, y) != without.Pixel(x, y))
          bar = {std::min(bar.Left, x), std::min(bar.Top, y), std::max(bar.Right, x + 1), std::max(bar.Bottom, y + 1)};
    const int left = 4 + font.TextExtent(Utf8(c.before)).cx;
    EXPECT_EQ(bar.Left, left) << c.what;
    EXPECT_EQ(bar.Right, left + font.TextExtent(Utf8(c.marked)).cx) << c.what;
  }
}

// Taking the prefix out of "\xC3&\xA9" joins the broken bytes into one "é", with the mark
// inside it: the underline goes under that character.
TEST_F(BidiPixels, AMarkInsideAJoinedCharacterUnderlinesThatCharacter) {
  Bitmap with = White(160, 30), without = White(160, 30);
  TRect rect{4, 4, 160, 30};
  RenderFormattedText({with}, font, {}, "\xC3&\xA9", rect, DT_SINGLELINE | DT_RTLREADING);
  RenderFormattedText({without}, font, {}, "\xC3\xA9", rect, DT_SINGLELINE | DT_RTLREADING | DT_NOPREFIX);
  int left = 160, right = 0;
  for (int y = 0; y < with.Height(); ++y)
    for (int x = 0; x < with.Width(); ++x)
      if (with.Pixel(x, y) != without.Pixel(x, y)) left = std::min(left, x), right = std::max(right, x + 1);
  EXPECT_EQ(left, 4);
  EXPECT_EQ(right, 4 + font.TextExtent("\xC3\xA9").cx);
}

class Carets : public UnhintedText {
protected:
  Font font{Face(-16)};
  int Advance(std::u32string_view chars) const { return font.TextExtent(Utf8(chars)).cx; }
};

// "ab " then alef bet: shown as a b space bet alef.
TEST_F(Carets, StandAtLeadingEdgesAndMoveByTheScreen) {
  const TextCarets carets(font, Utf8(U"ab \u05D0\u05D1"), false);
  const int a = Advance(U"a"), ab = Advance(U"ab"), abSpace = Advance(U"ab "), w = carets.Width();
  const int alef = Advance(U"\u05D0");
  ASSERT_EQ(carets.Count(), 5u);
  EXPECT_EQ(carets.CaretX(0), 0);
  EXPECT_EQ(carets.CaretX(1), a);
  EXPECT_EQ(carets.CaretX(2), ab);
  EXPECT_EQ(carets.CaretX(3), w);          // before alef: its right side
  EXPECT_EQ(carets.CaretX(4), w - alef);   // before bet: between the two letters
  EXPECT_EQ(carets.CaretX(5), abSpace);    // after bet: its left side
  const std::vector<std::size_t> rightwards{0, 1, 2, 5, 4, 3, 3};
  std::vector<std::size_t> walked{0};
  for (int i = 0; i < 6; ++i) walked.push_back(carets.Right(walked.back()));
  EXPECT_EQ(walked, rightwards);
  std::vector<std::size_t> back{3};
  for (int i = 0; i < 6; ++i) back.push_back(carets.Left(back.back()));
  EXPECT_EQ(back, (std::vector<std::size_t>{3, 4, 5, 2, 1, 0, 0}));
  EXPECT_EQ(carets.PosAt(w + 10), 3u);
  EXPECT_EQ(carets.PosAt(abSpace + 1), 5u);
}

TEST_F(Carets, SelectionCoversItsCharactersWhereverTheyAreShown) {
  const TextCarets carets(font, Utf8(U"ab \u05D0\u05D1"), false);
  const int a = Advance(U"a"), abSpace = Advance(U"ab "), w = carets.Width();
  const int alef = Advance(U"\u05D0");
  using Spans = std::vector<std::pair<int, int>>;
  EXPECT_EQ(carets.Spans(3, 5), (Spans{{abSpace, w}}));
  // b, the space and alef: alef sits at the far right, apart from the others.
  EXPECT_EQ(carets.Spans(1, 4), (Spans{{a, abSpace}, {w - alef, w}}));
  EXPECT_EQ(carets.Spans(4, 1), carets.Spans(1, 4));
  EXPECT_TRUE(carets.Spans(2, 2).empty());
}

TEST_F(Carets, RightToLeftTextStartsAtItsRightEdge) {
  const TextCarets carets(font, Utf8(kAlefBetGimel), true);
  EXPECT_EQ(carets.CaretX(0), carets.Width());
  EXPECT_EQ(carets.CaretX(3), 0);
  EXPECT_EQ(carets.Left(0), 1u);
  EXPECT_EQ(carets.Right(0), 0u);
  const TextCarets empty(font, "", true);
  EXPECT_EQ(empty.CaretX(0), 0);
  EXPECT_EQ(empty.Right(0), 0u);
  EXPECT_EQ(empty.PosAt(50), 0u);
}

}  // namespace
