// The form designer: form-designer [--package PATH]... [--screenshot FILE] [FORM.dfm]. It loads
// the packages of its settings file (DesignerOptions.h) and of the command line, puts their
// components on the palette after the platform's own, and opens the form file given, else a new
// empty form. A package that cannot be loaded is told in a message box and left out. It runs on
// the X display until its main window closes; with --screenshot it writes a PNG picture of its
// windows instead (on the headless screen without a display) and prints the path.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DesignerOptions.h"
#include "DesignerWindow.h"
#include "platform/backend/Backend.h"
#include "platform/design/FormFiles.h"
#include "platform/design/Packages.h"
#include "platform/design/StandardPalette.h"
#include "platform/user/Desktop.h"
#include "platform/user/Screen.h"
#include "platform/user/WindowPos.h"
#include "platform/vcl/forms/Application.h"
#include "platform/vcl/graphics/BitmapGraphic.h"

namespace {

constexpr int kUsageError = 64;

std::vector<std::string> PackagePaths(const TDesignerOptions& options) {
  std::vector<std::string> paths;
  const std::string settings = DesignerSettingsPath();
  if (!settings.empty() && std::filesystem::exists(settings)) {
    try {
      paths = ReadPackageList(ReadTextFile(settings), std::filesystem::path(settings).parent_path().string());
    } catch (const EFileError& e) {
      std::fprintf(stderr, "form-designer: %s\n", e.Message().c_str());
    }
  }
  paths.insert(paths.end(), options.Packages.begin(), options.Packages.end());
  return paths;
}

TRect Union(const TRect& a, const TRect& b) {
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

void WriteScreenshot(Backend& display, TDesignerWindow& window, const std::filesystem::path& path) {
  // A window manager shows the windows a moment after they were shown.
  constexpr std::uint32_t kShowTimeoutMs = 5000;
  TRect area = WindowRect(window.Handle());
  for (TCustomForm* shown : {static_cast<TCustomForm*>(&window), static_cast<TCustomForm*>(window.Properties()),
                             static_cast<TCustomForm*>(window.Form())}) {
    if (!shown) continue;
    WaitUntilOnScreen(shown->Handle(), kShowTimeoutMs);
    area = Union(area, WindowRect(shown->Handle()));
  }
  Application->ProcessMessages();
  TBitmap shot;
  shot.SetImage(display.CaptureScreen(area));
  shot.SetPixelFormat(pf24bit);
  shot.SaveToFile(path);
}

int RunDesigner(Backend& display, const TDesignerOptions& options) {
  RegisterStandardComponents();
  std::vector<std::string> errors;
  // Unloaded only after every form holding their components is gone.
  const std::vector<std::unique_ptr<TPackage>> packages = LoadPackages(PackagePaths(options), errors);
  struct FormsFirst {
    ~FormsFirst() { Application->DestroyComponents(); }
  } formsFirst;
  TDesignerWindow* window = nullptr;
  Application->CreateForm(window);
  window->Show();
  // Nobody answers a message box while a picture is taken: errors go to the standard error.
  const bool screenshot = !options.Screenshot.empty();
  if (screenshot) window->ErrorSink = [](const std::string& text) { std::fprintf(stderr, "form-designer: %s\n", text.c_str()); };
  for (const std::string& error : errors) {
    if (!screenshot) std::fprintf(stderr, "form-designer: %s\n", error.c_str());
    window->ReportError(screenshot ? error : error + "\nThe designer goes on without it.");
  }
  if (options.FormFile.empty() || !window->OpenForm(options.FormFile)) {
    if (screenshot && !options.FormFile.empty()) return 1;
    window->NewForm();
  }
  if (screenshot) {
    WriteScreenshot(display, *window, options.Screenshot);
    std::printf("%s\n", options.Screenshot.c_str());
    return 0;
  }
  Application->Run();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<TDesignerOptions> options = ParseDesignerArguments({argv + 1, argv + argc});
  if (!options) {
    std::fprintf(stderr, "usage: form-designer [--package LIBRARY]... [--screenshot FILE.png] [FORM.dfm]\n");
    return kUsageError;
  }
  try {
    std::unique_ptr<Backend> backend =
        CreateBackend(options->Screenshot.empty() ? WithoutDisplay::Refuse : WithoutDisplay::UseHeadless);
    Backend& display = *backend;
    Desktop desktop(std::move(backend));
    return RunDesigner(display, *options);
  } catch (const Exception& e) {
    std::fprintf(stderr, "form-designer: %s\n", e.Message().c_str());
    return 1;
  }
}
