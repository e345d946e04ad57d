#include "ComponentPalette.h"

#include <algorithm>
#include <array>

#include "platform/core/Strings.h"
#include "platform/design/Palette.h"
#include "platform/design/PalettePicture.h"
#include "platform/vcl/graphics/Canvas.h"

namespace {

constexpr int kButtonSize = kPalettePictureSize + 4;
constexpr int kTabHeight = 22;

// The selecting arrow, as the mouse pointer looks.
std::unique_ptr<TBitmap> ArrowPicture() {
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->SetSize(kPalettePictureSize, kPalettePictureSize);
  TCanvas& canvas = *bitmap->Canvas();
  canvas.Brush()->SetColor(clBtnFace);
  canvas.FillRect({0, 0, kPalettePictureSize, kPalettePictureSize});
  const std::array<TPoint, 7> arrow{TPoint{8, 3}, {8, 18}, {11, 15}, {14, 21}, {16, 20}, {13, 14}, {18, 14}};
  canvas.Pen()->SetColor(clBlack);
  canvas.Brush()->SetColor(clBlack);
  canvas.Polygon(arrow);
  return bitmap;
}

}  // namespace

TComponentPalette::TComponentPalette(TComponent* owner) : TCustomPanel(owner) {
  SetBevelOuter(bvNone);
  SetHeight(kButtonSize + kTabHeight + 12);
  auto* arrowPanel = new TPanel(this);
  arrowPanel->SetParent(this);
  arrowPanel->SetBevelOuter(bvNone);
  arrowPanel->SetWidth(kButtonSize + 8);
  arrowPanel->SetAlign(alLeft);
  arrow_ = new TSpeedButton(this);
  arrow_->SetParent(arrowPanel);
  arrow_->SetBounds(4, kTabHeight + 4, kButtonSize, kButtonSize);
  arrow_->SetGlyph(ArrowPicture().get());
  arrow_->SetGroupIndex(1);
  arrow_->SetAllowAllUp(true);
  arrow_->SetHint("Select");
  arrow_->SetShowHint(true);
  arrow_->SetOnClick(TNotifyEvent(this, &TComponentPalette::Clicked));
  pages_ = new TTabbedNotebook(this);
  pages_->SetParent(this);
  pages_->SetAlign(alClient);
  Rebuild();
}

void TComponentPalette::Rebuild() {
  buttons_.clear();
  // Page names are told apart as written, as PaletteClasses does.
  std::vector<std::string> names;
  for (const TPaletteEntry& entry : PaletteEntries())
    if (std::find(names.begin(), names.end(), entry.Page) == names.end()) names.push_back(entry.Page);
  TStringList captions;
  for (const std::string& name : names) captions.Add(name);
  pages_->Pages()->Clear();
  pages_->SetTabsPerRow(std::max(1, captions.Count()));
  pages_->SetPages(&captions);
  for (int page = 0; page < captions.Count(); ++page) {
    int left = 2;
    for (const TClassInfo* cls : PaletteClasses(names[static_cast<std::size_t>(page)])) {
      auto* button = new TSpeedButton(this);
      button->SetParent(pages_->Page(page));
      button->SetBounds(left, 2, kButtonSize, kButtonSize);
      button->SetGlyph(PalettePicture(*cls).get());
      // Down one at a time, as ShowChosen puts them.
      button->SetGroupIndex(1);
      button->SetAllowAllUp(true);
      button->SetHint(cls->Name());
      button->SetShowHint(true);
      button->SetOnClick(TNotifyEvent(this, &TComponentPalette::Clicked));
      buttons_.push_back({cls, button});
      left += kButtonSize;
    }
  }
  if (pages_->PageCount() > 0) pages_->SetPageIndex(0);
  Choose(nullptr);
}

TSpeedButton* TComponentPalette::ButtonOf(const TClassInfo& cls) const {
  for (const TClassButton& b : buttons_)
    if (b.cls == &cls) return b.button;
  return nullptr;
}

void TComponentPalette::Choose(const TClassInfo* cls) {
  chosen_ = cls && ButtonOf(*cls) ? cls : nullptr;
  ShowChosen();
}

void TComponentPalette::ShowChosen() {
  arrow_->SetDown(false);
  arrow_->SetDown(chosen_ == nullptr);
  for (const TClassButton& b : buttons_) b.button->SetDown(b.cls == chosen_);
}

void TComponentPalette::Clicked(TObject* sender) {
  chosen_ = nullptr;
  for (const TClassButton& b : buttons_)
    if (b.button == sender) chosen_ = b.cls;
  ShowChosen();
  if (OnChoose) OnChoose(chosen_);
}
