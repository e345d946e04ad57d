#include "DesignerOptions.h"

#include <cstdlib>
#include <filesystem>

std::optional<TDesignerOptions> ParseDesignerArguments(const std::vector<std::string>& args) {
  TDesignerOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if ((arg == "--package" || arg == "--screenshot") && i + 1 < args.size()) {
      if (arg == "--package") options.Packages.push_back(args[++i]);
      else options.Screenshot = args[++i];
    } else if (arg.starts_with("-") || !options.FormFile.empty()) {
      return std::nullopt;
    } else {
      options.FormFile = arg;
    }
  }
  return options;
}

std::string DesignerSettingsPath() {
  std::filesystem::path folder;
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config) folder = config;
  else if (const char* home = std::getenv("HOME"); home && *home) folder = std::filesystem::path(home) / ".config";
  else return {};
  return (folder / "form-designer" / "packages").string();
}
