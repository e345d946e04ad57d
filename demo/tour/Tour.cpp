// The demo's tour: opens the demo program's main window on the screen the platform picks (the
// headless one when there is no display) and writes a PNG picture of it into a folder, the one
// given or else a new one in the temporary directory, printing the path.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "demo/Main.h"
#include "platform/backend/Backend.h"
#include "platform/core/Exception.h"
#include "platform/gdi/ImageFile.h"
#include "platform/user/Desktop.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Screen.h"
#include "platform/user/Timers.h"
#include "platform/user/WindowPos.h"
#include "platform/vcl/Application.h"

namespace {

// A window manager shows a window a moment after the program did: wait for that, a few seconds
// at most, a timer keeping each wait short.
void WaitUntilOnScreen(TCustomForm& form) {
  constexpr UINT_PTR kTick = 0x70C1;
  constexpr UINT kTickMs = 50;
  constexpr int kMaxTicks = 100;
  SetTimer(form.Handle(), kTick, kTickMs, [](HWND, UINT, UINT_PTR, DWORD) {});
  Application->ProcessMessages();
  for (int i = 0; i < kMaxTicks && !IsWindowOnScreen(form.Handle()); ++i) {
    WaitMessage();
    Application->ProcessMessages();
  }
  KillTimer(form.Handle(), kTick);
}

// The window as the screen shows it now, saved as PNG.
void Snapshot(TCustomForm& form, const std::filesystem::path& path) {
  WaitUntilOnScreen(form);
  Application->ProcessMessages();
  TRect bounds;
  GetWindowRect(form.Handle(), bounds);
  // A screen has no transparency: the picture is stored without its unused alpha channel.
  Bitmap shot = Desktop::Current().Display().CaptureScreen(bounds);
  shot.SetPixelFormat(pf24bit);
  SavePngFile(shot, path);
  std::printf("%s\n", path.string().c_str());
}

const char* const kUsage =
    "usage: keldem-tour [FOLDER]\n"
    "Opens KelDem32's main window and writes a PNG picture of it into FOLDER (by default\n"
    "keldem-tour in the temporary directory), printing the path.\n";

// sysexits: a wrong command line.
constexpr int kUsageError = 64;

struct TourOptions {
  bool help = false;
  std::optional<std::filesystem::path> folder;
};

// None when the command line is wrong. "--" ends the options, for a folder named like one.
std::optional<TourOptions> ParseOptions(int argc, char** argv) {
  TourOptions options;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (!optionsEnded && std::strcmp(arg, "--") == 0) {
      optionsEnded = true;
    } else if (!optionsEnded && (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0)) {
      options.help = true;
    } else if (!optionsEnded && arg[0] == '-') {
      std::fprintf(stderr, "keldem-tour: unknown option %s\n", arg);
      return std::nullopt;
    } else if (options.folder) {
      std::fprintf(stderr, "keldem-tour: more than one folder\n");
      return std::nullopt;
    } else {
      options.folder = arg;
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<TourOptions> options = ParseOptions(argc, argv);
  if (!options) {
    std::fputs(kUsage, stderr);
    return kUsageError;
  }
  if (options->help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  try {
    const std::filesystem::path folder =
        options->folder ? *options->folder : std::filesystem::temp_directory_path() / "keldem-tour";
    std::filesystem::create_directories(folder);
    Desktop desktop(CreateBackend(WithoutDisplay::UseHeadless));
    Application->Initialize();
    Application->SetTitle("Kellib Demo");
    Application->CreateForm(MainForm);
    MainForm->Show();
    Snapshot(*MainForm, folder / "keldem32-main.png");
    Application->DestroyComponents();
    return 0;
  } catch (const Exception& e) {
    std::fprintf(stderr, "keldem-tour: %s\n", e.Message().c_str());
    return 1;
  } catch (const std::filesystem::filesystem_error& e) {
    std::fprintf(stderr, "keldem-tour: %s\n", e.what());
    return 1;
  }
}
