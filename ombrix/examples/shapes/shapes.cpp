// Shaped windows from region macros: rounded corners with a round hole, two rectangles joined by
// XOR (dragged by its client area), the client area with a half disc, a window with a text cut
// out of it, an ellipse whose macro follows the window's size, and over them a window of glass
// in three panes: a constant tint, a gradient and a tiled picture. On a display it runs until
// the first window is closed; on the headless screen, or given --screenshot FILE, it writes a
// picture of the screen and prints its path.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ombrix/macro/TextExternalRegion.h"
#include "ombrix/runtime/GlassRegion.h"
#include "ombrix/runtime/RegionParts.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/gdi/ImageFile.h"
#include "platform/user/Desktop.h"
#include "platform/vcl/forms/Application.h"
#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/graphics/BitmapGraphic.h"

namespace {

struct TShape {
  const char* caption;
  TRect bounds;
  TFormBorderStyle border;
  TColor color;
  const char* macro;
};

const TShape kShapes[] = {
    {"Rounded", Bounds(40, 40, 260, 180), bsSizeable, clTeal,
     "U0,0,W,H,20,20\r\nD\r\nE(W/2)-10,C+10,(W/2)+10,C+30"},
    {"XOR", Bounds(340, 50, 150, 50), bsNone, clNavy, "R0,0,100,50\r\nX\r\nR50,0,150,50"},
    {"Half disc", Bounds(540, 40, 220, 180), bsSingle, clMaroon,
     "RX,C,R,B\r\n{\r\nE0,0,100,100\r\nA\r\nR0,0,50,100\r\n}"},
    {"Logo", Bounds(40, 260, 320, 200), bsDialog, clOlive, "R0,0,W,H\r\nD\r\nTCB(W/2),H-10,LOGO"},
    {"Follows its size", Bounds(420, 260, 160, 100), bsNone, clPurple, "E0,0,W,H\r\nD\r\nE(W/2)-20,(H/2)-20,(W/2)+20,(H/2)+20"},
};

// A rounded window of three glass panes, dragged by its client area.
std::unique_ptr<TForm> GlassWindow() {
  std::unique_ptr<TForm> form(TCustomForm::CreateNew<TForm>(nullptr));
  form->SetCaption("Glass");
  form->SetBorderStyle(bsNone);
  form->SetBoundsRect(Bounds(200, 130, 450, 200));
  auto* shape = new TFormRegion(form.get());
  shape->SetRegion("U0,0,W,H,30,30");
  shape->SetClientDrag(true);

  auto* tint = new TGlassRegion(form.get());
  tint->SetRegion("R0,0,W/3,H");
  tint->SetColor(clBlue);
  tint->SetTransparency(60);

  auto* gradient = new TGlassRegion(form.get());
  gradient->SetRegion("RW/3,0,W*2/3,H");
  gradient->SetColor(clWhite);
  gradient->SetTransparency(0);
  gradient->SetAltTransparency(100);
  gradient->SetTranspStyle(tsVertGradient);

  TBitmap checks;
  checks.SetSize(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) checks.Canvas()->SetPixels(x, y, (x < 8) == (y < 8) ? clYellow : clRed);
  auto* tiles = new TGlassRegion(form.get());
  tiles->SetRegion("RW*2/3,0,W,H");
  tiles->SetGlyph(&checks);
  tiles->SetBackStyle(bsMosaic);
  tiles->SetTransparency(40);
  return form;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    std::filesystem::path screenshot;
    if (argc == 3 && std::string(argv[1]) == "--screenshot") {
      screenshot = argv[2];
    } else if (argc != 1) {
      std::fprintf(stderr, "usage: shapes [--screenshot FILE]\n");
      return 64;
    }
    std::unique_ptr<Backend> backend = CreateBackend(WithoutDisplay::UseHeadless);
    Backend& display = *backend;
    const bool headless = dynamic_cast<HeadlessBackend*>(&display) != nullptr;
    if (screenshot.empty() && headless)
      screenshot = std::filesystem::temp_directory_path() / "shapes-screenshot.png";
    Desktop desktop(std::move(backend));

    std::vector<std::unique_ptr<TForm>> forms;
    for (const TShape& shape : kShapes) {
      auto& form = *forms.emplace_back(TCustomForm::CreateNew<TForm>(nullptr));
      form.SetCaption(shape.caption);
      form.SetBorderStyle(shape.border);
      form.SetColor(shape.color);
      form.SetBoundsRect(shape.bounds);
      if (std::string(shape.caption) == "Logo") {
        // The external region comes first: the form region's macro places it by name.
        auto* logo = new TTextExtRgn(&form);
        logo->SetName("Logo");
        logo->Font()->SetName("Arial");
        logo->Font()->SetHeight(-56);
        logo->Font()->SetStyle(TFontStyles{fsBold});
        logo->SetText("Shapes");
      }
      auto* region = new TFormRegion(&form);
      region->SetRegion(shape.macro);
      region->SetClientDrag(shape.border == bsNone);
      form.Show();
    }
    // Resized after it was shaped: its macro is built again for the new size.
    forms.back()->SetBounds(420, 260, 340, 200);
    forms.push_back(GlassWindow());
    forms.back()->Show();

    if (!screenshot.empty()) {
      // A display shows a window's pixels only once it has mapped it: give it a moment and
      // repaint what it exposed.
      // The glass window waits its delay hidden before it captures what lies behind it.
      const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(headless ? 0 : 900);
      do {
        Application->ProcessMessages();
        if (!headless) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      } while (std::chrono::steady_clock::now() < until);
      const TSize screen = display.ScreenSize();
      Bitmap picture = display.CaptureScreen({0, 0, screen.cx, screen.cy});
      picture.SetPixelFormat(pf24bit);  // the fourth byte of a capture is no alpha
      SavePngFile(picture, screenshot);
      std::printf("%s\n", screenshot.string().c_str());
      return 0;
    }
    while (forms.front()->Visible() && !Application->Terminated()) Application->HandleMessage();
    return 0;
  } catch (const Exception& e) {
    std::fprintf(stderr, "shapes: %s\n", e.Message().c_str());
    return 1;
  }
}
