/*
 * Converts integers and floating point numbers to and from text. Both integer widths share
 * ParseInteger, and the double overload of TryStrToFloat narrows what the long double one reads.
 * The Try functions report failure by their result and leave the caller's value untouched; the
 * throwing and defaulting forms are thin wrappers over them. Floating point text goes through
 * to_chars and from_chars, with the decimal separator swapped in or out by hand.
 */
#include "platform/core/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/core/Exception.h"
#include "platform/core/TextCase.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Reads an integer of `bits` bits (32 or 64) as described in the header.
bool ParseInteger(std::string_view text, int bits, std::int64_t& value) {
  const std::string trimmed = Trim(text);
  std::string_view s = trimmed;
  bool negative = false;
  // The sign comes before the base prefix, so "-$10" reads as -16.
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  int base = 10;
  if (s.starts_with('$')) {
    base = 16;
    s.remove_prefix(1);
  } else if (s.starts_with("0x") || s.starts_with("0X")) {
    base = 16;
    s.remove_prefix(2);
  }
  // Catches blank text as well as a lone sign or prefix, such as "-" or "$".
  if (s.empty()) return false;
  const std::uint64_t widthMax = bits == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bits) - 1;
  // A hexadecimal number may fill the width; a decimal one must fit the signed range.
  const std::uint64_t limit = base == 16 ? widthMax : (widthMax >> 1) + (negative ? 1 : 0);
  std::uint64_t magnitude = 0;
  for (const char c : s) {
    const int digit = base == 16 ? HexValue(c) : (IsDigit(c) ? c - '0' : -1);
    if (digit < 0) return false;
    // Tests before multiplying, so the magnitude can't wrap. With 32 bits and limit 2147483647, a
    // magnitude of 214748364 may take the digit 7, but for 8 the quotient drops to 214748363 and
    // the number is refused.
    if (magnitude > (limit - static_cast<std::uint64_t>(digit)) / static_cast<std::uint64_t>(base))
      return false;
    magnitude = magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
  }
  // Negation is done unsigned, where wrapping is defined, then cut to the width and reinterpreted
  // as signed. At 32 bits "$FFFFFFFF" gives -1, and "-2147483648" passes through 0x80000000 to the
  // smallest int.
  const std::uint64_t bitsValue = (negative ? std::uint64_t{0} - magnitude : magnitude) & widthMax;
  value = bits == 64 ? static_cast<std::int64_t>(bitsValue)
                     : static_cast<std::int32_t>(static_cast<std::uint32_t>(bitsValue));
  return true;
}

[[noreturn]] void NotAnInteger(std::string_view text) {
  throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

}  // namespace

bool TryStrToInt(std::string_view text, int& value) {
  std::int64_t wide;
  if (!ParseInteger(text, 32, wide)) return false;
  value = static_cast<int>(wide);
  return true;
}

bool TryStrToInt64(std::string_view text, std::int64_t& value) {
  return ParseInteger(text, 64, value);
}

int StrToInt(std::string_view text) {
  int value;
  if (!TryStrToInt(text, value)) NotAnInteger(text);
  return value;
}

std::int64_t StrToInt64(std::string_view text) {
  std::int64_t value;
  if (!TryStrToInt64(text, value)) NotAnInteger(text);
  return value;
}

int StrToIntDef(std::string_view text, int fallback) {
  int value;
  return TryStrToInt(text, value) ? value : fallback;
}

// The digits argument is a minimum: 0x1F with 4 gives "001F", while a longer number is never cut.
// The loop body runs once even for zero, which gives "0".
std::string HexDigits(std::uint64_t value, int digits) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  do {
    text.insert(text.begin(), kDigits[value & 0xF]);
    value >>= 4;
  } while (value);
  if (static_cast<int>(text.size()) < digits) text.insert(0, digits - text.size(), '0');
  return text;
}

std::string FloatToStr(long double value, const TFormatSettings& settings) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  // Negative zero also ends here and loses its sign.
  if (value == 0) return "0";

  // Rounded to 15 significant digits first: the notation depends on the rounded exponent.
  char buffer[64];
  // Precision 14 counts the digits after the point, making 15 with the one before it. Rounding can
  // raise the exponent: 999999999999999.9 becomes 1 with exponent 15 and so takes the E notation.
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value,
                                     std::chars_format::scientific, 14);
  const std::string_view scientific(buffer, written.ptr - buffer);
  const std::size_t e = scientific.find('e');
  std::string digits;
  for (const char c : scientific.substr(0, e))
    if (IsDigit(c)) digits += c;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  int exponent = 0;
  std::string_view exponentText = scientific.substr(e + 1);
  // from_chars doesn't accept a leading plus, which to_chars writes for exponents of zero and
  // above.
  if (exponentText.starts_with('+')) exponentText.remove_prefix(1);
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

  std::string text = value < 0 ? "-" : "";
  // The digits have an implied point after the first one. 1234.5 has digits 12345 and exponent 3,
  // so four go before the separator; 1500 has digits 15 and is padded with two zeros; 0.00012 has
  // exponent -4 and gets three zeros after the separator. Beyond this range the result looks like
  // 1E15 or 1.5E-7.
  if (exponent >= -4 && exponent < 15) {
    if (exponent < 0) {
      text += "0" + settings.DecimalSeparator + std::string(-exponent - 1, '0') + digits;
    } else {
      const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
      if (digits.size() <= whole) {
        text += digits + std::string(whole - digits.size(), '0');
      } else {
        text += digits.substr(0, whole) + settings.DecimalSeparator + digits.substr(whole);
      }
    }
  } else {
    text += digits.substr(0, 1);
    if (digits.size() > 1) text += settings.DecimalSeparator + digits.substr(1);
    text += "E" + std::to_string(exponent);
  }
  return text;
}

// Copies the accepted characters into normalized while scanning, with "." for the configured
// separator, then lets from_chars do the conversion. Thousand separators are not accepted.
bool TryStrToFloat(std::string_view text, long double& value, const TFormatSettings& settings) {
  const std::string trimmed = Trim(text);
  std::string_view s = trimmed;
  std::string normalized;   // the number in the form from_chars reads
  std::size_t pos = 0;
  if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
    if (s[pos] == '-') normalized += '-';
    ++pos;
  }
  std::string wholeDigits, fractionDigits;
  while (pos < s.size() && IsDigit(s[pos])) wholeDigits += s[pos++];
  const std::string& separator = settings.DecimalSeparator;
  if (!separator.empty() && s.substr(pos).starts_with(separator)) {
    pos += separator.size();
    while (pos < s.size() && IsDigit(s[pos])) fractionDigits += s[pos++];
  }
  // One side of the separator may be empty, but not both. "INF" and "NAN" fail here as well, since
  // they have no digits.
  if (wholeDigits.empty() && fractionDigits.empty()) return false;
  // The added zeros guarantee a digit on each side of the point: ".5" becomes "0.50" and "5"
  // becomes "5.0".
  normalized += (wholeDigits.empty() ? "0" : wholeDigits) + "." + fractionDigits + "0";

  long exponent = 0;
  if (pos < s.size() && (s[pos] == 'e' || s[pos] == 'E')) {
    normalized += 'e';
    ++pos;
    bool negativeExponent = false;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
      negativeExponent = s[pos] == '-';
      if (negativeExponent) normalized += '-';
      ++pos;
    }
    const std::size_t first = pos;
    while (pos < s.size() && IsDigit(s[pos])) {
      // This copy of the exponent is used only to tell overflow from underflow, so it may stop
      // growing before it could overflow; normalized still receives every digit.
      if (exponent < 1'000'000) exponent = exponent * 10 + (s[pos] - '0');
      normalized += s[pos++];
    }
    if (pos == first) return false;
    if (negativeExponent) exponent = -exponent;
  }
  if (pos != s.size()) return false;

  long double result;
  const char* end = normalized.data() + normalized.size();
  const auto parsed = std::from_chars(normalized.data(), end, result);
  if (parsed.ec == std::errc::result_out_of_range) {
    // Out of range either way; only a number too small to represent has a sound answer.
    const std::size_t significantWhole = wholeDigits.size() - std::min(wholeDigits.size(),
                                         wholeDigits.find_first_not_of('0'));
    const std::size_t leadingZeros = std::min(fractionDigits.size(),
                                              fractionDigits.find_first_not_of('0'));
    // The power of ten of the first nonzero digit. "1e5000" gives 5000 + 1 - 1 = 5000, too large,
    // so it fails; "0.001e-5000" gives -5000 - 2 - 1 = -5003, too small, so it becomes zero with
    // its sign kept.
    const long magnitude = significantWhole > 0 ? exponent + static_cast<long>(significantWhole) - 1
                                                : exponent - static_cast<long>(leadingZeros) - 1;
    if (magnitude >= 0) return false;
    result = normalized.starts_with('-') ? -0.0L : 0.0L;
  } else if (parsed.ec != std::errc() || parsed.ptr != end) {
    return false;
  }
  value = result;
  return true;
}

bool TryStrToFloat(std::string_view text, double& value, const TFormatSettings& settings) {
  long double wide;
  // The range is checked before narrowing, because converting a long double beyond the range of
  // double is undefined.
  if (!TryStrToFloat(text, wide, settings) || std::fabs(wide) > std::numeric_limits<double>::max())
    return false;
  value = static_cast<double>(wide);
  return true;
}

long double StrToFloat(std::string_view text, const TFormatSettings& settings) {
  long double value;
  if (!TryStrToFloat(text, value, settings))
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
  return value;
}
