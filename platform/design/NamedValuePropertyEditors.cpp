#include "platform/design/NamedValuePropertyEditors.h"

#include <memory>

#include "platform/backend/VirtualKeys.h"
#include "platform/core/Colors.h"
#include "platform/core/NumberText.h"
#include "platform/core/TextCase.h"
#include "platform/vcl/controls/Controls.h"
#include "platform/vcl/dialogs/ColorDialog.h"
#include "platform/vcl/forms/Application.h"
#include "platform/vcl/graphics/Canvas.h"
#include "platform/vcl/menus/Menus.h"

std::string TNamedIntegerProperty::GetValue() const {
  const std::int64_t value = GetOrdValue();
  if (auto name = NameOf(value)) return *name;
  return NumberText(value);
}

void TNamedIntegerProperty::SetValue(const std::string& value) {
  const std::string text = Trim(value);
  if (auto named = ValueOf(text)) {
    SetOrdValue(*named);
    return;
  }
  std::int64_t number = 0;
  if (!TryStrToInt64(text, number)) throw EPropertyError("'" + value + "' is not a " + Kind() + " name or number");
  SetOrdValue(ParseInteger(value));
}

TTableIntegerProperty::TTableIntegerProperty(std::vector<TObject*> components, const TPropInfo& prop, std::string kind,
                                             std::vector<TEntry> table)
    : TNamedIntegerProperty(std::move(components), prop), kind_(std::move(kind)), table_(std::move(table)) {}

std::vector<std::string> TTableIntegerProperty::GetValues() const {
  std::vector<std::string> names;
  for (const TEntry& e : table_) names.emplace_back(e.name);
  return names;
}

std::optional<std::string> TTableIntegerProperty::NameOf(std::int64_t value) const {
  for (const TEntry& e : table_)
    if (e.value == value) return e.name;
  return std::nullopt;
}

std::optional<std::int64_t> TTableIntegerProperty::ValueOf(const std::string& name) const {
  for (const TEntry& e : table_)
    if (SameText(e.name, name)) return e.value;
  return std::nullopt;
}

std::vector<std::string> TColorProperty::GetValues() const { return ColorIdents(); }

std::optional<std::string> TColorProperty::NameOf(std::int64_t value) const {
  return ColorToIdent(static_cast<TColor>(value));
}

std::optional<std::int64_t> TColorProperty::ValueOf(const std::string& name) const {
  if (auto color = IdentToColor(name)) return *color;
  return std::nullopt;
}

std::string TColorProperty::NumberText(std::int64_t value) const { return "$" + IntToHex(value, 8); }

void TColorProperty::Edit() {
  TColorDialog dialog(Application);
  dialog.SetColor(static_cast<TColor>(GetOrdValue()));
  if (dialog.Execute()) SetOrdValue(dialog.Color());
}

void TColorProperty::PaintValue(TCanvas& canvas, const TRect& rect) const {
  if (!AllEqual()) return;
  const int side = rect.Height() - 4;
  const TRect swatch{rect.Left + 2, rect.Top + 2, rect.Left + 2 + side, rect.Top + 2 + side};
  const TColor brush = canvas.Brush()->Color();
  const TColor pen = canvas.Pen()->Color();
  canvas.Brush()->SetColor(static_cast<TColor>(GetOrdValue()));
  canvas.Pen()->SetColor(clBlack);
  canvas.Rectangle(swatch);
  canvas.Brush()->SetColor(brush);
  canvas.Pen()->SetColor(pen);
  canvas.TextRect({swatch.Right + 2, rect.Top, rect.Right, rect.Bottom}, swatch.Right + 4, rect.Top + 1, GetValue());
}

TCursorProperty::TCursorProperty(std::vector<TObject*> components, const TPropInfo& prop)
    : TTableIntegerProperty(std::move(components), prop, "cursor",
                            {{crDefault, "crDefault"}, {crNone, "crNone"}, {crArrow, "crArrow"},
                             {crCross, "crCross"}, {crIBeam, "crIBeam"}, {crSizeNESW, "crSizeNESW"},
                             {crSizeNS, "crSizeNS"}, {crSizeNWSE, "crSizeNWSE"}, {crSizeWE, "crSizeWE"},
                             {crUpArrow, "crUpArrow"}, {crHourGlass, "crHourGlass"}, {crDrag, "crDrag"},
                             {crNoDrop, "crNoDrop"}, {crNo, "crNo"}, {crAppStart, "crAppStart"},
                             {crHelp, "crHelp"}, {crHandPoint, "crHandPoint"}, {crSizeAll, "crSizeAll"}}) {}

TModalResultProperty::TModalResultProperty(std::vector<TObject*> components, const TPropInfo& prop)
    : TTableIntegerProperty(std::move(components), prop, "modal result",
                            {{mrNone, "mrNone"}, {mrOk, "mrOk"}, {mrCancel, "mrCancel"}, {mrAbort, "mrAbort"},
                             {mrRetry, "mrRetry"}, {mrIgnore, "mrIgnore"}, {mrYes, "mrYes"}, {mrNo, "mrNo"},
                             {mrAll, "mrAll"}, {mrNoToAll, "mrNoToAll"}, {mrYesToAll, "mrYesToAll"}}) {}

namespace {

constexpr const char* kNoShortCut = "(None)";

}  // namespace

std::vector<std::string> TShortCutProperty::GetValues() const {
  std::vector<std::string> names{kNoShortCut};
  for (char letter = 'A'; letter <= 'Z'; ++letter) names.push_back(ShortCutToText(static_cast<TShortCut>(scCtrl | letter)));
  for (TShortCut modifiers : {TShortCut{0}, scCtrl, scShift, static_cast<TShortCut>(scShift | scCtrl)})
    for (int key = VK_F1; key <= VK_F12; ++key) names.push_back(ShortCutToText(static_cast<TShortCut>(modifiers | key)));
  for (TShortCut modifiers : {TShortCut{0}, scShift, scCtrl})
    for (int key : {int{VK_INSERT}, int{VK_DELETE}}) names.push_back(ShortCutToText(static_cast<TShortCut>(modifiers | key)));
  names.push_back(ShortCutToText(static_cast<TShortCut>(scAlt | VK_BACK)));
  return names;
}

std::optional<std::string> TShortCutProperty::NameOf(std::int64_t value) const {
  if (value == scNone) return kNoShortCut;
  std::string text = ShortCutToText(static_cast<TShortCut>(value));
  if (text.empty()) return std::nullopt;
  return text;
}

std::optional<std::int64_t> TShortCutProperty::ValueOf(const std::string& name) const {
  if (name.empty() || SameText(name, kNoShortCut)) return scNone;
  if (TShortCut shortCut = TextToShortCut(name)) return shortCut;
  return std::nullopt;
}
