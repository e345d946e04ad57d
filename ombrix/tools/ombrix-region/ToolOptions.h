#pragma once
// The command line of ombrix-region.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ombrix/tools/ombrix-region/WindowGeometry.h"
#include "platform/core/Exception.h"

// A command line the tool does not understand.
class EUsageError : public Exception { using Exception::Exception; };

struct TToolOptions {
  TWindowOptions window;
  std::string name = "FormRegion1";
  std::optional<std::string> png;
  std::vector<std::pair<std::string, std::string>> macroRegions;  // name, file
  std::string macroFile;
  bool help = false;
};

// The options of argv[1..]; raises EUsageError with what is wrong.
TToolOptions ParseToolOptions(int argc, const char* const* argv);

extern const char* const kToolUsage;
