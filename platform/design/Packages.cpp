#include "platform/design/Packages.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>

namespace {

std::string LastLoaderError() {
  const char* error = dlerror();
  return error ? error : "unknown error";
}

std::string_view Trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

TPackage::TPackage(const std::string& path) : path_(path) {
  library_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library_) throw EPackageError("Cannot load package " + path + ": " + LastLoaderError());
  auto* registration = reinterpret_cast<void (*)()>(dlsym(library_, "Register"));
  try {
    if (!registration) throw EPackageError("Package " + path + " has no Register");
    try {
      registration();
    } catch (const std::exception& e) {
      throw EPackageError("Package " + path + " failed to register: " + e.what());
    }
  } catch (...) {
    dlclose(library_);
    throw;
  }
}

TPackage::~TPackage() { dlclose(library_); }

std::vector<std::unique_ptr<TPackage>> LoadPackages(const std::vector<std::string>& paths,
                                                    std::vector<std::string>& errors) {
  std::vector<std::unique_ptr<TPackage>> packages;
  std::vector<std::filesystem::path> loaded;
  for (const std::string& path : paths) {
    // A library loaded twice is one library: its Register would fill the palette twice.
    std::error_code ignored;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, ignored);
    if (std::find(loaded.begin(), loaded.end(), canonical) != loaded.end()) continue;
    try {
      packages.push_back(std::make_unique<TPackage>(path));
      loaded.push_back(canonical);
    } catch (const EPackageError& e) {
      errors.push_back(e.Message());
    }
  }
  return packages;
}

std::vector<std::string> ReadPackageList(std::string_view settings, const std::string& settingsFolder) {
  std::vector<std::string> paths;
  while (!settings.empty()) {
    const auto end = settings.find('\n');
    const std::string_view line = Trimmed(settings.substr(0, end));
    settings = end == std::string_view::npos ? std::string_view{} : settings.substr(end + 1);
    if (line.empty() || line.front() == '#') continue;
    const std::filesystem::path path(line);
    paths.push_back(path.is_absolute() ? path.string() : (std::filesystem::path(settingsFolder) / path).string());
  }
  return paths;
}
