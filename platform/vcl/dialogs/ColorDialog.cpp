#include "platform/vcl/dialogs/ColorDialog.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/backend/VirtualKeys.h"
#include "platform/core/ClassBuilder.h"
#include "platform/gdi/Edges.h"
#include "platform/vcl/dialogs/DialogForm.h"
#include "platform/vcl/forms/Application.h"
#include "platform/vcl/stdctrls/Button.h"
#include "platform/vcl/stdctrls/Panel.h"
#include "platform/vcl/stdctrls/Spin.h"

const TEnumInfo& EnumInfo(TColorDialogOption) {
  static const TEnumInfo info("TColorDialogOption",
                              {"cdFullOpen", "cdPreventFullOpen", "cdShowHelp", "cdSolidColor", "cdAnyColor"});
  return info;
}

const std::array<TColor, 48>& BasicColors() {
  static const std::array<TColor, 48> colors = [] {
    static constexpr std::uint32_t kRgb[48] = {
        0xFF8080, 0xFFFF80, 0x80FF80, 0x00FF80, 0x80FFFF, 0x0080FF, 0xFF80C0, 0xFF80FF,
        0xFF0000, 0xFFFF00, 0x80FF00, 0x00FF40, 0x00FFFF, 0x0080C0, 0x8080C0, 0xFF00FF,
        0x804040, 0xFF8040, 0x00FF00, 0x008080, 0x004080, 0x8080FF, 0x800040, 0xFF0080,
        0x800000, 0xFF8000, 0x008000, 0x008040, 0x0000FF, 0x0000A0, 0x800080, 0x8000FF,
        0x400000, 0x804000, 0x004000, 0x004040, 0x000080, 0x000040, 0x400040, 0x400080,
        0x000000, 0x808000, 0x808040, 0x808080, 0x408080, 0xC0C0C0, 0x400040, 0xFFFFFF,
    };
    std::array<TColor, 48> result{};
    for (std::size_t i = 0; i < result.size(); ++i)
      result[i] = RGB((kRgb[i] >> 16) & 0xFF, (kRgb[i] >> 8) & 0xFF, kRgb[i] & 0xFF);
    return result;
  }();
  return colors;
}

namespace {

constexpr int kCustomCount = 16;
constexpr int kCellWidth = 25;
constexpr int kCellHeight = 21;

// "RRGGBB" of a colour, red first as people write it.
std::string HexOf(TColor color) {
  char text[8];
  std::snprintf(text, sizeof text, "%02X%02X%02X", GetRValue(color), GetGValue(color), GetBValue(color));
  return text;
}

// A grid of colour swatches, one of which may be chosen: by click, or by arrows while focused.
class TColorSwatches : public TCustomControl {
public:
  explicit TColorSwatches(TComponent* owner) : TCustomControl(owner) { SetTabStop(true); }
  static const TClassInfo& StaticClass() {
    static const TClassInfo info = TClassBuilder<TColorSwatches>("TColorSwatches", TCustomControl::StaticClass()).Build();
    return info;
  }
  const TClassInfo& ClassType() const override { return StaticClass(); }

  void SetColors(std::vector<TColor> colors) {
    colors_ = std::move(colors);
    Invalidate();
  }
  TColor ColorAt(int index) const { return colors_[static_cast<std::size_t>(index)]; }
  void SetColorAt(int index, TColor color) {
    colors_[static_cast<std::size_t>(index)] = color;
    Invalidate();
  }
  int Count() const { return static_cast<int>(colors_.size()); }
  // The chosen swatch, -1 for none.
  int Selected() const { return selected_; }
  void SetSelected(int index) {
    selected_ = index;
    Invalidate();
  }
  int IndexOf(TColor color) const {
    auto it = std::find(colors_.begin(), colors_.end(), color);
    return it == colors_.end() ? -1 : static_cast<int>(it - colors_.begin());
  }
  TRect CellRect(int index) const {
    return Bounds((index % kColumns) * kCellWidth, (index / kColumns) * kCellHeight, kCellWidth, kCellHeight);
  }

  // After the user chose a swatch.
  const TNotifyEvent& OnChange() const { return onChange_; }
  void SetOnChange(const TNotifyEvent& e) { onChange_ = e; }

protected:
  void Paint() override {
    TCanvas& canvas = *Canvas();
    canvas.Brush()->SetColor(clBtnFace);
    canvas.FillRect(ClientRect());
    for (int i = 0; i < Count(); ++i) {
      TRect cell = CellRect(i).Inflate(-3, -3);
      canvas.Handle()->DrawEdge(cell, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
      canvas.Brush()->SetColor(ColorAt(i));
      canvas.FillRect(cell);
      if (i == selected_) {
        canvas.Brush()->SetColor(clBlack);
        canvas.FrameRect(CellRect(i).Inflate(-1, -1));
        if (Focused()) canvas.DrawFocusRect(CellRect(i));
      }
    }
  }
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override {
    TCustomControl::MouseDown(button, shift, x, y);
    if (CanFocus()) SetFocus();
    for (int i = 0; i < Count(); ++i)
      if (CellRect(i).Contains({x, y})) Choose(i);
  }
  void KeyDown(WORD& key, TShiftState shift) override {
    const int from = std::max(selected_, 0);
    int to = from;
    switch (key) {
      case VK_LEFT: to = from - 1; break;
      case VK_RIGHT: to = from + 1; break;
      case VK_UP: to = from - kColumns; break;
      case VK_DOWN: to = from + kColumns; break;
      default: TCustomControl::KeyDown(key, shift); return;
    }
    if (to >= 0 && to < Count()) Choose(to);
    key = 0;
  }
  LRESULT DialogCode() const override { return DLGC_WANTARROWS; }
  void Dispatch(TMessage& message) override {
    if (message.Msg == WM_SETFOCUS || message.Msg == WM_KILLFOCUS) Invalidate();
    TCustomControl::Dispatch(message);
  }

private:
  static constexpr int kColumns = 8;

  void Choose(int index) {
    SetSelected(index);
    if (onChange_.Assigned()) onChange_(this);
  }

  std::vector<TColor> colors_;
  int selected_ = -1;
  TNotifyEvent onChange_;
};

// The dialog's window: the swatches on the left, the part for defining colours on the right.
class TColorDialogForm : public TDialogForm {
public:
  using TDialogForm::TDialogForm;
  static const TClassInfo& StaticClass() {
    static const TClassInfo info = TClassBuilder<TColorDialogForm>("TColorDialogForm", TForm::StaticClass()).Build();
    return info;
  }
  const TClassInfo& ClassType() const override { return StaticClass(); }

  void Prepare(const TColorDialog& dialog, const std::vector<TColor>& custom) {
    SetCaption("Color");
    SetClientHeight(276);

    BasicSwatches = Put<TColorSwatches>(Bounds(6, 24, 8 * kCellWidth, 6 * kCellHeight), "BasicSwatches");
    BasicSwatches->SetColors({BasicColors().begin(), BasicColors().end()});
    BasicSwatches->SetOnChange(TNotifyEvent(this, &TColorDialogForm::SwatchChosen));
    AddLabel(Bounds(6, 6, 200, 16), "&Basic colors:", BasicSwatches);
    CustomSwatches = Put<TColorSwatches>(Bounds(6, 170, 8 * kCellWidth, 2 * kCellHeight), "CustomSwatches");
    CustomSwatches->SetColors(custom);
    CustomSwatches->SetOnChange(TNotifyEvent(this, &TColorDialogForm::SwatchChosen));
    AddLabel(Bounds(6, 152, 200, 16), "&Custom colors:", CustomSwatches);

    DefineButton = Put<TButton>(Bounds(6, 218, 200, 23), "DefineButton");
    DefineButton->SetCaption("&Define Custom Colors >>");
    DefineButton->SetEnabled(!dialog.Options().Contains(cdPreventFullOpen));
    DefineButton->SetOnClick(TNotifyEvent(this, &TColorDialogForm::DefineClick));
    OkButton = Put<TButton>(Bounds(6, 247, 64, 23), "OkButton");
    OkButton->SetCaption("OK");
    OkButton->SetDefault(true);
    OkButton->SetModalResult(mrOk);
    CancelButton = Put<TButton>(Bounds(76, 247, 64, 23), "CancelButton");
    CancelButton->SetCaption("Cancel");
    CancelButton->SetCancel(true);
    CancelButton->SetModalResult(mrCancel);

    Sample = Put<TPanel>(Bounds(kFullLeft, 24, 96, 64), "Sample");
    Sample->SetBevelOuter(bvLowered);
    Sample->SetCaption("");
    const char* names[3] = {"&Red:", "&Green:", "Bl&ue:"};
    for (int i = 0; i < 3; ++i) {
      Channels[i] = Put<TSpinEdit>(Bounds(kFullLeft + 60, 100 + i * 28, 60, 21), std::string("Channel") + "RGB"[i]);
      Channels[i]->SetMinValue(0);
      Channels[i]->SetMaxValue(255);
      Channels[i]->SetOnChange(TNotifyEvent(this, &TColorDialogForm::ChannelChanged));
      AddLabel(Bounds(kFullLeft, 103 + i * 28, 56, 16), names[i], Channels[i]);
    }
    AddButton = Put<TButton>(Bounds(kFullLeft, 218, 200, 23), "AddButton");
    AddButton->SetCaption("&Add to Custom Colors");
    AddButton->SetOnClick(TNotifyEvent(this, &TColorDialogForm::AddClick));

    ShowColor(dialog.Color());
    if (int basic = BasicSwatches->IndexOf(color_); basic >= 0) BasicSwatches->SetSelected(basic);
    else if (int own = CustomSwatches->IndexOf(color_); own >= 0) CustomSwatches->SetSelected(own);
    SetFullOpen(dialog.Options().Contains(cdFullOpen) && !dialog.Options().Contains(cdPreventFullOpen));
    SetActiveControl(BasicSwatches);
  }

  TColor Chosen() const { return color_; }
  std::vector<TColor> Custom() const {
    std::vector<TColor> colors;
    for (int i = 0; i < CustomSwatches->Count(); ++i) colors.push_back(CustomSwatches->ColorAt(i));
    return colors;
  }

private:
  static constexpr int kFullLeft = 220;

  void SetFullOpen(bool full) {
    SetClientWidth(full ? kFullLeft + 208 : kFullLeft - 8);
    for (TWinControl* part : {static_cast<TWinControl*>(Sample), static_cast<TWinControl*>(AddButton)})
      part->SetVisible(full);
    for (TSpinEdit* channel : Channels) channel->SetVisible(full);
    if (full) DefineButton->SetEnabled(false);
  }

  // Shows the colour in the sample and the channels, without taking the channels' changes back.
  void ShowColor(TColor color) {
    color_ = static_cast<TColor>(ColorToRGB(color));
    Sample->SetColor(color_);
    showing_ = true;
    Channels[0]->SetValue(GetRValue(color_));
    Channels[1]->SetValue(GetGValue(color_));
    Channels[2]->SetValue(GetBValue(color_));
    showing_ = false;
  }

  void SwatchChosen(TObject* sender) {
    auto* swatches = static_cast<TColorSwatches*>(sender);
    (swatches == BasicSwatches ? CustomSwatches : BasicSwatches)->SetSelected(-1);
    ShowColor(swatches->ColorAt(swatches->Selected()));
  }

  void ChannelChanged(TObject*) {
    if (showing_) return;
    color_ = RGB(Channels[0]->Value(), Channels[1]->Value(), Channels[2]->Value());
    Sample->SetColor(color_);
    BasicSwatches->SetSelected(-1);
  }

  void DefineClick(TObject*) {
    SetFullOpen(true);
    Channels[0]->SetFocus();
  }

  // The colour goes into the chosen custom swatch, or else into the next one in turn.
  void AddClick(TObject*) {
    int slot = CustomSwatches->Selected();
    if (slot < 0) {
      slot = nextSlot_;
      nextSlot_ = (nextSlot_ + 1) % kCustomCount;
    }
    CustomSwatches->SetColorAt(slot, color_);
    CustomSwatches->SetSelected(slot);
    BasicSwatches->SetSelected(-1);
  }

  TColor color_ = clBlack;
  bool showing_ = false;
  int nextSlot_ = 0;

  TColorSwatches* BasicSwatches = nullptr;
  TColorSwatches* CustomSwatches = nullptr;
  TButton* DefineButton = nullptr;
  TButton* OkButton = nullptr;
  TButton* CancelButton = nullptr;
  TPanel* Sample = nullptr;
  std::array<TSpinEdit*, 3> Channels{};
  TButton* AddButton = nullptr;
};

}  // namespace

TColorDialog::TColorDialog(TComponent* owner)
    : TCommonDialog(owner), customColors_(std::make_unique<TStringList>()) {}

TColorDialog::~TColorDialog() = default;

bool TColorDialog::Execute() {
  std::vector<TColor> custom(kCustomCount, clWhite);
  for (int i = 0; i < customColors_->Count(); ++i) {
    const std::string line = customColors_->Strings(i);
    unsigned rgb = 0;
    char letter = 0;
    if (std::sscanf(line.c_str(), "Color%c=%6x", &letter, &rgb) == 2 && letter >= 'A' && letter < 'A' + kCustomCount)
      custom[static_cast<std::size_t>(letter - 'A')] = RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
  }
  auto form = std::unique_ptr<TColorDialogForm>(TCustomForm::CreateNew<TColorDialogForm>(Application));
  form->Prepare(*this, custom);
  DoShow();
  const bool confirmed = form->ShowModal() == mrOk;
  if (confirmed) {
    color_ = form->Chosen();
    customColors_->Clear();
    const std::vector<TColor> chosen = form->Custom();
    for (int i = 0; i < kCustomCount; ++i)
      customColors_->Add(std::string("Color") + static_cast<char>('A' + i) + "=" + HexOf(chosen[static_cast<std::size_t>(i)]));
  }
  form.reset();
  DoClose();
  return confirmed;
}

const TClassInfo& TColorDialog::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TColorDialog>("TColorDialog", TCommonDialog::StaticClass())
          .ColorProperty("Color", &TColorDialog::Color, &TColorDialog::SetColor).Default(clBlack)
          .Property("CustomColors", &TColorDialog::CustomColors, &TColorDialog::SetCustomColors)
          .Property("Options", &TColorDialog::Options, &TColorDialog::SetOptions).Default(TColorDialogOptions{})
          .Build();
  return info;
}

void RegisterColorDialogClass() { RegisterClass(TColorDialog::StaticClass()); }
