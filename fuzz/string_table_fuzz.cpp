// The string-table source reader on arbitrary text: it reads it or raises EReadError.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/core/Exception.h"
#include "platform/core/StringTableSource.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    ParseStringTable(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const EReadError&) {
  }
  return 0;
}
