// Translates arbitrary bytes as the region macro of a form. The bytes up to the first zero are the
// form's macro, those after it the macro of an external region M1 that the form may place; M2
// and M3 lead back to M1 and the form. Only the two macro errors may escape a translation, and
// the name stack must be empty after each one.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ombrix/macro/RegionMacro.h"
#include "ombrix/macro/tests/FakeMacroHost.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find('\0');
  const std::string formMacro = input.substr(0, split);
  const std::string innerMacro = split == std::string::npos ? std::string() : input.substr(split + 1);

  FakeMacroHost host(SizeableForm());
  host.AddFixed("LOGO", Region::Ellipse({0, 0, 40, 30}));
  host.AddFixed("PICT", Region::Rect(20, 5, 80, 15), {100, 50});
  host.AddFixed("EMPTY", std::nullopt);
  host.AddMacro("M1", innerMacro);
  host.AddMacro("M2", "R0,0,W,H\r\nX\r\nTCC(W/2),(H/2),M1");
  host.AddMacro("M3", "TLT0,0,FORMREGION1");
  try {
    CreateRegion(host, formMacro, "FormRegion1");
  } catch (const ECannotTranslate&) {
  } catch (const EExtRgnCrossLink&) {
  }
  if (!host.nameStack.empty()) std::abort();
  return 0;
}
