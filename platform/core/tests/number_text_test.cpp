/*
 * Pins down the conversions between numbers and text: floating point in both directions, and
 * integers in decimal and hexadecimal. Most tests run rows of input and expected output through
 * the functions. For bad text, the Try functions must return false and leave the variable alone,
 * while the plain ones raise EConvertError with the text in the message. WithDecimalComma supplies
 * settings that differ from the defaults only in the decimal separator.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/Exception.h"
#include "platform/core/NumberText.h"

namespace {

TFormatSettings WithDecimalComma() {
  TFormatSettings s = TFormatSettings::Default();
  s.DecimalSeparator = ",";
  return s;
}

// Gives the message of the EConvertError that the call raises. Any other exception passes through
// and fails the test, and a call that raises nothing yields "no error", which matches none of the
// expected messages.
template <typename F>
std::string ConvertErrorOf(F call) {
  try {
    call();
  } catch (const EConvertError& e) {
    return e.Message();
  }
  return "no error";
}

}  // namespace

TEST(FloatToStr, GeneralFormatWithFifteenSignificantDigits) {
  struct Case { long double value; const char* expected; };
  // Plain notation serves from 0.0001 up to just below 1E15, and the choice is made after rounding
  // to 15 digits. Exponents carry no plus sign and no leading zeros. 2/3 ends in 7 because its
  // last digit is rounded, and negative zero loses its sign.
  const Case cases[] = {
      {1e15L, "1E15"},
      {0.00001L, "1E-5"},
      {0.0001L, "0.0001"},
      {1.0L / 3, "0.333333333333333"},
      {2.0L / 3, "0.666666666666667"},
      {123456789012345678.0L, "1.23456789012346E17"},
      {-2.5e20L, "-2.5E20"},
      {1.5e-7L, "1.5E-7"},
      {-0.5L, "-0.5"},
      {-123.456L, "-123.456"},
      {0.0L, "0"},
      {-0.0L, "0"},
      {100.0L, "100"},
      {0.1L, "0.1"},
      {999999999999999.0L, "999999999999999"},
      {999999999999999.9L, "1E15"},         // rounding to 15 digits reaches 1E15
      {0.000099999999999999999L, "0.0001"},  // ... and here leaves scientific notation
      {1e100L, "1E100"},
      {static_cast<long double>(std::numeric_limits<double>::max()), "1.79769313486232E308"},
      {std::numeric_limits<long double>::infinity(), "INF"},
      {-std::numeric_limits<long double>::infinity(), "-INF"},
      {std::numeric_limits<long double>::quiet_NaN(), "NAN"},
  };
  for (const Case& c : cases) EXPECT_EQ(FloatToStr(c.value), c.expected) << c.expected;
}

TEST(FloatToStr, UsesTheSettingsDecimalSeparator) {
  const TFormatSettings comma = WithDecimalComma();
  EXPECT_EQ(FloatToStr(1.5L, comma), "1,5");
  // The separator applies to the digits before the exponent too.
  EXPECT_EQ(FloatToStr(-1.5e-7L, comma), "-1,5E-7");
  EXPECT_EQ(FloatToStr(1.0L / 3, comma), "0,333333333333333");
}

// The first loop goes from text to number and back, the second from number to text and back. A
// double written with at most 15 digits prints as that same decimal, and reading the decimal finds
// the nearest double, which is the one it started from.
TEST(StrToFloat, TextOfFifteenDigitsRoundTrips) {
  for (const char* text : {"0.1", "123.456", "-2.5E20", "1E-5", "1E15", "0.0001",
                           "0.333333333333333", "1.23456789012346E17", "999999999999999", "0"})
    EXPECT_EQ(FloatToStr(StrToFloat(text)), text);
  // A double of at most 15 significant digits comes back exactly.
  for (double value : {0.1, 123.456, -1e-300, 6.02214076e23, 1e15, 0.00001, -98765.4321})
    EXPECT_EQ(static_cast<double>(StrToFloat(FloatToStr(value))), value) << value;
}

TEST(StrToFloat, AcceptsBlanksSignsAndExponents) {
  struct Case { const char* text; long double expected; };
  // Blanks around the number include tabs and line ends, digits may be missing on one side of the
  // separator, and leading zeros do not make a number octal.
  const Case cases[] = {
      {" 1.5 ", 1.5L},  {"+2", 2.0L},       {"-.5", -0.5L},   {"5.", 5.0L},
      {"1e3", 1e3L},    {"1E+3", 1e3L},     {"2.5e-3", 2.5e-3L}, {"\t7\n", 7.0L},
      {"007", 7.0L},    {"1e-99999", 0.0L},  // too small to represent: zero
  };
  for (const Case& c : cases) EXPECT_EQ(StrToFloat(c.text), c.expected) << c.text;
  EXPECT_EQ(StrToFloat("1,5", WithDecimalComma()), 1.5L);
}

TEST(StrToFloat, RejectsAnythingElseWithTheText) {
  // The C library's strtold would take "0x10", "inf" and "nan", but here they are refused.
  // Overflow as in "1e99999" is an error, unlike underflow, which gives zero. Only the separator
  // of the settings in use counts, so "1,5" fails with the defaults and "1.5" fails with the
  // decimal comma.
  for (const char* text : {"", " ", "abc", "1.2.3", "1,5", "e5", "1e", "1e+", "--1", "1 2",
                           "0x10", "$10", "1e99999", ".", "+", "inf", "nan", "1.5x"}) {
    // 42 marks the variable, so a failed attempt that wrote to it would show.
    long double value = 42;
    EXPECT_FALSE(TryStrToFloat(text, value)) << text;
    EXPECT_EQ(value, 42) << text;
    EXPECT_EQ(ConvertErrorOf([&] { StrToFloat(text); }),
              "'" + std::string(text) + "' is not a valid floating point value");
  }
  EXPECT_THROW(StrToFloat("1.5", WithDecimalComma()), EConvertError);
  double narrow;
  EXPECT_FALSE(TryStrToFloat("1e400", narrow));   // fits long double, not double
  EXPECT_TRUE(TryStrToFloat("1e300", narrow));
}

TEST(IntegerText, DecimalAndHexadecimalWithinRange) {
  struct Case { const char* text; int expected; };
  // Hexadecimal digits give the bits of the type: $FFFFFFFF is -1 and $80000000 the smallest int,
  // though neither fits as a positive number. A minus sign before the digits still negates, so
  // -$10 is -16.
  const Case cases[] = {
      {"42", 42},           {" -17 ", -17},      {"+5", 5},           {"$FF", 255},
      {"0x1f", 31},         {"$FFFFFFFF", -1},   {"-$10", -16},       {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<int>::min()},
      {"$80000000", std::numeric_limits<int>::min()},
  };
  for (const Case& c : cases) EXPECT_EQ(StrToInt(c.text), c.expected) << c.text;
  EXPECT_EQ(StrToInt64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(StrToInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(StrToInt64("$FFFFFFFFFFFFFFFF"), -1);
  // This is 2^32, which would come back as 0 if the value passed through 32 bits.
  EXPECT_EQ(StrToInt64("4294967296"), 4294967296);
  EXPECT_EQ(IntToStr(-42), "-42");
  EXPECT_EQ(IntToStr(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
  // The largest unsigned value would print as -1 if it were converted to a signed type on the way.
  EXPECT_EQ(IntToStr(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
}

TEST(IntegerText, BadTextRaisesWithTheText) {
  // The first three lie just outside 32 bits: one above the largest int, one below the smallest,
  // and a hexadecimal value that needs a 33rd bit. "1e3" is good text for a float but not for an
  // integer.
  for (const char* text : {"2147483648", "-2147483649", "$100000000", "", " ", "12a", "1.0", "$",
                           "- 1", "0x", "1e3", "++1", "99999999999999999999"}) {
    int value = 42;
    EXPECT_FALSE(TryStrToInt(text, value)) << text;
    EXPECT_EQ(value, 42) << text;
    EXPECT_EQ(StrToIntDef(text, 7), 7) << text;
    EXPECT_EQ(ConvertErrorOf([&] { StrToInt(text); }),
              "'" + std::string(text) + "' is not a valid integer value");
  }
  // The decimal limit is 2^63 - 1, while hexadecimal text may use all 64 bits, so its first value
  // out of range is 2^64.
  EXPECT_THROW(StrToInt64("9223372036854775808"), EConvertError);
  EXPECT_THROW(StrToInt64("$10000000000000000"), EConvertError);
}

TEST(IntegerText, HexadecimalTextInTheWidthOfTheType) {
  // The second argument is a minimum width: 255 is padded to "00FF", but a longer result is never
  // cut. Negative numbers show all the bits of their type, so -1 gives 2 digits for 8 bits, 8 for
  // 32 and 16 for 64.
  EXPECT_EQ(IntToHex(255, 4), "00FF");
  EXPECT_EQ(IntToHex(-1, 2), "FFFFFFFF");
  EXPECT_EQ(IntToHex(std::int64_t{-1}, 2), "FFFFFFFFFFFFFFFF");
  EXPECT_EQ(IntToHex(std::int8_t{-1}, 1), "FF");
  EXPECT_EQ(IntToHex(0, 0), "0");
  EXPECT_EQ(IntToHex(0x1234ABCDu, 2), "1234ABCD");
}
