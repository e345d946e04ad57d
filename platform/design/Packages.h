#pragma once
// Component packages: shared libraries whose `extern "C" void Register()` puts their components
// on the palette and their property editors in the registry. A package stays loaded while its
// TPackage lives; unloading runs the library's finalisation, which takes back what it
// registered (UnRegisterModule in Palette.h). Forms holding its components must be gone first.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Exception.h"

class EPackageError : public Exception { using Exception::Exception; };

class TPackage {
public:
  // Loads the library with every symbol resolved and runs its Register. EPackageError
  // "Cannot load package P: why" when it cannot be loaded, "Package P has no Register" when it
  // lacks the entry, "Package P failed to register: why" when Register throws; the library is
  // unloaded again in each case.
  explicit TPackage(const std::string& path);
  ~TPackage();
  TPackage(const TPackage&) = delete;
  TPackage& operator=(const TPackage&) = delete;

  const std::string& Path() const { return path_; }

private:
  std::string path_;
  void* library_ = nullptr;
};

// Loads the packages in turn, each library once. One that cannot be loaded is left out and its
// EPackageError message added to errors, so that the rest load still.
std::vector<std::unique_ptr<TPackage>> LoadPackages(const std::vector<std::string>& paths,
                                                    std::vector<std::string>& errors);

// The package paths a settings file lists: one a line, blank lines and lines starting with #
// skipped, surrounding spaces dropped. A relative path is taken from the settings file's folder.
std::vector<std::string> ReadPackageList(std::string_view settings, const std::string& settingsFolder);
