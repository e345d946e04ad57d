// The calculator's arithmetic as its user sees it: key sequences typed on the headless screen
// and what the display shows, and the texts the calculator writes for its results.
#include <gtest/gtest.h>

#include <cmath>

#include "CalcFixture.h"

namespace {

using CalculatorKeys = CalcTest;

TEST_F(CalculatorKeys, SequencesShowTheirResults) {
  struct Case {
    const char* keys;
    const char* display;
  };
  const Case cases[] = {
      // Operators act at once, left to right.
      {"2+3*4=", "20"},
      {"10-4-3=", "3"},
      {"7/2=", "3.5"},
      // Percent of the running result for + and -, a hundredth for * and /.
      {"200+10%", "220"},
      {"200-10%", "180"},
      {"200*10%", "20"},
      {"200/10%", "2000"},
      {"10%", "10"},
      // Typing.
      {"07", "7"},
      {"0.7", "0.7"},
      {".5", "0.5"},
      {"1..5", "1.5"},
      {"1234567890123456", "123456789012345"},
      {"12345678901234.56", "12345678901234."},
      {"12_3", "-123"},
      {"5_", "-5"},
      {"5__", "5"},
      {"3_*2=", "-6"},
      // A second operator replaces the first; "=" again changes nothing.
      {"5+*2=", "10"},
      {"2+3==", "5"},
      {"2+3=4", "4"},
      {"2+3=+1=", "6"},
      // Back takes the last character while typing, and nothing after a result.
      {"7\b", "0"},
      {"7\b8", "8"},
      {"123\b\b", "1"},
      {"0.5\b", "0."},
      {"0.5\b\b", "0"},
      {"2+3=\b", "5"},
      // Enter is "=".
      {"2+3\n", "5"},
      // A result too long for the display is shortened; what follows computes with the
      // shortened display value.
      {"1/3=", " 3.333333E-0001"},
      {"2/3=", " 6.666667E-0001"},
      {"1/3=*3=", "0.9999999"},
      {"1_/7=", "- 1.428571E-0001"},
      {"999999999999999+1=", "1e15"},
      {"1/100000=", "1e-5"},
      {"1/10000=", "0.0001"},
      // Clear, by key in either case.
      {"12+3c", "0"},
      {"12+3C4=", "4"},
      // Keys the calculator does not have.
      {"1a2x 3", "123"},
  };
  TCalcForm& form = Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.keys)));
    Keys(form, "c");
    EXPECT_EQ(Keys(form, c.keys), c.display);
  }
}

TEST_F(CalculatorKeys, TheDisplayAfterEachKey) {
  TCalcForm& form = Open();
  EXPECT_EQ(Display(form), "0");
  EXPECT_EQ(PressKeys(form, "2+3*4="), (std::vector<std::string>{"2", "2", "3", "5", "4", "20"}));
  EXPECT_EQ(PressKeys(form, "+10%"), (std::vector<std::string>{"20", "1", "10", "22"}));
}

TEST_F(CalculatorKeys, DivisionByZeroIsAnErrorThatOnlyClearLeaves) {
  TCalcForm& form = Open();
  EXPECT_EQ(Keys(form, "5/0="), "Error");
  for (const char* key : {"7", ".", "_", "\b", "+", "-", "*", "/", "%", "=", "\n"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(key)));
    EXPECT_EQ(Keys(form, key), "Error");
  }
  EXPECT_EQ(Keys(form, "c"), "0");
  EXPECT_EQ(Keys(form, "6*7="), "42");
  // Dividing by zero with percent, and by a typed zero with a fraction.
  EXPECT_EQ(Keys(form, "c5/0%"), "Error");
  EXPECT_EQ(Keys(form, "c5/0.0="), "Error");
}

TEST_F(CalculatorKeys, AResultBeyondTheExtendedRangeIsAnError) {
  TCalcForm& form = Open();
  // Each step multiplies by nearly 10^15; the extended type ends near 10^4932.
  Keys(form, "1");
  std::string display;
  int steps = 0;
  while (display != "Error" && steps < 400) {
    display = Keys(form, "*999999999999999=");
    ++steps;
    ASSERT_EQ(display.find("inf"), std::string::npos) << display;
  }
  EXPECT_EQ(display, "Error");
  EXPECT_GT(steps, 320);  // the range is the extended one, not that of a double
  EXPECT_EQ(Keys(form, "c2+2="), "4");
}

TEST_F(CalculatorKeys, ADecimalCommaIsTypedShownAndReadBack) {
  UseDecimalSeparator(",");
  TCalcForm& form = Open();
  EXPECT_EQ(form.PointButton->Caption(), ",");
  struct Case {
    const char* keys;
    const char* display;
  };
  const Case cases[] = {
      {"0,7", "0,7"},
      {"2,5*2=", "5"},
      {"7/2=", "3,5"},
      // The full stop is not the separator here.
      {"1.5", "15"},
      // The same results as with a full stop, written with the comma.
      {"1/3=", " 3,333333E-0001"},
      {"1/3=*3=", "0,9999999"},
      {"1/100000=", "1e-5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Keys(form, "c");
    EXPECT_EQ(Keys(form, c.keys), c.display);
  }
}

TEST(CalculatorTexts, GeneralAndFixedWidth) {
  const TFormatSettings point = [] {
    TFormatSettings s = TFormatSettings::Default();
    s.DecimalSeparator = ".";
    return s;
  }();
  const TFormatSettings comma = [&] {
    TFormatSettings s = point;
    s.DecimalSeparator = ",";
    return s;
  }();
  struct Case {
    long double value;
    const char* general;
    const char* fixedWidth;
  };
  const Case cases[] = {
      {0, "0", " 0.000000E+0000"},
      {1e15L, "1e15", " 1.000000E+0015"},
      {1e-5L, "1e-5", " 1.000000E-0005"},
      {0.0001L, "0.0001", " 1.000000E-0004"},
      {123456789012345.0L, "123456789012345", " 1.234568E+0014"},
      {1234567890123456.0L, "1.23456789012346e15", " 1.234568E+0015"},
      {1.0L / 3, "0.333333333333333", " 3.333333E-0001"},
      {2.0L / 3, "0.666666666666667", " 6.666667E-0001"},
      {-1.0L / 7, "-0.142857142857143", "-1.428571E-0001"},
      {999999999999999.9L, "1e15", " 1.000000E+0015"},
      {2.5e-300L, "2.5e-300", " 2.500000E-0300"},
      {1.5e-4000L, "1.5e-4000", " 1.500000E-4000"},
      {6.02e4000L, "6.02e4000", " 6.020000E+4000"},
      {1.18973149535723176502e4932L, "1.18973149535723e4932", " 1.189731E+4932"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.general);
    EXPECT_EQ(CalcGeneralText(c.value, point), c.general);
    EXPECT_EQ(CalcFixedWidthText(c.value, point), c.fixedWidth);
  }
  EXPECT_EQ(CalcGeneralText(1.0L / 3, comma), "0,333333333333333");
  EXPECT_EQ(CalcFixedWidthText(1.0L / 3, comma), " 3,333333E-0001");
}

}  // namespace
