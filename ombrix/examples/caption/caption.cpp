// The caption furniture of a shaped window, all on one borderless window with rounded corners:
// a caption along its top and left edges with two labels (one turned upright) and the program's
// icon opening the caption's menu, a hot spot with a menu of colours, minimise, maximise and
// close buttons, and a text turned by 90 degrees. The window is dragged by its caption and
// maximised by a double click on it. On a display it runs until the window is closed; on the
// headless screen, or given --screenshots FOLDER, it writes caption-active.png and
// caption-inactive.png there and prints their paths.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "ombrix/runtime/CaptionRegion.h"
#include "ombrix/runtime/DecorControls.h"
#include "ombrix/runtime/RegionParts.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/gdi/ImageFile.h"
#include "platform/user/Activation.h"
#include "platform/user/Desktop.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/WindowPos.h"
#include "platform/vcl/forms/Application.h"
#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/graphics/BitmapGraphic.h"
#include "platform/vcl/graphics/Canvas.h"
#include "platform/vcl/stdctrls/Label.h"

namespace {

constexpr int kBand = 30;  // the caption's width along the top and the left edge
constexpr TColor kCream = 0xE8F4F8, kSky = 0xF8E4C8, kMint = 0xD8F0D0;

// The colour with its distance from white tripled.
TColor Deeper(TColor colour) {
  TColor deeper = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const int channel = static_cast<int>((colour >> shift) & 0xFF);
    deeper |= static_cast<TColor>(std::max(0, 255 - 3 * (255 - channel))) << shift;
  }
  return deeper;
}

TMenuItem* AddItem(TMenu& menu, const std::string& caption, std::function<void()> action) {
  auto* item = new TMenuItem(menu.Owner());
  item->SetCaption(caption);
  if (action) item->SetOnClick(TNotifyEvent([action](TObject*) { action(); }));
  menu.Items()->Add(item);
  return item;
}

class TCaptionForm {
public:
  TCaptionForm() : form_(TCustomForm::CreateNew<TForm>(nullptr)) {
    TForm& f = *form_;
    f.SetCaption("Caption furniture");
    f.SetBorderStyle(bsNone);
    f.SetColor(kCream);
    f.SetBounds(120, 100, 480, 300);
    (new TFormRegion(&f))->SetRegion("U0,0,W,H,28,28");
    MakeCaption();
    MakeButtons();
    MakeTexts();
  }

  TForm& Form() { return *form_; }

private:
  void Command(UINT command) { SendMessage(form_->Handle(), WM_SYSCOMMAND, command, 0); }

  void MakeCaption() {
    TForm& f = *form_;
    auto* caption = new TCaptionRegion(&f);
    caption->SetRegion("R0,0,W," + std::to_string(kBand) + "\r\nR0,0," + std::to_string(kBand) + ",H");
    auto* menu = new TPopupMenu(&f);
    AddItem(*menu, "&Restore", [this] { Command(SC_RESTORE); });
    AddItem(*menu, "Mi&nimize", [this] { Command(SC_MINIMIZE); });
    AddItem(*menu, "Ma&ximize", [this] { Command(SC_MAXIMIZE); });
    AddItem(*menu, "-", {});
    // The default item: a double click on the icon closes the window, as on a framed one.
    AddItem(*menu, "&Close", [this] { form_->Close(); })->SetDefault(true);
    caption->SetPopupMenu(menu);

    TSysMenuPicture* picture = caption->SysMenuPicture();
    picture->SetLeft(7);
    picture->SetTop(7);
    picture->SetVisible(true);

    TCaptionLabel* title = caption->Labels()->Add();
    title->SetText("Caption furniture");
    title->SetLeft(34);
    title->SetTop(6);
    title->Font()->SetName("Arial");
    title->Font()->SetHeight(-15);
    title->Font()->SetStyle(TFontStyles{fsBold});
    // Upright along the left edge, read from the bottom up.
    TCaptionLabel* side = caption->Labels()->Add();
    side->SetText("OmbrixPack");
    side->SetLeft(7);
    side->SetTop(f.ClientHeight() - 24);
    side->SetAngle(900);
    side->Font()->SetName("Arial");
    side->Font()->SetHeight(-14);
    side->Font()->SetStyle(TFontStyles{fsBold, fsItalic});
    // It keeps to the bottom corner when the window is maximised or restored.
    f.SetOnResize(TNotifyEvent([side, &f](TObject*) { side->SetTop(f.ClientHeight() - 24); }));
  }

  void MakeButtons() {
    TForm& f = *form_;
    int right = f.ClientWidth() - 10;
    for (TSysButtonKind kind : {sbClose, sbMaximize, sbMinimize}) {
      auto* button = new TSystemButton(&f);
      button->SetKind(kind);
      button->SetParent(&f);
      button->SetLeft(right - button->Width());
      button->SetTop((kBand - button->Height()) / 2);
      button->SetAnchors(TAnchors{akTop, akRight});
      right = button->Left() - (kind == sbClose ? 2 : 0);
    }
    // A hot spot beside the buttons with a menu of colours for the window.
    auto* colours = new TPopupMenu(&f);
    for (const auto& [name, colour] : {std::pair{"&Cream", kCream}, std::pair{"&Sky", kSky}, std::pair{"&Mint", kMint}}) {
      TMenuItem* item = AddItem(*colours, name, {});
      item->SetRadioItem(true);
      item->SetChecked(colour == kCream);
      item->SetOnClick(TNotifyEvent([&f, item, colour = colour](TObject*) {
        item->SetChecked(true);
        f.SetColor(colour);
      }));
    }
    auto* hotSpot = new TMenuHotSpot(&f);
    hotSpot->SetParent(&f);
    hotSpot->SetGlyph(Swatches().get());
    hotSpot->SetTransparent(false);
    hotSpot->SetPopupMenu(colours);
    hotSpot->SetLeft(right - 12 - hotSpot->Width());
    hotSpot->SetTop((kBand - hotSpot->Height()) / 2);
    hotSpot->SetAnchors(TAnchors{akTop, akRight});
  }

  void MakeTexts() {
    TForm& f = *form_;
    auto* turned = new TCaptionText(&f);
    turned->SetParent(&f);
    turned->SetCaption("shaped");
    turned->Font()->SetName("Arial");
    turned->Font()->SetHeight(-26);
    turned->Font()->SetStyle(TFontStyles{fsBold});
    turned->SetActiveColor(clNavy);
    turned->SetInactiveColor(clGray);
    turned->SetAngle(900);
    turned->SetLeft(f.ClientWidth() - turned->Width() - 18);
    turned->SetTop(kBand + 16);
    turned->SetAnchors(TAnchors{akTop, akRight});

    auto* help = new TLabel(&f);
    help->SetParent(&f);
    help->SetAutoSize(false);
    help->SetWordWrap(true);
    help->SetBounds(kBand + 18, kBand + 18, 330, 200);
    help->Font()->SetName("Arial");
    help->Font()->SetHeight(-13);
    help->SetCaption(
        "Drag the window by its caption, along the top or the left edge. A double click on the "
        "caption maximises the window and restores it again.\n\n"
        "A click on the icon or a right click on the caption opens the caption's menu; Alt+Space "
        "opens it too, and a double click on the icon closes the window.\n\n"
        "The colour swatches beside the buttons open a menu of colours for the window.");
  }

  // Three stripes of the window's colours, deepened to show at this size, in a dark frame: the
  // hot spot's picture.
  static std::unique_ptr<TBitmap> Swatches() {
    auto glyph = std::make_unique<TBitmap>();
    glyph->SetSize(16, 16);
    TCanvas& canvas = *glyph->Canvas();
    canvas.Brush()->SetColor(clBlack);
    canvas.FillRect({0, 0, 16, 16});
    const TColor stripes[] = {kCream, kSky, kMint};
    for (int i = 0; i < 3; ++i) {
      canvas.Brush()->SetColor(Deeper(stripes[i]));
      canvas.FillRect({1 + i * 5, 1, 6 + i * 5 - (i == 2 ? 1 : 0), 15});
    }
    return glyph;
  }

  std::unique_ptr<TForm> form_;
};

// The window and a margin of the screen around it.
Bitmap Picture(Backend& display, TForm& form) {
  const TRect r = form.BoundsRect();
  Bitmap picture = display.CaptureScreen({r.Left - 20, r.Top - 20, r.Right + 20, r.Bottom + 20});
  picture.SetPixelFormat(pf24bit);  // the fourth byte of a capture is no alpha
  return picture;
}

// A display shows a window's pixels only once it has mapped it: give it a moment and repaint
// what it exposed.
void Settle(bool headless) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(headless ? 0 : 500);
  do {
    Application->ProcessMessages();
    if (!headless) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  } while (std::chrono::steady_clock::now() < until);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    std::filesystem::path folder;
    if (argc == 3 && std::string(argv[1]) == "--screenshots") {
      folder = argv[2];
    } else if (argc != 1) {
      std::fprintf(stderr, "usage: caption [--screenshots FOLDER]\n");
      return 64;
    }
    std::unique_ptr<Backend> backend = CreateBackend(WithoutDisplay::UseHeadless);
    Backend& display = *backend;
    const bool headless = dynamic_cast<HeadlessBackend*>(&display) != nullptr;
    if (folder.empty() && headless) folder = std::filesystem::temp_directory_path() / "caption-screenshots";
    Desktop desktop(std::move(backend));

    TCaptionForm window;
    TForm& form = window.Form();
    form.Show();

    if (!folder.empty()) {
      std::filesystem::create_directories(folder);
      Settle(headless);
      const std::filesystem::path active = folder / "caption-active.png";
      SavePngFile(Picture(display, form), active);
      SetActiveWindow(nullptr);
      Settle(headless);
      const std::filesystem::path inactive = folder / "caption-inactive.png";
      SavePngFile(Picture(display, form), inactive);
      std::printf("%s\n%s\n", active.string().c_str(), inactive.string().c_str());
      return 0;
    }
    while (form.Visible() && !Application->Terminated()) Application->HandleMessage();
    return 0;
  } catch (const Exception& e) {
    std::fprintf(stderr, "caption: %s\n", e.Message().c_str());
    return 1;
  }
}
