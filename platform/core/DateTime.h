#pragma once
// Dates and times as one floating-point number: the whole part counts days since 1899-12-30, the
// fraction is the time of day. Before that day the whole part is negative and the fraction still
// counts forward from midnight (-1.25 is 1899-12-29 06:00).

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/FormatSettings.h"

using TDateTime = double;

constexpr double HoursPerDay = 24, MinsPerDay = 24 * 60, SecsPerDay = MinsPerDay * 60,
                 MSecsPerDay = SecsPerDay * 1000;

// Years 1 to 9999; EConvertError for a day that does not exist.
TDateTime EncodeDate(int year, int month, int day);
// EConvertError unless hour < 24, min < 60, sec < 60 and msec < 1000.
TDateTime EncodeTime(int hour, int min, int sec, int msec);
// EConvertError for a value outside years 1 to 9999 (or not a number).
void DecodeDate(TDateTime value, int& year, int& month, int& day);
void DecodeTime(TDateTime value, int& hour, int& min, int& sec, int& msec);
// 1 for Sunday to 7 for Saturday.
int DayOfWeek(TDateTime value);
bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

// Local date and time now, today at midnight, and the time of day alone.
TDateTime Now();
// Where Now (and so Date and Time) reads the moment: the system's clock unless a source is set,
// as tests and picture tools do to show a fixed moment. An empty source restores the system's
// clock. Returns the source it replaces.
using TNowSource = std::function<TDateTime()>;
TNowSource SetNowSource(TNowSource source);
TDateTime Date();
TDateTime Time();

// Writes a date and time by a pattern:
//   c          short date, then the long time unless the time is exactly midnight
//   d dd       day of the month, without and with a leading zero
//   ddd dddd   short and long day name;  ddddd short date;  dddddd long date
//   m mm       month number (minutes instead right after an hour specifier)
//   mmm mmmm   short and long month name
//   yy yyyy    two- and four-digit year
//   h hh       hour (12-hour when the pattern holds an am/pm specifier)
//   n nn       minute;  s ss  second;  z zzz  millisecond
//   t tt       short and long time
//   am/pm a/p  "am"/"pm" or "a"/"p" in the letter case written;  ampm  the settings' strings
//   / :        the settings' date and time separators
//   '...' "..." literal text; any other character stands for itself.
std::string FormatDateTime(std::string_view format, TDateTime value,
                           const TFormatSettings& settings = FormatSettings);
