#pragma once
// Numbers to text and back. Integers are written in decimal and read in decimal or, after "$" or
// "0x", in hexadecimal; floating-point numbers are written in the general format with 15
// significant digits and read with the settings' decimal separator.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/FormatSettings.h"

template <std::integral T>
std::string IntToStr(T value) {
  return std::to_string(value);
}

// Leading and trailing blanks and a sign are allowed. A hexadecimal number may use all 32 (or 64)
// bits, so "$FFFFFFFF" reads as -1 as it does in form files and colour values; a decimal one must
// fit the range. EConvertError "'X' is not a valid integer value" otherwise.
int StrToInt(std::string_view text);
std::int64_t StrToInt64(std::string_view text);
int StrToIntDef(std::string_view text, int fallback);
bool TryStrToInt(std::string_view text, int& value);
bool TryStrToInt64(std::string_view text, std::int64_t& value);

// Upper-case hexadecimal with at least `digits` digits; a negative value shows its two's
// complement in the width of its type (IntToHex(-1, 2) is "FFFFFFFF").
std::string HexDigits(std::uint64_t value, int digits);
template <std::integral T>
std::string IntToHex(T value, int digits) {
  return HexDigits(static_cast<std::make_unsigned_t<T>>(value), digits);
}

// 15 significant digits, trailing zeros dropped; plain for magnitudes from 0.0001 up to (not
// including) 1E15 after rounding, otherwise one digit, the fraction and an exponent without
// plus sign or leading zeros: "1E15", "1E-5", "-2.5E20". "NAN", "INF" and "-INF" for the rest.
std::string FloatToStr(long double value, const TFormatSettings& settings = FormatSettings);

// Blanks around the number, a sign, digits with the settings' decimal separator and an exponent
// ("e" or "E", optional sign, digits). EConvertError "'X' is not a valid floating point value"
// for anything else, and for a number beyond the range of long double; one too small to
// represent reads as zero.
long double StrToFloat(std::string_view text, const TFormatSettings& settings = FormatSettings);
bool TryStrToFloat(std::string_view text, long double& value,
                   const TFormatSettings& settings = FormatSettings);
bool TryStrToFloat(std::string_view text, double& value,
                   const TFormatSettings& settings = FormatSettings);
