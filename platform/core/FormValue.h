#pragma once
// The parsed form of a form file: objects, their property assignments and the values. The
// parser builds it from text and the printer turns it back into text; the reader applies it to
// components and the writer builds it from them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct TFormItem;

// A T kept on the heap and copied with its value; empty stands for T's empty value. Values of
// every kind but integers and short texts sit behind one, so that a value takes two words
// whatever it holds.
template <class T>
class TFormBox {
public:
  TFormBox() = default;
  explicit TFormBox(T value) {
    if constexpr (requires { value.empty(); })
      if (value.empty()) return;
    held_ = std::make_unique<T>(std::move(value));
  }
  TFormBox(const TFormBox& other) : held_(other.held_ ? std::make_unique<T>(*other.held_) : nullptr) {}
  TFormBox(TFormBox&&) noexcept = default;
  TFormBox& operator=(TFormBox other) noexcept {
    held_ = std::move(other.held_);
    return *this;
  }
  ~TFormBox() = default;

  const T& Get() const {
    static const T empty{};
    return held_ ? *held_ : empty;
  }

private:
  std::unique_ptr<T> held_;
};

class TFormValue {
public:
  static constexpr std::size_t kShortText = 7;  // texts up to this length take no heap block

  enum class TKind : std::uint8_t { Integer, Float, String, Ident, Set, List, Collection, Binary };

  TFormValue() = default;  // the integer 0

  static TFormValue OfInteger(std::int64_t v);
  static TFormValue OfHex(std::int64_t v);  // an integer written $FF
  static TFormValue OfFloat(long double v);
  static TFormValue OfString(std::string s);  // a string's contents
  static TFormValue OfIdent(std::string s);    // an identifier, dots included
  static TFormValue OfSet(std::vector<std::string> elements);
  static TFormValue OfList(std::vector<TFormValue> values);     // a ( ... ) list
  static TFormValue OfCollection(std::vector<TFormItem> items);  // a < ... > collection
  static TFormValue OfBinary(std::vector<std::uint8_t> bytes);  // a { ... } block

  TKind Kind() const;
  // Each accessor below is for its own kinds only (std::bad_variant_access otherwise).
  std::int64_t Integer() const;
  bool Hex() const;
  long double Float() const;
  std::string_view Text() const;  // strings and identifiers
  const std::vector<std::string>& Elements() const;
  const std::vector<TFormValue>& List() const;
  const std::vector<TFormItem>& Items() const;
  const std::vector<std::uint8_t>& Bytes() const;

private:
  struct THex {
    std::int64_t Value;
  };
  struct TIdent {
    TFormBox<std::string> Name;
  };
  // Texts this short are kept in the value itself: most identifiers and many strings are.
  struct TShortText {
    std::uint8_t Size;
    char Chars[kShortText];
    std::string_view View() const { return {Chars, Size}; }
  };
  struct TShortString : TShortText {};
  struct TShortIdent : TShortText {};
  // In the order of TKind, then the other forms of integers, strings and identifiers.
  using TData = std::variant<std::int64_t, TFormBox<long double>, TFormBox<std::string>, TIdent,
                             TFormBox<std::vector<std::string>>, TFormBox<std::vector<TFormValue>>,
                             TFormBox<std::vector<TFormItem>>, TFormBox<std::vector<std::uint8_t>>, THex,
                             TShortString, TShortIdent>;

  explicit TFormValue(TData data) : data_(std::move(data)) {}
  template <class Short>
  static bool FitsShort(std::string_view s, Short& to);

  TData data_;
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
