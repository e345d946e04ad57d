// The calculator's texts for its results.
#include <charconv>
#include <cmath>

#include "kellib/dialogs/KelCalc.h"
#include "platform/core/NumberText.h"

std::string CalcGeneralText(long double value, const TFormatSettings& settings) {
  std::string text = FloatToStr(value, settings);
  // The calculator writes its exponents in lower case.
  for (char& c : text)
    if (c == 'E') c = 'e';
  return text;
}

std::string CalcFixedWidthText(long double value, const TFormatSettings& settings) {
  if (!std::isfinite(value)) return FloatToStr(value, settings);  // it has no digits to place
  // Seven significant digits as "d.dddddde-01"; an extended value's exponent has at most four
  // digits.
  char buffer[64];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 6);
  const std::string_view scientific(buffer, written.ptr - buffer);
  const std::size_t e = scientific.find('e');
  const std::string_view mantissa = scientific.substr(0, e);
  const char sign = scientific[e + 1];
  std::string_view exponent = scientific.substr(e + 2);

  std::string text = value < 0 ? "-" : " ";
  text += mantissa.substr(mantissa.starts_with('-') ? 1 : 0, 1);
  text += settings.DecimalSeparator;
  text += mantissa.substr(mantissa.find('.') + 1);
  text += 'E';
  text += sign;
  text += std::string(4 - std::min<std::size_t>(4, exponent.size()), '0');
  text += exponent;
  return text;
}
