#include "ombrix/editor/RgnPreview.h"

#include <algorithm>

#include "ombrix/macro/RegionMacro.h"
#include "platform/core/ClassBuilder.h"
#include "platform/user/Activation.h"
#include "platform/user/Screen.h"
#include "platform/user/WindowPos.h"
#include "platform/vcl/stdctrls/Image.h"
#include "platform/vcl/stdctrls/Label.h"

namespace {

constexpr int kPictureWidth = 240, kPictureHeight = 200;

// The form's geometry and external regions; its messages are kept instead of shown.
class TPreviewHost : public TMacroHost {
public:
  TPreviewHost(TMacroHost* form, TMacroGeometry geometry) : form_(form), geometry_(geometry) {}

  TMacroGeometry Geometry() const override { return geometry_; }
  std::vector<TPlaceableRegion*> ExternalRegions() override { return form_ ? form_->ExternalRegions() : std::vector<TPlaceableRegion*>{}; }
  void ShowMessage(const std::string& text) override { messages_.push_back(text); }
  // The form's stack, so that a macro region placing the macro being edited is caught.
  std::vector<std::string>& NameStack() override { return form_ ? form_->NameStack() : ownStack_; }

  std::string Messages() const {
    std::string text;
    for (const std::string& m : messages_) text += (text.empty() ? "" : "\n") + m;
    return text;
  }

private:
  TMacroHost* form_;
  TMacroGeometry geometry_;
  std::vector<std::string> messages_;
  std::vector<std::string> ownStack_;
};

}  // namespace

const TClassInfo& TRgnPreview::StaticClass() {
  static const TClassInfo info = TClassBuilder<TRgnPreview>("TRgnPreview", TForm::StaticClass()).Build();
  return info;
}

TRgnPreview::TRgnPreview(TComponent* owner) : TForm(owner) {
  SetBorderStyle(bsToolWindow);
  SetCaption("Preview");
  SetClientWidth(kPictureWidth + 16);
  SetClientHeight(kPictureHeight + 56);
  Picture = new TImage(this);
  Picture->SetBounds(8, 8, kPictureWidth, kPictureHeight);
  Picture->SetParent(this);
  Note = new TLabel(this);
  Note->SetAutoSize(false);
  Note->SetWordWrap(true);
  Note->SetBounds(8, kPictureHeight + 14, kPictureWidth, 40);
  Note->SetParent(this);
}

void TRgnPreview::SetHost(TMacroHost* form, const std::string& name) {
  form_ = form;
  name_ = name;
}

TMacroGeometry TRgnPreview::Geometry() const {
  if (form_) return form_->Geometry();
  TMacroGeometry geometry;
  geometry.Bounds = {0, 0, 320, 240};
  geometry.ClientSize = {320, 240};
  return geometry;
}

void TRgnPreview::ShowMacro(const std::string& macro) {
  const TMacroGeometry geometry = Geometry();
  TPreviewHost host(form_, geometry);
  try {
    shape_ = TranslateMacro(host, macro, name_);
    message_ = host.Messages();
  } catch (const Exception& e) {
    shape_.reset();
    message_ = e.Message();
  }
  Draw(geometry);
}

void TRgnPreview::Draw(const TMacroGeometry& geometry) {
  // The window as it is at run time, scaled to fit the picture.
  const int width = std::max(1, geometry.Bounds.Width() - geometry.DesignWidth);
  const int height = std::max(1, geometry.Bounds.Height() - geometry.DesignHeight);
  const double scale = std::min({1.0, double(kPictureWidth - 2) / width, double(kPictureHeight - 2) / height});
  auto scaled = [scale](int v) { return static_cast<int>(v * scale) + 1; };
  TCanvas& canvas = *Picture->Canvas();
  canvas.Brush()->SetColor(clBtnFace);
  canvas.FillRect({0, 0, kPictureWidth, kPictureHeight});
  canvas.Brush()->SetColor(clWhite);
  canvas.FillRect({1, 1, scaled(width), scaled(height)});
  if (shape_) {
    canvas.Brush()->SetColor(clNavy);
    for (const TRect& r : shape_->Rects()) {
      const TRect cut{scaled(r.Left), scaled(r.Top), scaled(r.Right), scaled(r.Bottom)};
      if (!cut.IsEmpty()) canvas.FillRect(cut);
    }
  }
  canvas.Brush()->SetColor(clGray);
  canvas.FrameRect({0, 0, scaled(width) + 1, scaled(height) + 1});
  Note->Font()->SetColor(message_.empty() || shape_ ? clWindowText : clMaroon);
  Note->SetCaption(!message_.empty() ? message_ : shape_ ? std::string() : "No region");
}

void TRgnPreview::ShowBeside(const TCustomForm& form) {
  // Right of the form when there is room on the screen, else left of it, else at the screen's edge.
  const TSize screen = ScreenSize();
  const TRect beside = form.BoundsRect();
  int left = beside.Right + 4;
  if (left + Width() > screen.cx) left = beside.Left - 4 - Width() >= 0 ? beside.Left - 4 - Width() : screen.cx - Width();
  SetBounds(std::max(0, left), beside.Top, Width(), Height());
  EnableWindow(Handle(), false);
  ShowWindow(Handle(), SW_SHOWNOACTIVATE);
}

void TRgnPreview::Withdraw() {
  if (HandleAllocated()) ShowWindow(Handle(), SW_HIDE);
}
