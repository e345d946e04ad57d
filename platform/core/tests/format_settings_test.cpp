/*
 * Checks how a locale's strftime patterns become format settings, and how dates and times then
 * print with them. Small tables replace the C library's answers, so these checks do not depend on
 * which locales are installed. FromTable hands such a table to TFormatSettings::FromLangInfo as a
 * lookup function, and the tests compare the resulting patterns or format the shared moment
 * kEvening. The last test also goes through FromLocale with locale names.
 */
#include <gtest/gtest.h>

#include <langinfo.h>

#include <map>

#include "platform/core/DateTime.h"
#include "platform/core/FormatSettings.h"

namespace {

// The langinfo answers of a few real locales, as the C library gives them.
using LangInfo = std::map<int, std::string>;

LangInfo German() {
  // Names are filled in only for kEvening's month and weekday: MON_1 is January, so MON_1 + 2 is
  // March, and DAY_1 is Sunday, so DAY_1 + 2 is Tuesday.
  return {{RADIXCHAR, ","}, {THOUSEP, "."}, {D_FMT, "%d.%m.%Y"}, {T_FMT, "%T"},
          {T_FMT_AMPM, ""}, {AM_STR, ""}, {PM_STR, ""},
          {MON_1 + 2, "März"}, {ABMON_1 + 2, "Mär"}, {DAY_1 + 2, "Dienstag"},
          {ABDAY_1 + 2, "Di"}};
}

LangInfo AmericanEnglish() {
  return {{RADIXCHAR, "."}, {THOUSEP, ","}, {D_FMT, "%m/%d/%Y"}, {T_FMT, "%r"},
          {T_FMT_AMPM, "%I:%M:%S %p"}, {AM_STR, "AM"}, {PM_STR, "PM"}};
}

LangInfo Korean() {
  return {{RADIXCHAR, "."}, {D_FMT, "%Y년 %m월 %d일"}, {T_FMT, "%H시 %M분 %S초"},
          {AM_STR, "오전"}, {PM_STR, "오후"}};
}

TFormatSettings FromTable(const LangInfo& info) {
  return TFormatSettings::FromLangInfo([&](int item) {
    const auto found = info.find(item);
    // An item missing from the table reads as empty text, which is also what nl_langinfo gives for
    // an item it does not know.
    return found == info.end() ? std::string() : found->second;
  });
}

// Day, month, minute and second have one digit, so padded and unpadded patterns print differently,
// and hour 21 tells the 24-hour clock from the 12-hour one.
const TDateTime kEvening = EncodeDate(2024, 3, 5) + EncodeTime(21, 4, 7, 0);

}  // namespace

TEST(FormatSettings, LocalePatternsBecomeFormatPatterns) {
  struct Case {
    const char* name;
    LangInfo info;
    const char *shortDate, *longDate, *shortTime, *longTime, *dateSeparator, *timeSeparator;
  };
  // The long date takes its order of day, month and year from D_FMT. The short time is the long
  // time without its seconds and the text that belongs to them: the Korean pattern loses both "ss"
  // and "초". Minutes are "nn" because "mm" means the month.
  const Case cases[] = {
      {"German", German(), "dd/mm/yyyy", "dddd, d mmmm yyyy", "hh:nn", "hh:nn:ss", ".", ":"},
      {"American", AmericanEnglish(), "mm/dd/yyyy", "dddd, mmmm d, yyyy", "hh:nn ampm",
       "hh:nn:ss ampm", "/", ":"},
      {"Korean", Korean(), "yyyy년 mm월 dd일", "yyyy mmmm d, dddd", "hh시 nn분", "hh시 nn분 ss초",
       "/", ":"},
  };
  for (const Case& c : cases) {
    const TFormatSettings s = FromTable(c.info);
    EXPECT_EQ(s.ShortDateFormat, c.shortDate) << c.name;
    EXPECT_EQ(s.LongDateFormat, c.longDate) << c.name;
    EXPECT_EQ(s.ShortTimeFormat, c.shortTime) << c.name;
    EXPECT_EQ(s.LongTimeFormat, c.longTime) << c.name;
    EXPECT_EQ(s.DateSeparator, c.dateSeparator) << c.name;
    EXPECT_EQ(s.TimeSeparator, c.timeSeparator) << c.name;
  }
}

TEST(FormatSettings, LocaleSettingsFormatAsTheLocaleWrites) {
  const TFormatSettings german = FromTable(German());
  EXPECT_EQ(german.DecimalSeparator, ",");
  EXPECT_EQ(german.ThousandSeparator, ".");
  EXPECT_EQ(FormatDateTime("c", kEvening, german), "05.03.2024 21:04:07");
  EXPECT_EQ(FormatDateTime("dddddd", kEvening, german), "Dienstag, 5 März 2024");
  EXPECT_EQ(german.TimeAMString, "AM");   // the locale gives none: the default stays
  // Names are replaced one at a time: this table has only March, so January keeps its default name
  // beside "März".
  EXPECT_EQ(german.LongMonthNames[0], "January");

  EXPECT_EQ(FormatDateTime("c", kEvening, FromTable(AmericanEnglish())),
            "03/05/2024 09:04:07 PM");
  EXPECT_EQ(FormatDateTime("c", kEvening, FromTable(Korean())),
            "2024년 03월 05일 21시 04분 07초");
}

TEST(FormatSettings, StrftimeLiteralsThatLookLikeSpecifiersStayLiteral) {
  // The "d" of "de" and the "h" between hours and minutes are specifier letters in a format
  // pattern. Without quoting, "de" would print the day number again.
  const TFormatSettings s = FromTable({{D_FMT, "%e de %B de %Y"}, {T_FMT, "%Hh%M:%S %%"},
                                       {MON_1 + 2, "marzo"}});
  EXPECT_EQ(FormatDateTime("ddddd", kEvening, s), "5 de marzo de 2024");
  EXPECT_EQ(FormatDateTime("tt", kEvening, s), "21h04:07 %");
}

TEST(FormatSettings, LocalesThatGiveNothingUseTheDefault) {
  const TFormatSettings defaults = TFormatSettings::Default();
  EXPECT_EQ(TFormatSettings::FromLocale("C"), defaults);
  EXPECT_EQ(TFormatSettings::FromLocale("POSIX"), defaults);
  EXPECT_EQ(TFormatSettings::FromLocale("C.UTF-8"), defaults);
  // An unknown locale name raises nothing and falls back to the defaults.
  EXPECT_EQ(TFormatSettings::FromLocale("xx_NO.SUCH-LOCALE"), defaults);
  EXPECT_EQ(FromTable({}), defaults);
  EXPECT_EQ(defaults.DecimalSeparator, ".");
  EXPECT_EQ(FormatDateTime("c", kEvening, defaults), "3/5/2024 21:04:07");
}
