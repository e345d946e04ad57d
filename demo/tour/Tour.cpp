// The demo's tour: opens the demo program's windows one after another on the screen the platform
// picks (the headless one when there is no display) and writes a PNG picture of each into a
// folder, the one given or else a new one in the temporary directory, printing each path: the
// main window, each category window on each of its pages, the About box, then every dialog window
// in English and a sheet of it in all languages.
#include <cstdio>
#include <filesystem>
#include <string>

#include "demo/Btns.h"
#include "demo/GrdColor.h"
#include "demo/Images.h"
#include "demo/KelAbout.h"
#include "demo/Labels.h"
#include "demo/LstBoxes.h"
#include "demo/Main.h"
#include "demo/Panels.h"
#include "demo/Program.h"
#include "demo/tour/DialogPictures.h"
#include "demo/tour/Pictures.h"
#include "platform/backend/Backend.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exception.h"
#include "platform/user/Desktop.h"
#include "platform/vcl/Application.h"

namespace {

// A window of the program shown beside the main one for its picture, then hidden again.
void SavePictureShown(TCustomForm& form, const std::filesystem::path& path) {
  form.Show();
  SavePicture(WindowPicture(form.Handle()), path);
  form.Hide();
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
    // The clock shows one moment, so that every run draws the same pictures.
    SetNowSource([] { return EncodeDate(2026, 6, 15) + EncodeTime(10, 30, 0, 0); });
    Desktop desktop(CreateBackend());
    Application->Initialize();
    Application->SetTitle("Kellib Demo");
    CreateKelDem32Forms();
    MainForm->Show();
    SavePicture(WindowPicture(MainForm->Handle()), folder / "keldem32-main.png");
    for (int page = 0; page < LabelsForm->Notebook->PageCount(); ++page) {
      LabelsForm->Notebook->SetPageIndex(page);
      SavePictureShown(*LabelsForm, folder / ("keldem32-labels-" + std::to_string(page + 1) + ".png"));
    }
    LabelsForm->Notebook->SetPageIndex(0);
    SavePictureShown(*ButtonsForm, folder / "keldem32-buttons.png");
    SavePictureShown(*ListBoxesForm, folder / "keldem32-listboxes.png");
    SavePictureShown(*PanelsForm, folder / "keldem32-panels.png");
    SavePictureShown(*ColorGridForm, folder / "keldem32-colorgrid.png");
    SavePictureShown(*ImagesForm, folder / "keldem32-images.png");
    {
      TFrmAbout about(Application);
      SavePictureShown(about, folder / "keldem32-about.png");
    }
    WriteDialogPictures(MainForm, folder);
    DestroyKelDem32Forms();
    return 0;
  } catch (const Exception& e) {
    std::fprintf(stderr, "keldem-tour: %s\n", e.Message().c_str());
    return 1;
  }
}
