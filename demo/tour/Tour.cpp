// The demo's tour: opens the demo program's windows one after another on the screen the platform
// picks (the headless one when there is no display) and writes a PNG picture of each into a
// folder, the one given or else a new one in the temporary directory, printing each path.
#include <cstdio>
#include <filesystem>
#include <string>

#include "demo/Main.h"
#include "platform/backend/Backend.h"
#include "platform/core/Exception.h"
#include "platform/gdi/ImageFile.h"
#include "platform/user/Desktop.h"
#include "platform/user/WindowPos.h"
#include "platform/vcl/Application.h"

namespace {

// The window as the screen shows it now, saved as PNG.
void Snapshot(TCustomForm& form, const std::filesystem::path& path) {
  Application->ProcessMessages();
  TRect bounds;
  GetWindowRect(form.Handle(), bounds);
  // A screen has no transparency: the picture is stored without its unused alpha channel.
  Bitmap shot = Desktop::Current().Display().CaptureScreen(bounds);
  shot.SetPixelFormat(pf24bit);
  SavePngFile(shot, path);
  std::printf("%s\n", path.string().c_str());
}

std::filesystem::path OutputFolder(int argc, char** argv) {
  const std::filesystem::path folder =
      argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::temp_directory_path() / "keldem-tour";
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::filesystem::path folder = OutputFolder(argc, argv);
    Desktop desktop(CreateBackend());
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
  }
}
