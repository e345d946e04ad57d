#pragma once
// The parsed form of a form file: objects, their property assignments and the values. The
// parser builds it from text and the printer turns it back into text; the reader applies it to
// components and the writer builds it from them.

#include <cstdint>
#include <string>
#include <vector>

struct TFormItem;

// The small fields first: together they fill the 8 bytes left beside Integer in the 16 that
// long double aligns to, which keeps a value at 160 bytes.
struct TFormValue {
  enum class TKind : std::uint8_t { Integer, Float, String, Ident, Set, List, Collection, Binary };

  TKind Kind = TKind::Integer;
  bool Hex = false;  // an integer written $FF
  int Line = 0;
  std::int64_t Integer = 0;
  long double Float = 0;
  std::string Text;                   // a string's contents or an identifier (dots included)
  std::vector<std::string> Elements;  // the names of a set
  std::vector<TFormValue> List;       // the values of a ( ... ) list
  std::vector<TFormItem> Items;       // the items of a < ... > collection
  std::vector<std::uint8_t> Bytes;    // the bytes of a { ... } block

  static TFormValue OfInteger(std::int64_t v);
  static TFormValue OfFloat(long double v);
  static TFormValue OfString(std::string s);
  static TFormValue OfIdent(std::string s);
};

struct TFormProperty {
  std::string Name;  // dotted for a sub-object's property: Font.Height
  TFormValue Value;
  int Line = 0;
};

struct TFormItem {
  std::vector<TFormProperty> Properties;
  int Line = 0;
};

struct TFormObject {
  std::string Name;  // may be empty
  std::string ClassName;
  int Line = 0;
  std::vector<TFormProperty> Properties;
  std::vector<TFormObject> Children;
};

// Defined once TFormItem is complete, which a TFormValue's destructor needs.
inline TFormValue TFormValue::OfInteger(std::int64_t v) {
  TFormValue f;
  f.Integer = v;
  return f;
}
inline TFormValue TFormValue::OfFloat(long double v) {
  TFormValue f;
  f.Kind = TKind::Float;
  f.Float = v;
  return f;
}
inline TFormValue TFormValue::OfString(std::string s) {
  TFormValue f;
  f.Kind = TKind::String;
  f.Text = std::move(s);
  return f;
}
inline TFormValue TFormValue::OfIdent(std::string s) {
  TFormValue f;
  f.Kind = TKind::Ident;
  f.Text = std::move(s);
  return f;
}
