#include <cmath>
#include <numbers>

#include "ombrix/runtime/CaptionFont.h"
#include "ombrix/runtime/DecorControls.h"
#include "ombrix/runtime/Ombrix.h"
#include "ombrix/runtime/OXCoordinator.h"
#include "platform/core/ClassBuilder.h"
#include "platform/user/Paint.h"
#include "platform/vcl/forms/Forms.h"

namespace {

constexpr int kFullTurn = 3600;

TComponent* CaptionTextOwner(TComponent* owner) {
  if (!owner || !owner->InheritsFrom<TCustomForm>())
    throw EOwnerMustBeForm("The owner of TCaptionText component must be TForm descendant");
  return owner;
}

// To the nearest integer, halves to even.
int Round(double value) { return static_cast<int>(std::nearbyint(value)); }

double Radians(int angle) { return angle * std::numbers::pi / 1800.0; }

}  // namespace

TCaptionText::TCaptionText(TComponent* owner)
    : TGraphicControl(CaptionTextOwner(owner)), coordinator_(GetCoordinator(static_cast<TCustomForm*>(owner))) {
  coordinator_->AddCaptionText(this);
}

TCaptionText::~TCaptionText() { coordinator_->DeleteCaptionText(this); }

void TCaptionText::SetAngle(int value) {
  if (value == angle_) return;
  value %= kFullTurn;
  if (value < 0) value += kFullTurn;
  angle_ = value;
  if (autoSize_) SetSize();
  Invalidate();
}

void TCaptionText::SetColor(int index, TColor value) {
  if (colors_[index] == value) return;
  colors_[index] = value;
  Invalidate();
}

void TCaptionText::SetAutoSize(bool value) {
  if (autoSize_ == value) return;
  autoSize_ = value;
  if (value) SetSize();
}

TSize TCaptionText::TextExtent() const {
  HDC screen = GetDC(nullptr);
  const ::Font font(CaptionLogFont(*Font(), 0));
  const ::Font previous = screen->SelectObject(font);
  const TSize size = screen->GetTextExtentPoint32(Caption());
  screen->SelectObject(previous);
  ReleaseDC(nullptr, screen);
  return size;
}

TSize TCaptionText::CalcSize() const {
  const TSize text = TextExtent();
  if (angle_ == 0) return text;
  const double a = Radians(angle_);
  return {Round(std::abs(std::cos(a) * text.cx) + std::abs(std::sin(a) * text.cy)),
          Round(std::abs(std::sin(a) * text.cx) + std::abs(std::cos(a) * text.cy))};
}

void TCaptionText::SetSize() {
  const TSize size = CalcSize();
  SetBounds(Left(), Top(), size.cx, size.cy);
}

TPoint TCaptionText::StartPoint() const {
  const TSize t = TextExtent();
  const double s = std::sin(Radians(angle_)), c = std::cos(Radians(angle_));
  const int a = angle_;
  if (a == 0) return {0, 0};
  if (a < 900) return {0, Round(t.cx * s)};
  if (a == 900) return {0, t.cx};
  if (a < 1800) return {Round(std::abs(t.cx * c)), Round(std::abs(t.cy * c) + t.cx * s)};
  if (a == 1800) return {t.cx, t.cy};
  if (a < 2700) return {Round(std::abs(t.cx * c) + std::abs(t.cy * s)), Round(std::abs(t.cy * c))};
  if (a == 2700) return {t.cy, 0};
  return {Round(std::abs(t.cy * s)), 0};
}

void TCaptionText::Paint() {
  DC& dc = *Canvas()->Handle();
  const ::Font font(CaptionLogFont(*Font(), angle_));
  dc.SetBkMode(TRANSPARENT);
  const ::Font previous = dc.SelectObject(font);
  const TPoint start = StartPoint();
  dc.SetTextColor(ColorToRGB(colors_[coordinator_->Form()->Active() ? 1 : 0]));
  dc.TextOut(start.X, start.Y, Caption());
  dc.SelectObject(previous);
}

void TCaptionText::Dispatch(TMessage& message) {
  TGraphicControl::Dispatch(message);
  switch (message.Msg) {
    case CM_TEXTCHANGED:
      if (autoSize_) SetSize();
      Invalidate();
      break;
    case CM_FONTCHANGED:
      if (autoSize_) SetSize();
      break;
    default: break;
  }
}

const TClassInfo& TCaptionText::StaticClass() {
  static const TClassInfo info = TClassBuilder<TCaptionText>("TCaptionText", TGraphicControl::StaticClass())
      .Property("Angle", &TCaptionText::Angle, &TCaptionText::SetAngle)
      .ColorProperty("InactiveColor", &TCaptionText::InactiveColor, &TCaptionText::SetInactiveColor)
        .Default(clInactiveCaptionText)
      .ColorProperty("ActiveColor", &TCaptionText::ActiveColor, &TCaptionText::SetActiveColor).Default(clCaptionText)
      .Property("AutoSize", &TCaptionText::AutoSize, &TCaptionText::SetAutoSize).Default(true)
      .Publish("Caption", "Visible", "Font")
      .Build();
  return info;
}
