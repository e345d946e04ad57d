#include "platform/vcl/menus/Accelerator.h"

#include <cctype>
#include <optional>

#include "platform/core/Utf8.h"

namespace {

char32_t Folded(char32_t c) { return c < 0x80 ? static_cast<char32_t>(std::toupper(static_cast<int>(c))) : c; }

}  // namespace

char32_t AcceleratorOf(std::string_view caption) {
  std::size_t pos = 0;
  while (pos < caption.size()) {
    if (caption[pos] == '&') {
      ++pos;
      if (pos < caption.size() && caption[pos] == '&') {
        ++pos;
        continue;
      }
      const std::optional<char32_t> c = DecodeUtf8(caption, pos);
      return c ? Folded(*c) : 0;
    }
    ++pos;
  }
  return 0;
}

bool IsAccel(char32_t typed, std::string_view caption) {
  const char32_t accel = AcceleratorOf(caption);
  return accel != 0 && Folded(typed) == accel;
}
