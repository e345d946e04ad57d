#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Exception.h"

namespace {

// Settings unlike the default so that every separator and pattern shows where it came from.
TFormatSettings TestSettings() {
  TFormatSettings s = TFormatSettings::Default();
  s.DateSeparator = "-";
  s.TimeSeparator = ".";
  s.ShortDateFormat = "d/m/yyyy";
  s.LongDateFormat = "dddd, d mmmm yyyy";
  s.ShortTimeFormat = "h:nn";
  s.LongTimeFormat = "hh:nn:ss";
  s.TimeAMString = "morning";
  s.TimePMString = "evening";
  return s;
}

// The serial is 45356 for the date plus about 0.378 for the time. Its single-digit parts show
// which specifiers pad with zeros.
const TDateTime kMorning = EncodeDate(2024, 3, 5) + EncodeTime(9, 4, 7, 45);   // a Tuesday
const TDateTime kEvening = EncodeDate(2024, 3, 5) + EncodeTime(21, 30, 0, 0);
// With no fraction, "c" leaves out the time altogether.
const TDateTime kMidnight = EncodeDate(2024, 3, 5);

}  // namespace

TEST(FormatDateTime, EachSpecifierOnAFixedDateAndTime) {
  struct Case { const char* format; TDateTime value; const char* expected; };
  // The am/pm and a/p markers copy their letter case from the format, while ampm takes its text
  // from the settings. A marker turns the hour to the 12-hour clock, whether it stands before or
  // after it: midnight becomes 12 and 21:30 becomes 9.
  const Case cases[] = {
      {"c", kMorning, "5-3-2024 09.04.07"},
      {"c", kMidnight, "5-3-2024"},
      {"t", kMorning, "9.04"},
      {"tt", kMorning, "09.04.07"},
      {"ddddd", kMorning, "5-3-2024"},
      {"dddddd", kMorning, "Tuesday, 5 March 2024"},
      {"d", kMorning, "5"},
      {"dd", kMorning, "05"},
      {"ddd", kMorning, "Tue"},
      {"dddd", kMorning, "Tuesday"},
      {"m", kMorning, "3"},
      {"mm", kMorning, "03"},
      {"mmm", kMorning, "Mar"},
      {"mmmm", kMorning, "March"},
      {"yy", kMorning, "24"},
      {"yyyy", kMorning, "2024"},
      {"h", kMorning, "9"},
      {"hh", kMorning, "09"},
      {"n", kMorning, "4"},
      {"nn", kMorning, "04"},
      {"s", kMorning, "7"},
      {"ss", kMorning, "07"},
      {"z", kMorning, "45"},
      {"zzz", kMorning, "045"},
      {"h am/pm", kMorning, "9 am"},
      {"h AM/PM", kEvening, "9 PM"},
      {"h Am/pM", kEvening, "9 pM"},
      {"hh:nn a/p", kEvening, "09.30 p"},
      {"hh ampm", kMidnight, "12 morning"},
      {"ampm h", kEvening, "evening 9"},
      {"hh", kEvening, "21"},
      {"DD.MM.YYYY", kMorning, "05.03.2024"},
  };
  const TFormatSettings settings = TestSettings();
  for (const Case& c : cases)
    EXPECT_EQ(FormatDateTime(c.format, c.value, settings), c.expected) << c.format;
}

TEST(FormatDateTime, LiteralsSeparatorsAndMonthOrMinute) {
  struct Case { const char* format; const char* expected; };
  // A quote left open runs to the end of the format, an unknown letter stands for itself, and
  // multi-byte UTF-8 text passes through whole.
  const Case cases[] = {
      {"d.mm.yyyy", "5.03.2024"},            // a dot is plain text; "/" is the separator
      {"yyyy/mm/dd", "2024-03-05"},
      {"dd mm yyyy t", "05 03 2024 9.04"},
      {"hh:mm", "09.04"},                    // m right after an hour means minutes
      {"h:m:s", "9.4.7"},
      {"h d m", "9 5 3"},                    // ... but not once another specifier came between
      {"'d' d \"m\" m", "d 5 m 3"},
      {"'It''s' h", "Its 9"},                // two quoted runs side by side
      {"\"at\" hh:nn", "at 09.04"},
      {"'unterminated", "unterminated"},
      {"x", "x"},
      {"", ""},
      {"Ü yyyy", "Ü 2024"},
  };
  const TFormatSettings settings = TestSettings();
  for (const Case& c : cases)
    EXPECT_EQ(FormatDateTime(c.format, kMorning, settings), c.expected) << c.format;
}

TEST(FormatDateTime, SettingsThatNameThemselvesDoNotRecurseForEver) {
  TFormatSettings s = TestSettings();
  // "ddddd" stands for the short date format itself, and "c" brings in both the short date and the
  // long time, so each setting leads back to itself.
  s.ShortDateFormat = "ddddd!";
  s.LongTimeFormat = "c";
  const std::string text = FormatDateTime("c", kMorning, s);
  // Each level of expansion adds its own "!", so two marks in front mean at least two levels were
  // entered; the size limit shows that the expansion stops.
  EXPECT_TRUE(text.starts_with("!!")) << text;
  EXPECT_LT(text.size(), 16u) << text;
}

TEST(DateTime, EncodeAndDecodeAgreeAcrossTheCalendar) {
  struct Case { int year, month, day; double serial; };
  // 1 January 1900 is day 2, and 1 March follows 31 + 28 days later as 61, because 1900 had no 29
  // February.
  const Case cases[] = {
      {1899, 12, 30, 0},     {1899, 12, 29, -1},     {1900, 1, 1, 2},  {1900, 3, 1, 61},
      {2000, 2, 29, 36585},  {2024, 3, 5, 45356},    {1, 1, 1, -693593},
      {9999, 12, 31, 2958465},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EncodeDate(c.year, c.month, c.day), c.serial) << c.year << "-" << c.month;
    int y, m, d;
    DecodeDate(c.serial, y, m, d);
    // Packing the parts as yyyymmdd checks all three at once: 5 March 2024 becomes 20240305.
    EXPECT_EQ(y * 10000 + m * 100 + d, c.year * 10000 + c.month * 100 + c.day) << c.serial;
  }
}

TEST(DateTime, TimeOfDayAndDatesBeforeTheEpoch) {
  int y, m, d, h, n, s, ms;
  // Before the epoch the fraction still counts forward from midnight of the day.
  DecodeDate(-1.25, y, m, d);
  DecodeTime(-1.25, h, n, s, ms);
  // The whole part -1 selects 29 December, and 0.25 then counts forward to 06:00; it is not 18:00
  // on the 28th.
  EXPECT_EQ(std::vector<int>({y, m, d, h, n, s, ms}), std::vector<int>({1899, 12, 29, 6, 0, 0, 0}));
  // A fraction a hair below midnight rounds to the next day, not to 24:00.
  DecodeDate(1.0 - 1e-12, y, m, d);
  DecodeTime(1.0 - 1e-12, h, n, s, ms);
  // 1e-12 of a day is about 0.09 microseconds, far below a millisecond. Both decoders must round
  // alike, or the result would be midnight of the 30th, a day early.
  EXPECT_EQ(std::vector<int>({y, m, d, h, n, s, ms}), std::vector<int>({1899, 12, 31, 0, 0, 0, 0}));
  DecodeTime(EncodeTime(23, 59, 59, 999), h, n, s, ms);
  EXPECT_EQ(std::vector<int>({h, n, s, ms}), std::vector<int>({23, 59, 59, 999}));
  // Days count from Sunday as 1, so a Tuesday is 3 and 29 December 1899, a Friday, is 6.
  EXPECT_EQ(DayOfWeek(EncodeDate(2024, 3, 5)), 3);
  EXPECT_EQ(DayOfWeek(-1), 6);
}

TEST(DateTime, ImpossibleValuesRaise) {
  struct Case { int year, month, day; };
  for (const Case& c : {Case{2023, 2, 29}, Case{1900, 2, 29}, Case{2024, 13, 1}, Case{2024, 4, 31},
                        Case{0, 1, 1}, Case{10000, 1, 1}, Case{2024, 1, 0}}) {
    EXPECT_THROW(EncodeDate(c.year, c.month, c.day), EConvertError) << c.year << "-" << c.month;
  }
  EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
  EXPECT_THROW(EncodeTime(0, 60, 0, 0), EConvertError);
  EXPECT_THROW(EncodeTime(0, 0, 0, -1), EConvertError);
  int y, m, d;
  // The last two values lie one day beyond each end of the range. NaN and 1e300 fit no integer, so
  // they have to be refused before any conversion to a day number.
  for (double bad : {std::nan(""), 1e300, -1e300, 2958466.0, -693594.0})
    EXPECT_THROW(DecodeDate(bad, y, m, d), EConvertError) << bad;
  EXPECT_THROW(FormatDateTime("c", std::nan("")), EConvertError);
}

TEST(DateTime, NowIsTodayPlusTheTimeOfDay) {
  const TDateTime today = Date();
  const TDateTime now = Now();
  EXPECT_EQ(today, std::trunc(today));
  // The day may turn between the two readings.
  EXPECT_GE(now, today);
  EXPECT_LT(now, today + 2);
  EXPECT_GE(Time(), 0.0);
  EXPECT_LT(Time(), 1.0);
}

TEST(DateTime, ASetSourceFixesTheMomentUntilItIsTakenAway) {
  const TDateTime moment = EncodeDate(2026, 6, 15) + EncodeTime(10, 30, 5, 0);
  const TNowSource before = SetNowSource([moment] { return moment; });
  EXPECT_EQ(Now(), moment);
  EXPECT_EQ(Date(), EncodeDate(2026, 6, 15));
  EXPECT_NEAR(Time(), EncodeTime(10, 30, 5, 0), 1e-9);  // the day taken away costs some bits
  EXPECT_FALSE(before);
  SetNowSource(nullptr);
  EXPECT_GT(Now(), EncodeDate(2026, 1, 1)) << "the system's clock again";
}
