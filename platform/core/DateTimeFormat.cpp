// FormatDateTime: the pattern language described in DateTime.h.

#include <cmath>

#include "platform/core/DateTime.h"
#include "platform/core/TextCase.h"

namespace {

// pos must not exceed the length of text, or the unsigned subtraction wraps round.
bool StartsWithNoCase(std::string_view text, std::size_t pos, std::string_view prefix) {
  return text.size() - pos >= prefix.size() && SameText(text.substr(pos, prefix.size()), prefix);
}

// Short and long dates and times may name each other; nesting stops here so that settings which
// refer to themselves cannot recurse for ever.
constexpr int kMaxNesting = 3;

// Expands a pattern in one pass from left to right, appending to out_. Write finds quoted text and
// runs of letters, and hands the runs to AmPm or Specifier; Specifier calls Write again for the
// patterns held in the settings, so nested output lands in the same string.
class DateTimeWriter {
public:
  // The value is decoded once, so a value out of range throws before the pattern is looked at. The
  // settings are kept by reference and must outlive the writer.
  DateTimeWriter(TDateTime value, const TFormatSettings& settings) : settings_(settings) {
    DecodeDate(value, year_, month_, day_);
    DecodeTime(value, hour_, min_, sec_, msec_);
    dayOfWeek_ = DayOfWeek(value);
  }

  void Write(std::string_view format, int depth = 0) {
    // The caller's pattern is depth 0; patterns at depths 1 and 2 are still expanded, and one at
    // depth 3 writes nothing.
    if (depth >= kMaxNesting) return;
    // Decided for each pattern on its own: an am/pm inside the short time format does not alter an
    // h in the pattern that names it.
    const bool twelveHour = HasAmPm(format);
    char last = 0;   // the last specifier letter, for "m after h"
    std::size_t i = 0;
    while (i < format.size()) {
      const char c = format[i];
      if (c == '\'' || c == '"') {
        const std::size_t close = format.find(c, i + 1);
        // A quote that is not closed runs to the end of the pattern. Then i ends one past the
        // size, which the loop condition allows for.
        const std::size_t end = close == std::string_view::npos ? format.size() : close;
        out_.append(format.substr(i + 1, end - i - 1));
        i = end + 1;
        continue;
      }
      char letter = UpCase(c);
      const std::size_t count = RunLength(format, i);
      if (letter >= 'A' && letter <= 'Z') {
        // In "hh:mm" the colon leaves last at H, so mm means minutes. It is then recorded as N, so
        // a further mm in the same pattern is the month again.
        if (letter == 'M' && last == 'H') letter = 'N';
        last = letter;
      }
      // Handled apart because the am/pm forms mix different letters and cannot be measured as a
      // run.
      if (letter == 'A') {
        i += AmPm(format, i);
      } else if (Specifier(letter, count, twelveHour, depth)) {
        i += count;
      } else {
        // Copies one character in its original case; an unknown letter that repeats comes round
        // again for the next one.
        out_ += c;
        ++i;
      }
    }
  }

  std::string Result() { return std::move(out_); }

private:
  // Writes the specifier of `count` letters; false for a letter that is no specifier.
  bool Specifier(char letter, std::size_t count, bool twelveHour, int depth) {
    // Longer runs are consumed whole but ask for no more than two digits, so "hhh" writes the same
    // as "hh".
    const std::size_t digits = std::min<std::size_t>(count, 2);
    switch (letter) {
      case '/': out_ += settings_.DateSeparator; break;
      case ':': out_ += settings_.TimeSeparator; break;
      // For the year 2005, y and yy write 05; three or more letters write 2005. The year 33
      // becomes 0033 in the long form.
      case 'Y': Number(count <= 2 ? year_ % 100 : year_, count <= 2 ? 2 : 4); break;
      case 'M':
        if (count <= 2) Number(month_, count);
        else if (count == 3) out_ += settings_.ShortMonthNames[month_ - 1];
        else out_ += settings_.LongMonthNames[month_ - 1];
        break;
      case 'D':
        // The name arrays start at 0 while dayOfWeek_ starts at 1 for Sunday, hence the
        // subtraction. Runs of six or more take the long date.
        if (count <= 2) Number(day_, count);
        else if (count == 3) out_ += settings_.ShortDayNames[dayOfWeek_ - 1];
        else if (count == 4) out_ += settings_.LongDayNames[dayOfWeek_ - 1];
        else if (count == 5) Write(settings_.ShortDateFormat, depth + 1);
        else Write(settings_.LongDateFormat, depth + 1);
        break;
      // Maps 0 to 12, 12 to 12 and 13 to 1.
      case 'H': Number(twelveHour ? (hour_ + 11) % 12 + 1 : hour_, digits); break;
      case 'N': Number(min_, digits); break;
      case 'S': Number(sec_, digits); break;
      // 7 ms is written as 7 by z and zz, and as 007 by zzz.
      case 'Z': Number(msec_, count >= 3 ? 3 : 1); break;
      case 'T':
        Write(count == 1 ? settings_.ShortTimeFormat : settings_.LongTimeFormat, depth + 1);
        break;
      case 'C':
        Write(settings_.ShortDateFormat, depth + 1);
        // Tests the decoded fields, so a time that rounds to midnight counts as midnight.
        if (hour_ || min_ || sec_ || msec_) {
          out_ += ' ';
          Write(settings_.LongTimeFormat, depth + 1);
        }
        break;
      // Tells Write to copy the letter as literal text.
      default: return false;
    }
    return true;
  }

  // How many times the letter at pos repeats, in either case; separators count one at a time.
  static std::size_t RunLength(std::string_view format, std::size_t pos) {
    const char letter = UpCase(format[pos]);
    // A separator counts as a run of one, so "//" writes the date separator twice.
    if (letter < 'A' || letter > 'Z') return 1;
    std::size_t end = pos + 1;
    while (end < format.size() && UpCase(format[end]) == letter) ++end;
    return end - pos;
  }

  // Skips quoted text, so 'am/pm' in quotes does not turn on the 12-hour clock. The forms tested
  // here are the ones AmPm writes; a new form has to be added to both.
  static bool HasAmPm(std::string_view format) {
    char quote = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
      const char c = format[i];
      if (quote) {
        if (c == quote) quote = 0;
      } else if (c == '\'' || c == '"') {
        quote = c;
      } else if (StartsWithNoCase(format, i, "am/pm") || StartsWithNoCase(format, i, "a/p") ||
                 StartsWithNoCase(format, i, "ampm")) {
        return true;
      }
    }
    return false;
  }

  // Writes the am/pm specifier at pos (or a plain "a") and returns how much of the format it took.
  std::size_t AmPm(std::string_view format, std::size_t pos) {
    const bool pm = hour_ >= 12;
    if (StartsWithNoCase(format, pos, "am/pm")) {
      // Copies from the pattern itself, which keeps its letter case: at 15:00 "AM/PM" gives PM,
      // taken from offset 3. Noon counts as pm and midnight as am.
      out_.append(format.substr(pm ? pos + 3 : pos, 2));
      return 5;
    }
    if (StartsWithNoCase(format, pos, "a/p")) {
      out_ += format[pm ? pos + 2 : pos];
      return 3;
    }
    if (StartsWithNoCase(format, pos, "ampm")) {
      out_ += pm ? settings_.TimePMString : settings_.TimeAMString;
      return 4;
    }
    // A plain letter a is literal text, taken one at a time.
    out_ += format[pos];
    return 1;
  }

  // Pads with zeros on the left but does not shorten, so callers reduce the value first, as the
  // two-digit year does.
  void Number(int value, std::size_t digits) {
    std::string text = std::to_string(value);
    if (text.size() < digits) out_.append(digits - text.size(), '0');
    out_ += text;
  }

  const TFormatSettings& settings_;
  int year_, month_, day_, hour_, min_, sec_, msec_, dayOfWeek_;
  std::string out_;
};

}  // namespace

std::string FormatDateTime(std::string_view format, TDateTime value,
                           const TFormatSettings& settings) {
  // The output is moved out of the writer, so Result is called once, after the last Write.
  DateTimeWriter writer(value, settings);
  writer.Write(format);
  return writer.Result();
}
