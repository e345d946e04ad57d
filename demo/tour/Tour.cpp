// The demo's tour: opens the demo program's windows one after another on the screen the platform
// picks (the headless one when there is no display) and writes a PNG picture of each into a
// folder, the one given or else a new one in the temporary directory, printing each path: the
// main window, then every dialog window in English and a sheet of it in all languages.
#include <cstdio>
#include <filesystem>
#include <string>

#include "demo/Main.h"
#include "demo/tour/DialogPictures.h"
#include "demo/tour/Pictures.h"
#include "platform/backend/Backend.h"
#include "platform/core/Exception.h"
#include "platform/user/Desktop.h"
#include "platform/vcl/Application.h"

namespace {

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
    SavePicture(WindowPicture(MainForm->Handle()), folder / "keldem32-main.png");
    WriteDialogPictures(MainForm, folder);
    Application->DestroyComponents();
    return 0;
  } catch (const Exception& e) {
    std::fprintf(stderr, "keldem-tour: %s\n", e.Message().c_str());
    return 1;
  }
}
