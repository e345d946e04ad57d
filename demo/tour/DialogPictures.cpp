#include "demo/tour/DialogPictures.h"

#include <functional>
#include <string>
#include <vector>

#include "demo/tour/Pictures.h"
#include "kellib/dialogs/KelCalc.h"
#include "kellib/dialogs/KelDlgs.h"
#include "platform/vcl/forms/Application.h"
#include "platform/vcl/graphics/BitmapGraphic.h"

namespace {

constexpr int kSheetColumns = 4;

// A landscape of colour bands for the image view.
Bitmap Landscape() {
  Bitmap bm(189, 61, pf24bit);
  for (int y = 0; y < bm.Height(); ++y)
    for (int x = 0; x < bm.Width(); ++x)
      bm.SetPixel(x, y, y < 40 ? RGB(90 + y * 3, 150 + y * 2, 230) : RGB(40 + (x * 7) % 60, 140 - (y - 40) * 2, 50));
  return bm;
}

// One dialog of each window, set up as a program would, run in a language.
struct Scene {
  const char* name;
  std::function<void(TComponent* owner, TDialogLanguage language)> run;
};

const std::vector<Scene>& Scenes() {
  static const std::vector<Scene> scenes = {
      {"confirm",
       [](TComponent* owner, TDialogLanguage language) {
         TKelConfirmDialog d(owner);
         d.SetLanguage(language);
         d.SetHelpContext(1);
         d.SetCondition("The document has been changed.");
         d.SetDescription("/home/user/report.txt");
         d.SetQuestion("Save the changes before closing?");
         d.Execute();
       }},
      {"warning",
       [](TComponent* owner, TDialogLanguage language) {
         TKelWarningDialog d(owner);
         d.SetLanguage(language);
         d.SetHelpContext(1);
         d.SetWarningMessage("The disk is almost full. Continue writing the file?");
         d.Execute();
       }},
      {"info",
       [](TComponent* owner, TDialogLanguage language) {
         TKelInfoDialog d(owner);
         d.SetLanguage(language);
         d.SetHelpContext(1);
         d.SetInfoMessage("All 24 files have been copied.");
         d.Execute();
       }},
      {"stop",
       [](TComponent* owner, TDialogLanguage language) {
         TKelStopDialog d(owner);
         d.SetLanguage(language);
         d.SetHelpContext(1);
         d.SetStopMessage("The printer does not answer. The job has been stopped.");
         d.Execute();
       }},
      {"directory",
       [](TComponent* owner, TDialogLanguage language) {
         TKelSelDirDialog d(owner);
         d.SetLanguage(language);
         d.SetHelpContext(1);
         d.SetDirectory("/usr");
         d.SetOptions({ddAllowEdit});
         d.Execute();
       }},
      {"password",
       [](TComponent* owner, TDialogLanguage language) {
         TKelPasswordDialog d(owner);
         d.SetLanguage(language);
         d.SetHelpContext(1);
         d.SetPassword("secret");  // shown masked
         d.Execute();
       }},
      {"login",
       [](TComponent* owner, TDialogLanguage language) {
         TKelLoginDialog d(owner);
         d.SetLanguage(language);
         d.SetHelpContext(1);
         d.SetUserName("guest");
         d.SetPassword("secret");
         d.Execute();
       }},
      {"imageview",
       [](TComponent* owner, TDialogLanguage language) {
         TKelImageViewDialog d(owner);
         d.SetLanguage(language);
         d.SetBorderStyle(bsSingle);
         d.Picture()->Bitmap()->SetImage(Landscape());
         d.Execute();
       }},
      {"calc",
       [](TComponent* owner, TDialogLanguage language) {
         TKelCalcDialog d(owner);
         d.SetLanguage(language);
         d.Execute();
       }},
  };
  return scenes;
}

}  // namespace

void WriteDialogPictures(TComponent* owner, const std::filesystem::path& folder) {
  for (const Scene& scene : Scenes()) {
    const std::string name = std::string("dialog-") + scene.name;
    SavePicture(ModalWindowPicture([&] { scene.run(owner, dlEnglish); }), folder / (name + ".png"));
    std::vector<Bitmap> languages;
    for (int l = dlEnglish; l <= dlKorean; ++l)
      languages.push_back(ModalWindowPicture([&] { scene.run(owner, static_cast<TDialogLanguage>(l)); }));
    SavePicture(Sheet(languages, kSheetColumns), folder / (name + "-languages.png"));
  }
}
