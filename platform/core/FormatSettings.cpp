#include "platform/core/FormatSettings.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "platform/core/Utf8.h"

TFormatSettings TFormatSettings::Default() {
  TFormatSettings s;
  s.DecimalSeparator = ".";
  s.ThousandSeparator = ",";
  s.DateSeparator = "/";
  s.TimeSeparator = ":";
  s.ShortDateFormat = "m/d/yyyy";
  s.LongDateFormat = "dddd, mmmm d, yyyy";
  s.ShortTimeFormat = "hh:nn";
  s.LongTimeFormat = "hh:nn:ss";
  s.TimeAMString = "AM";
  s.TimePMString = "PM";
  s.ShortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  s.LongMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                      "July",    "August",   "September", "October", "November", "December"};
  s.ShortDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  s.LongDayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  return s;
}

namespace {

// One piece of a strftime pattern: a conversion ("%d", flags and all, kept as its final letter
// and whether it pads) or a run of literal text.
struct PatternPiece {
  bool conversion = false;
  char letter = 0;
  bool unpadded = false;   // "%-d": no leading zero
  std::string text;        // the literal text
};

using Pattern = std::vector<PatternPiece>;

void AppendLiteral(Pattern& out, const std::string& text) {
  if (text.empty()) return;
  if (!out.empty() && !out.back().conversion)
    out.back().text += text;
  else
    out.push_back({false, 0, false, text});
}

// Splits a strftime pattern, expanding the composite conversions (%D, %T, %r, %x ...) so that
// only single fields remain.
Pattern ParseStrftime(const std::string& pattern, const std::function<std::string(int)>& langinfo,
                      int depth = 0) {
  Pattern out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%' || i + 1 >= pattern.size()) {
      AppendLiteral(out, std::string(1, pattern[i]));
      continue;
    }
    bool unpadded = false;
    ++i;
    constexpr std::string_view kFlags = "-_0^#EO";
    for (; i < pattern.size() && kFlags.find(pattern[i]) != std::string_view::npos; ++i)
      unpadded = unpadded || pattern[i] == '-';
    if (i >= pattern.size()) break;
    const char letter = pattern[i];
    std::string composite;
    switch (letter) {
      case 'D': composite = "%m/%d/%y"; break;
      case 'F': composite = "%Y-%m-%d"; break;
      case 'T': composite = "%H:%M:%S"; break;
      case 'R': composite = "%H:%M"; break;
      case 'r': composite = langinfo(T_FMT_AMPM); break;
      case 'x': composite = langinfo(D_FMT); break;
      case 'X': composite = langinfo(T_FMT); break;
      case 'n': AppendLiteral(out, "\n"); continue;
      case 't': AppendLiteral(out, "\t"); continue;
      case '%': AppendLiteral(out, "%"); continue;
      default: out.push_back({true, letter, unpadded, {}}); continue;
    }
    if (depth < 2)   // a locale whose %r refers to itself must not loop
      for (PatternPiece& piece : ParseStrftime(composite, langinfo, depth + 1)) {
        if (piece.conversion)
          out.push_back(piece);
        else
          AppendLiteral(out, piece.text);
      }
  }
  return out;
}

// The literal between the first two fields, when it is one character: the pattern's separator.
std::optional<std::string> SeparatorOf(const Pattern& pattern) {
  for (std::size_t i = 1; i + 1 < pattern.size(); ++i) {
    if (pattern[i].conversion || !pattern[i - 1].conversion || !pattern[i + 1].conversion) continue;
    std::size_t pos = 0;
    const std::string& text = pattern[i].text;
    if (DecodeUtf8(text, pos) && pos == text.size() && text != " ") return text;
    return std::nullopt;
  }
  return std::nullopt;
}

// Literal text in the FormatDateTime language: the separator becomes its placeholder, and
// anything the language would read as a specifier is quoted.
void AppendFormatLiteral(std::string& out, std::string_view text, const std::string& separator,
                         char placeholder) {
  std::size_t i = 0;
  while (i < text.size()) {
    if (!separator.empty() && text.substr(i).starts_with(separator)) {
      out += placeholder;
      i += separator.size();
      continue;
    }
    const char c = text[i++];
    if (c == '"')
      out += "'\"'";
    else if (std::isalpha(static_cast<unsigned char>(c)) || c == '\'' || c == '/' || c == ':')
      out += std::string("\"") + c + "\"";
    else
      out += c;
  }
}

std::string FieldInFormatLanguage(const PatternPiece& piece) {
  const bool pad = !piece.unpadded;
  switch (piece.letter) {
    case 'd': return pad ? "dd" : "d";
    case 'e': return "d";
    case 'm': return pad ? "mm" : "m";
    case 'y': return "yy";
    case 'Y': return "yyyy";
    case 'b': case 'h': return "mmm";
    case 'B': return "mmmm";
    case 'a': return "ddd";
    case 'A': return "dddd";
    case 'H': case 'I': return pad ? "hh" : "h";
    case 'k': case 'l': return "h";
    case 'M': return pad ? "nn" : "n";
    case 'S': return pad ? "ss" : "s";
    case 'p': case 'P': return "ampm";
    default: return "";   // fields the language has no counterpart for are left out
  }
}

std::string ToFormatLanguage(const Pattern& pattern, const std::string& separator,
                             char placeholder) {
  std::string out;
  for (const PatternPiece& piece : pattern) {
    if (piece.conversion)
      out += FieldInFormatLanguage(piece);
    else
      AppendFormatLiteral(out, piece.text, separator, placeholder);
  }
  return out;
}

// The locale data has no long date, so it follows the order of day, month and year in the
// short one.
std::string LongDateInOrderOf(const Pattern& shortDate) {
  std::string order;
  for (const PatternPiece& piece : shortDate) {
    if (!piece.conversion) continue;
    const char field = std::string_view("de").find(piece.letter) != std::string_view::npos ? 'd'
                       : std::string_view("mbBh").find(piece.letter) != std::string_view::npos
                           ? 'm'
                       : std::string_view("yY").find(piece.letter) != std::string_view::npos
                           ? 'y'
                           : 0;
    if (field && order.find(field) == std::string::npos) order += field;
  }
  if (order.starts_with("y")) return "yyyy mmmm d, dddd";
  if (order.starts_with("m")) return "dddd, mmmm d, yyyy";
  return "dddd, d mmmm yyyy";
}

// The short time leaves out the seconds: with the separator in front of them ("%H:%M:%S"), or
// with the unit after them and the blanks before ("%H시 %M분 %S초").
Pattern WithoutSeconds(Pattern pattern, const std::string& separator) {
  const auto seconds = std::find_if(pattern.begin(), pattern.end(), [](const PatternPiece& p) {
    return p.conversion && p.letter == 'S';
  });
  if (seconds == pattern.end()) return pattern;
  auto first = seconds, last = seconds + 1;
  const bool literalBefore = first != pattern.begin() && !(first - 1)->conversion;
  if (literalBefore && (first - 1)->text == separator) {
    --first;
  } else {
    if (last != pattern.end() && !last->conversion) ++last;
    if (literalBefore) {
      std::string& before = (first - 1)->text;
      before.erase(before.find_last_not_of(' ') + 1);
    }
  }
  pattern.erase(first, last);
  return pattern;
}

}  // namespace

TFormatSettings TFormatSettings::FromLangInfo(const std::function<std::string(int)>& langinfo) {
  TFormatSettings s = Default();
  auto take = [&](std::string& field, int item) {
    std::string value = langinfo(item);
    if (!value.empty()) field = std::move(value);
  };
  take(s.DecimalSeparator, RADIXCHAR);
  take(s.ThousandSeparator, THOUSEP);
  take(s.TimeAMString, AM_STR);
  take(s.TimePMString, PM_STR);
  for (int i = 0; i < 12; ++i) {
    take(s.ShortMonthNames[i], ABMON_1 + i);
    take(s.LongMonthNames[i], MON_1 + i);
  }
  for (int i = 0; i < 7; ++i) {
    take(s.ShortDayNames[i], ABDAY_1 + i);
    take(s.LongDayNames[i], DAY_1 + i);
  }
  if (const std::string dateFormat = langinfo(D_FMT); !dateFormat.empty()) {
    const Pattern date = ParseStrftime(dateFormat, langinfo);
    if (const auto separator = SeparatorOf(date)) s.DateSeparator = *separator;
    s.ShortDateFormat = ToFormatLanguage(date, s.DateSeparator, '/');
    s.LongDateFormat = LongDateInOrderOf(date);
  }
  if (const std::string timeFormat = langinfo(T_FMT); !timeFormat.empty()) {
    const Pattern time = ParseStrftime(timeFormat, langinfo);
    if (const auto separator = SeparatorOf(time)) s.TimeSeparator = *separator;
    s.LongTimeFormat = ToFormatLanguage(time, s.TimeSeparator, ':');
    s.ShortTimeFormat =
        ToFormatLanguage(WithoutSeconds(time, s.TimeSeparator), s.TimeSeparator, ':');
  }
  return s;
}

namespace {

bool IsCLocaleName(std::string_view name) {
  return name == "C" || name == "POSIX" || name.starts_with("C.");
}

}  // namespace

TFormatSettings TFormatSettings::FromLocale(const char* name) {
  const locale_t locale = newlocale(LC_ALL_MASK, name ? name : "", static_cast<locale_t>(0));
  if (!locale) return Default();
  // Parts of the locale that are C or POSIX give nothing; the default fills them.
  const bool numericGiven = !IsCLocaleName(nl_langinfo_l(_NL_LOCALE_NAME(LC_NUMERIC), locale));
  const bool timeGiven = !IsCLocaleName(nl_langinfo_l(_NL_LOCALE_NAME(LC_TIME), locale));
  TFormatSettings s = FromLangInfo([&](int item) -> std::string {
    const int category = _NL_ITEM_CATEGORY(item);
    if ((category == LC_NUMERIC && !numericGiven) || (category == LC_TIME && !timeGiven))
      return {};
    return nl_langinfo_l(static_cast<nl_item>(item), locale);
  });
  freelocale(locale);
  return s;
}

// Made ahead of the ordinary static objects, so that their constructors may already format.
[[gnu::init_priority(200)]] TFormatSettings FormatSettings = TFormatSettings::FromLocale();
