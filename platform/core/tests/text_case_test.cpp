#include <gtest/gtest.h>

#include "platform/core/TextCase.h"

// Each row is converted in both directions, so it may hold only letters whose small and capital
// forms map back to each other.
TEST(TextCase, AnsiCaseMapsTheEuropeanAlphabetsBothWays) {
  struct Case { const char* small; const char* capital; };
  const Case cases[] = {
      {"zażółć gęślą jaźń", "ZAŻÓŁĆ GĘŚLĄ JAŹŃ"},                            // Polish
      {"ďťňľĺŕäôčšžýáíéú", "ĎŤŇĽĹŔÄÔČŠŽÝÁÍÉÚ"},                              // Slovak
      {"съешь же ещё этих булок", "СЪЕШЬ ЖЕ ЕЩЁ ЭТИХ БУЛОК"},               // Russian
      {"їжак ґанок ђ љ", "ЇЖАК ҐАНОК Ђ Љ"},                                // Ukrainian, Serbian
      {"ξεσκεπάζω την ψυχοφθόρα ϊ", "ΞΕΣΚΕΠΆΖΩ ΤΗΝ ΨΥΧΟΦΘΌΡΑ Ϊ"},           // Greek
      {"àéîõüÿøþ", "ÀÉÎÕÜŸØÞ"},                                            // Latin-1
      {"őűĳŋ", "ŐŰĲŊ"},                                                    // Latin Extended-A
      {"ầỹ", "ẦỸ"},                                                        // Vietnamese
      {"abc xyz 123", "ABC XYZ 123"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AnsiUpperCase(c.small), c.capital);
    EXPECT_EQ(AnsiLowerCase(c.capital), c.small);
  }
}

TEST(TextCase, LettersWithoutASimplePartner) {
  // The final sigma becomes an ordinary capital, so the way back gives σ even at the end of a
  // word.
  EXPECT_EQ(AnsiUpperCase("ς ı ſ ß × ÷ €"), "Σ I S ß × ÷ €");
  EXPECT_EQ(AnsiLowerCase("İ ΣΟΦΟΣ"), "i σοφοσ");
}

TEST(TextCase, MalformedBytesPassThrough) {
  // The literals are split because a hex escape swallows every hex digit after it, and a and b are
  // such digits.
  EXPECT_EQ(AnsiUpperCase("\xC3" "a\xFF" "b\xE2\x82"), "\xC3" "A\xFF" "B\xE2\x82");
  EXPECT_EQ(AnsiLowerCase("\xC0\x80Z"), "\xC0\x80z");   // an overlong form is not a letter
}

TEST(TextCase, PlainFormsTouchAsciiOnly) {
  EXPECT_EQ(UpperCase("straße äbc"), "STRAßE äBC");
  EXPECT_EQ(LowerCase("ÄBC Straße"), "Äbc straße");
  EXPECT_TRUE(SameText("Hello", "hELLO"));
  EXPECT_FALSE(SameText("Hello", "Hell"));
  EXPECT_FALSE(SameText("ä", "Ä"));
  struct Case { const char* a; const char* b; int sign; };
  // The last row fixes the folding direction: '_' (95) sorts after 'A' (65) but before 'a' (97),
  // so letters are compared as capitals.
  const Case cases[] = {{"abc", "ABD", -1}, {"ABD", "abc", 1}, {"abc", "ABC", 0},
                        {"a", "", 1},       {"", "a", -1},     {"_", "a", 1}};
  for (const Case& c : cases) {
    const int result = CompareText(c.a, c.b);
    EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " " << c.b;
  }
}

// AnsiCompareText orders as the capitals do, byte by byte, malformed bytes included.
TEST(TextCase, AnsiCompareTextOrdersAsTheCapitalsDo) {
  struct Case { const char* a; const char* b; int sign; };
  const Case cases[] = {
      {"item 10", "ITEM 9", -1}, {"äb", "ÄA", 1},         {"ı", "i", 0},
      {"ς", "Σ", 0},             {"straße", "STRASSE", 1}, {"Zebra", "äpfel", -1},
      {"abc", "ab", 1},          {"", "", 0},              {"", "a", -1},
      {"a\xFF", "A\xFE", 1},     {"\xE2\x82", "€", -1},    {"é", "É", 0},
      // A malformed byte against the first byte of a letter's capital: the next bytes decide.
      {"\xC3" "X", "é", -1},     {"\xC3" "\x89", "é", 0},
      // Eight bytes and more: the first differing capital decides, whatever follows it; the
      // neighbours of the small letters ('`' and '{') are not letters.
      {"Item 12345", "ITEM 12344", 1}, {"zaaaaaaa", "Abbbbbbb", 1},  {"aaaaaaaz", "AAAAAAAA", 1},
      {"`aaaaaaa", "@aaaaaaa", 1},     {"{aaaaaaa", "[aaaaaaa", 1},  {"abcdefghXyz", "ABCDEFGHxYZ", 0},
      {"abcdefgh", "ABCDEFGHi", -1},   {"aaaaaaaaé", "AAAAAAAAÉ", 0}, {"aaaaaaé", "AAAAAAAÉ", 1},
  };
  for (const Case& c : cases) {
    const int result = AnsiCompareText(c.a, c.b);
    EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " " << c.b;
    const int reference = AnsiUpperCase(c.a).compare(AnsiUpperCase(c.b));
    EXPECT_EQ((reference > 0) - (reference < 0), c.sign) << c.a << " " << c.b;
  }
}

TEST(TextCase, TrimRemovesBlanksAndControlCharacters) {
  EXPECT_EQ(Trim(" \t x y \r\n"), "x y");
  EXPECT_EQ(TrimLeft(" \t x y \r\n"), "x y \r\n");
  EXPECT_EQ(TrimRight(" \t x y \r\n"), " \t x y");
  EXPECT_EQ(Trim(" \x01 "), "");
  EXPECT_EQ(Trim(""), "");
  EXPECT_EQ(Trim("\xC2\xA0x\xC2\xA0"), "\xC2\xA0x\xC2\xA0");   // a no-break space is text
}
