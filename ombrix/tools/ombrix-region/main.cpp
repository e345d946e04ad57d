// ombrix-region: evaluates one region macro against a window described on the command line, for
// people writing macros.

#include <iostream>
#include <string_view>

#include "ombrix/macro/RegionMacro.h"
#include "ombrix/tools/ombrix-region/EditorListing.h"
#include "ombrix/tools/ombrix-region/MacroFile.h"
#include "ombrix/tools/ombrix-region/RegionOutput.h"
#include "ombrix/tools/ombrix-region/ToolMacroHost.h"
#include "ombrix/tools/ombrix-region/ToolOptions.h"
#include "platform/gdi/ImageFile.h"

namespace {

// sysexits: a wrong command line, an input larger than a macro file may be, an input that cannot
// be read, a picture that cannot be written.
constexpr int kUsage = 64, kTooLarge = 65, kNoInput = 66, kCannotCreate = 73;
// A fault in the macro; a translation stopped at its work limit.
constexpr int kMacroFault = 2, kWorkLimit = 3;

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == "--editor") {
    try {
      PrintEditorListing(ReadMacroFile(argv[2]), std::cout, std::cerr);
      return 0;
    } catch (const EMacroFileError& e) {
      std::cerr << "ombrix-region: " << e.Message() << '\n';
      return kNoInput;
    } catch (const EMacroFileTooLarge& e) {
      std::cerr << "ombrix-region: " << e.Message() << '\n';
      return kTooLarge;
    }
  }
  TToolOptions options;
  try {
    options = ParseToolOptions(argc, argv);
  } catch (const EUsageError& e) {
    std::cerr << "ombrix-region: " << e.Message() << '\n' << kToolUsage << kEditorUsage;
    return kUsage;
  }
  if (options.help) {
    std::cout << kToolUsage << kEditorUsage;
    return 0;
  }

  TToolMacroHost host(GeometryOf(options.window), std::cerr);
  std::string macro;
  try {
    for (const auto& [name, file] : options.macroRegions) host.AddMacroRegion(name, ReadMacroFile(file));
    macro = ReadMacroFile(options.macroFile);
  } catch (const EMacroFileError& e) {
    std::cerr << "ombrix-region: " << e.Message() << '\n';
    return kNoInput;
  } catch (const EMacroFileTooLarge& e) {
    std::cerr << "ombrix-region: " << e.Message() << '\n';
    return kTooLarge;
  }

  std::optional<Region> region;
  try {
    region = TranslateMacro(host, macro, options.name);
  } catch (const ECannotTranslate& e) {
    std::cerr << e.Message() << '\n';
    return kMacroFault;
  } catch (const EExtRgnCrossLink& e) {
    std::cerr << e.Message() << '\n';
    return kMacroFault;
  } catch (const EMacroWorkLimit& e) {
    std::cerr << "ombrix-region: " << e.Message() << '\n';
    return kWorkLimit;
  }
  PrintRegion(std::cout, region);

  if (options.png) {
    try {
      SavePngFile(RegionPicture(region, options.window.size), *options.png);
    } catch (const Exception& e) {
      std::cerr << "ombrix-region: " << e.Message() << '\n';
      return kCannotCreate;
    }
  }
  return 0;
}
