#include "platform/core/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <utility>

#include "platform/core/Exception.h"

namespace {

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar, and back.
constexpr long DaysFromCivil(long y, int m, int d) {
  // Years are counted from March, so that a leap day falls at the end; January and February belong
  // to the year before.
  y -= m <= 2;
  // Rounds down for negative years too, which keeps yoe within 0 to 399.
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  // Days since 1 March: 1 March gives 0 and 1 January gives 306.
  const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 400 years have 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
  return era * 146097 + doe - 719468;
}

void CivilFromDays(long z, int& year, int& month, int& day) {
  z += 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  // Takes out the leap days passed so far, so that dividing by 365 gives the year within the era.
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  // mp counts from March as 0, so 9 is December and 10 is January, which belongs to the next
  // calendar year.
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// This is -25569, the day number of 1899-12-30 counted from 1970.
constexpr long kEpoch = DaysFromCivil(1899, 12, 30);
constexpr long kFirstDay = DaysFromCivil(1, 1, 1) - kEpoch;
constexpr long kLastDay = DaysFromCivil(9999, 12, 31) - kEpoch;
constexpr long kMSecsPerDay = 86'400'000;

struct DayAndTime {
  long day;    // days since the epoch
  long msec;   // milliseconds since midnight
};

DayAndTime Split(TDateTime value) {
  // Written as a negated condition so that a NaN, for which both comparisons are false, throws as
  // well. The lower bound is open by a whole day because the fraction of a negative value points
  // away from zero.
  if (!(value > kFirstDay - 1.0 && value < kLastDay + 1.0))
    throw EConvertError("Invalid argument to date decode");
  const double whole = std::trunc(value);
  // For -1.25 the day is -1 and the fraction 0.25, giving 21600000 ms, or 06:00.
  DayAndTime split{static_cast<long>(whole), std::lround(std::fabs(value - whole) * MSecsPerDay)};
  if (split.msec >= kMSecsPerDay) {   // rounded up to the next midnight
    split.msec -= kMSecsPerDay;
    ++split.day;
  }
  // Rounding up on the very last day would reach year 10000, so it stays at 23:59:59.999.
  if (split.day > kLastDay) split = {kLastDay, kMSecsPerDay - 1};
  return split;
}

}  // namespace

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// The month must be 1 to 12, as it indexes the array unchecked; EncodeDate tests it first.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

TDateTime EncodeDate(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month))
    throw EConvertError("Invalid argument to date encode");
  return static_cast<double>(DaysFromCivil(year, month, day) - kEpoch);
}

TDateTime EncodeTime(int hour, int min, int sec, int msec) {
  if (hour < 0 || hour >= 24 || min < 0 || min >= 60 || sec < 0 || sec >= 60 || msec < 0 ||
      msec >= 1000)
    throw EConvertError("Invalid argument to time encode");
  // Noon is 43200000 / 86400000 = 0.5. Add the result to dates from day 0 on, but subtract it from
  // negative ones: 06:00 on day -1 is -1.25.
  return (((hour * 60 + min) * 60 + sec) * 1000 + msec) / MSecsPerDay;
}

void DecodeDate(TDateTime value, int& year, int& month, int& day) {
  CivilFromDays(Split(value).day + kEpoch, year, month, day);
}

void DecodeTime(TDateTime value, int& hour, int& min, int& sec, int& msec) {
  long ms = Split(value).msec;
  msec = static_cast<int>(ms % 1000);
  ms /= 1000;
  sec = static_cast<int>(ms % 60);
  ms /= 60;
  min = static_cast<int>(ms % 60);
  hour = static_cast<int>(ms / 60);
}

int DayOfWeek(TDateTime value) {
  const long day = Split(value).day;   // day 0 was a Saturday
  // The remainder may be -6 to 6, and adding 13 makes it positive. Day 0 gives 7 for Saturday, day
  // 1 gives 1 and day -1 gives 6.
  return static_cast<int>(((day % 7) + 13) % 7) + 1;
}

namespace {

TNowSource& NowSource() {
  static TNowSource source;
  return source;
}

TDateTime SystemNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto msec = std::chrono::duration_cast<std::chrono::milliseconds>(
                        now.time_since_epoch()).count() % 1000;
  return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
         EncodeTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59),
                    static_cast<int>(msec < 0 ? msec + 1000 : msec));
}

}  // namespace

TDateTime Now() { return NowSource() ? NowSource()() : SystemNow(); }

TNowSource SetNowSource(TNowSource source) { return std::exchange(NowSource(), std::move(source)); }

TDateTime Date() { return std::trunc(Now()); }

TDateTime Time() {
  // The clock is read once, so both terms belong to the same instant even around midnight.
  const TDateTime now = Now();
  return now - std::trunc(now);
}
