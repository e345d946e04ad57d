#include "platform/core/ClassBuilder.h"
#include "platform/vcl/forms/Application.h"
#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/stdctrls/BitBtnGlyphs.h"
#include "platform/vcl/stdctrls/ButtonDrawing.h"
#include "platform/vcl/stdctrls/Buttons.h"

namespace {

struct KindInfo {
  const char* caption;
  TModalResult modalResult;
};

// Indexed by TBitBtnKind.
constexpr KindInfo kKinds[] = {
    {"", mrNone},          {"OK", mrOk},        {"Cancel", mrCancel}, {"&Help", mrNone},
    {"&Yes", mrYes},       {"&No", mrNo},       {"&Close", mrNone},   {"Abort", mrAbort},
    {"&Retry", mrRetry},   {"&Ignore", mrIgnore}, {"&All", mrAll}};

bool IsDefaultKind(TBitBtnKind kind) { return kind == bkOK || kind == bkYes; }
bool IsCancelKind(TBitBtnKind kind) { return kind == bkCancel || kind == bkNo; }

}  // namespace

const TEnumInfo& EnumInfo(TBitBtnKind) {
  static const TEnumInfo info("TBitBtnKind", {"bkCustom", "bkOK", "bkCancel", "bkHelp", "bkYes", "bkNo",
                                              "bkClose", "bkAbort", "bkRetry", "bkIgnore", "bkAll"});
  return info;
}

const TClassInfo& TBitBtn::StaticClass() {
  static const TClassInfo info = TClassBuilder<TBitBtn>("TBitBtn", TButton::StaticClass())
      .Redeclare("Caption").Stored(&TBitBtn::IsCustomCaption)
      .Redeclare("Cancel").Stored(&TBitBtn::IsCustom)
      .Redeclare("Default").Stored(&TBitBtn::IsCustom)
      .Redeclare("ModalResult").Stored(&TBitBtn::IsCustom)
      .Property("Glyph", &TBitBtn::Glyph).Stored(&TBitBtn::IsCustom)
      .Property("Kind", &TBitBtn::Kind, &TBitBtn::SetKind)
      .Property("Layout", &TBitBtn::Layout, &TBitBtn::SetLayout)
      .Property("Margin", &TBitBtn::Margin, &TBitBtn::SetMargin).Default(-1)
      .Property("NumGlyphs", &TBitBtn::NumGlyphs, &TBitBtn::SetNumGlyphs).Range(1, 4).Default(1)
      .Property("Spacing", &TBitBtn::Spacing, &TBitBtn::SetSpacing).Default(4)
      .Build();
  return info;
}

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner) {
  glyph_.SetOnChange(TNotifyEvent(this, &TBitBtn::GlyphChanged));
}

TBitBtn::~TBitBtn() { glyph_.SetOnChange({}); }

void TBitBtn::GlyphChanged(TObject*) {
  if (!settingKind_) modifiedGlyph_ = true;
  Invalidate();
}

TBitBtnKind TBitBtn::Kind() const {
  if (kind_ != bkCustom &&
      (IsDefaultKind(kind_) != Default() || IsCancelKind(kind_) != Cancel() ||
       kKinds[kind_].modalResult != ModalResult() || modifiedGlyph_))
    kind_ = bkCustom;
  return kind_;
}

void TBitBtn::SetKind(TBitBtnKind value) {
  if (value == kind_) return;
  if (value != bkCustom) {
    SetDefault(IsDefaultKind(value));
    SetCancel(IsCancelKind(value));
    // A caption read from a form file before the kind stays.
    if (!ComponentState().Contains(csLoading) || Caption().empty()) SetCaption(kKinds[value].caption);
    SetModalResult(kKinds[value].modalResult);
    settingKind_ = true;
    TBitmap picture;
    picture.SetImage(BitBtnKindGlyph(value));
    glyph_.SetGlyph(&picture);
    settingKind_ = false;
    modifiedGlyph_ = false;
  }
  kind_ = value;
  Invalidate();
}

bool TBitBtn::IsCustomCaption() const { return Caption() != kKinds[Kind()].caption; }

void TBitBtn::SetGlyph(const TBitmap* glyph) {
  glyph_.SetGlyph(glyph);
  modifiedGlyph_ = true;
  Invalidate();
}

void TBitBtn::SetNumGlyphs(int value) {
  glyph_.SetNumGlyphs(value);
  Invalidate();
}

void TBitBtn::SetLayout(TButtonLayout value) {
  glyph_.SetLayout(value);
  Invalidate();
}

void TBitBtn::SetMargin(int value) {
  glyph_.SetMargin(value);
  Invalidate();
}

void TBitBtn::SetSpacing(int value) {
  glyph_.SetSpacing(value);
  Invalidate();
}

void TBitBtn::Click() {
  const TBitBtnKind kind = Kind();
  TCustomForm* form = GetParentForm(this);
  if (kind == bkClose && form) return form->Close();
  if (kind == bkHelp) {
    // The help of the nearest control, this one or a parent, that has a context.
    for (const TControl* c = this; c; c = c->Parent())
      if (c->HelpContext() != 0) {
        Application->HelpContext(c->HelpContext());
        return;
      }
  }
  TButton::Click();
}

void TBitBtn::Paint() {
  TCanvas& canvas = *Canvas();
  const TRect bounds = ClientRect();
  const TRect face = DrawButtonFace(canvas, bounds, {Pushed(), Active(), Focused(), Enabled()});
  const TButtonState state = !Enabled() ? bsDisabled : Pushed() ? bsDown : bsUp;
  glyph_.Draw(canvas, face, {0, 0}, Caption(), state, Font(), DrawTextBiDiModeFlagsReadingOnly(), UseRightToLeftAlignment());
  if (Focused()) canvas.DrawFocusRect(ButtonFocusRect(bounds));
}
