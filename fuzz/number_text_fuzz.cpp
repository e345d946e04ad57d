// Number and date text on arbitrary input: the input as a number to read and as a date-time
// pattern, and its first bytes as a floating-point value to write.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/core/Exception.h"
#include "platform/core/SysUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  long double number;
  if (TryStrToFloat(text, number)) FloatToStr(number);
  int integer;
  TryStrToInt(text, integer);
  FormatDateTime(text, 45356.25);
  AnsiUpperCase(text);
  if (size >= sizeof(long double)) {
    std::memcpy(&number, data, sizeof number);
    FloatToStr(number);
  }
  return 0;
}
