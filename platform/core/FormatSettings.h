#pragma once
// How numbers, dates and times are written: separators, date and time patterns (in the
// FormatDateTime language) and the names of months and days. The global FormatSettings is read
// from the process locale once at start; functions that format or parse take the settings as an
// optional last argument so a caller can pin them.

#include <array>
#include <functional>
#include <string>

struct TFormatSettings {
  // Separators are UTF-8 text, usually one character; a locale may use a multi-byte one.
  std::string DecimalSeparator;
  std::string ThousandSeparator;
  std::string DateSeparator;   // written for "/" in a date-time pattern
  std::string TimeSeparator;   // written for ":"
  std::string ShortDateFormat;
  std::string LongDateFormat;
  std::string ShortTimeFormat;
  std::string LongTimeFormat;
  std::string TimeAMString;
  std::string TimePMString;
  std::array<std::string, 12> ShortMonthNames;   // January first
  std::array<std::string, 12> LongMonthNames;
  std::array<std::string, 7> ShortDayNames;       // Sunday first
  std::array<std::string, 7> LongDayNames;

  // The settings used where the locale says nothing (the C and POSIX locales).
  static TFormatSettings Default();
  // The settings of a named locale, "" meaning the one the environment selects (LC_ALL,
  // LC_NUMERIC, LC_TIME, LANG); the default for every part the locale leaves to C or POSIX, and
  // entirely when the locale cannot be loaded. The process's own locale is not changed.
  static TFormatSettings FromLocale(const char* name = "");
  // The settings a locale's data describes, given as the lookup of one langinfo item (an empty
  // answer means "nothing here": the default stays). The locale's strftime patterns are
  // translated into the FormatDateTime language.
  static TFormatSettings FromLangInfo(const std::function<std::string(int item)>& langinfo);

  friend bool operator==(const TFormatSettings&, const TFormatSettings&) = default;
};

// Read from the environment's locale at start, before the program's own static objects are made.
extern TFormatSettings FormatSettings;
