#pragma once
// What the designer is told at start: form-designer [--package PATH]... [--screenshot FILE]
// [FORM.dfm], and the packages of its settings file, $XDG_CONFIG_HOME/form-designer/packages
// (~/.config/form-designer/packages without XDG_CONFIG_HOME): one library path a line, blank
// lines and lines starting with # skipped, a relative path taken from the file's folder.

#include <optional>
#include <string>
#include <vector>

struct TDesignerOptions {
  std::vector<std::string> Packages;
  std::string FormFile;
  std::string Screenshot;
};

// Nothing for arguments that do not fit the usage.
std::optional<TDesignerOptions> ParseDesignerArguments(const std::vector<std::string>& args);
// The settings file's path from the environment; empty when neither variable is set.
std::string DesignerSettingsPath();
