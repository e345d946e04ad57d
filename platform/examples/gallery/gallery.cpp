// The gallery: one form with every standard control. On a display it runs until the form is
// closed. On the headless screen, or with --screenshot FILE, it paints the form once, writes a
// PNG of it (to FILE, else to the temporary folder, whose path it prints) and stops.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "GalleryForm.h"
#include "platform/vcl/forms/Application.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/user/Desktop.h"
#include "platform/user/Screen.h"
#include "platform/user/WindowPos.h"
#include "platform/vcl/graphics/BitmapGraphic.h"

namespace {

void WriteScreenshot(Backend& display, TCustomForm& form, const std::filesystem::path& path) {
  // A window manager shows the form a moment after it was shown.
  constexpr std::uint32_t kShowTimeoutMs = 5000;
  WaitUntilOnScreen(form.Handle(), kShowTimeoutMs);
  Application->ProcessMessages();
  TBitmap shot;
  shot.SetImage(display.CaptureScreen(WindowRect(form.Handle())));
  shot.SetPixelFormat(pf24bit);
  shot.SaveToFile(path);
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path screenshot;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
      screenshot = argv[++i];
    } else {
      std::fprintf(stderr, "usage: gallery [--screenshot FILE.png]\n");
      return 2;
    }
  }
  try {
    std::unique_ptr<Backend> backend = CreateBackend(WithoutDisplay::UseHeadless);
    Backend& display = *backend;
    const bool headless = dynamic_cast<HeadlessBackend*>(&display) != nullptr;
    Desktop desktop(std::move(backend));
    // The application's forms go before the desktop their windows are on.
    struct FormsFirst {
      ~FormsFirst() { Application->DestroyComponents(); }
    } formsFirst;
    RegisterGalleryClasses();
    TGalleryForm* form = nullptr;
    Application->CreateForm(form);

    if (headless || !screenshot.empty()) {
      if (screenshot.empty()) screenshot = std::filesystem::temp_directory_path() / "gallery-screenshot.png";
      form->Show();
      WriteScreenshot(display, *form, screenshot);
      std::printf("%s\n", screenshot.string().c_str());
      return 0;
    }
    Application->Run();
    return 0;
  } catch (const Exception& e) {
    std::fprintf(stderr, "gallery: %s\n", e.Message().c_str());
    return 1;
  }
}
