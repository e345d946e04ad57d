// Reads arbitrary bytes as a form file, with the test components registered. Whatever reads
// must write, and the written text must read back and write to the same text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"
#include "platform/core/tests/FormTestClasses.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool registered = (RegisterFormTestClasses(), true);
  (void)registered;
  std::string text(reinterpret_cast<const char*>(data), size);

  std::string written;
  try {
    written = WriteComponent(*ReadComponent(text));
  } catch (const Exception&) {
    // A clean refusal is what bad input gets; anything else escapes and is a finding.
  }
  if (!written.empty()) {
    std::string again = WriteComponent(*ReadComponent(written));
    if (again != written) std::abort();
  }

  // The same text into an existing root, which must survive a failure intact.
  TTestForm form(nullptr);
  try {
    ReadComponent(text, form);
  } catch (const Exception&) {
    if (form.ComponentState().Contains(csLoading)) std::abort();
  }
  return 0;
}
