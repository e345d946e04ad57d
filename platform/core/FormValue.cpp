#include "platform/core/FormValue.h"

TFormValue TFormValue::OfInteger(std::int64_t v) { return TFormValue(TData(v)); }
TFormValue TFormValue::OfHex(std::int64_t v) { return TFormValue(TData(THex{v})); }
TFormValue TFormValue::OfFloat(long double v) { return TFormValue(TData(TFormBox<long double>(v))); }
template <class Short>
bool TFormValue::FitsShort(std::string_view s, Short& to) {
  if (s.size() > kShortText) return false;
  to.Size = static_cast<std::uint8_t>(s.size());
  s.copy(to.Chars, s.size());
  return true;
}

TFormValue TFormValue::OfString(std::string s) {
  TShortString text{};
  if (FitsShort(s, text)) return TFormValue(TData(text));
  return TFormValue(TData(TFormBox(std::move(s))));
}

TFormValue TFormValue::OfIdent(std::string s) {
  TShortIdent name{};
  if (FitsShort(s, name)) return TFormValue(TData(name));
  return TFormValue(TData(TIdent{TFormBox(std::move(s))}));
}
TFormValue TFormValue::OfSet(std::vector<std::string> elements) {
  return TFormValue(TData(TFormBox(std::move(elements))));
}
TFormValue TFormValue::OfList(std::vector<TFormValue> values) {
  return TFormValue(TData(TFormBox(std::move(values))));
}
TFormValue TFormValue::OfCollection(std::vector<TFormItem> items) {
  return TFormValue(TData(TFormBox(std::move(items))));
}
TFormValue TFormValue::OfBinary(std::vector<std::uint8_t> bytes) {
  return TFormValue(TData(TFormBox(std::move(bytes))));
}

TFormValue::TKind TFormValue::Kind() const {
  if (std::holds_alternative<THex>(data_)) return TKind::Integer;
  if (std::holds_alternative<TShortString>(data_)) return TKind::String;
  if (std::holds_alternative<TShortIdent>(data_)) return TKind::Ident;
  return static_cast<TKind>(data_.index());
}

std::int64_t TFormValue::Integer() const {
  if (const THex* hex = std::get_if<THex>(&data_)) return hex->Value;
  return std::get<std::int64_t>(data_);
}

bool TFormValue::Hex() const { return std::holds_alternative<THex>(data_); }

long double TFormValue::Float() const { return std::get<TFormBox<long double>>(data_).Get(); }

std::string_view TFormValue::Text() const {
  if (const auto* text = std::get_if<TShortString>(&data_)) return text->View();
  if (const auto* name = std::get_if<TShortIdent>(&data_)) return name->View();
  if (const TIdent* ident = std::get_if<TIdent>(&data_)) return ident->Name.Get();
  return std::get<TFormBox<std::string>>(data_).Get();
}

const std::vector<std::string>& TFormValue::Elements() const {
  return std::get<TFormBox<std::vector<std::string>>>(data_).Get();
}

const std::vector<TFormValue>& TFormValue::List() const {
  return std::get<TFormBox<std::vector<TFormValue>>>(data_).Get();
}

const std::vector<TFormItem>& TFormValue::Items() const {
  return std::get<TFormBox<std::vector<TFormItem>>>(data_).Get();
}

const std::vector<std::uint8_t>& TFormValue::Bytes() const {
  return std::get<TFormBox<std::vector<std::uint8_t>>>(data_).Get();
}
