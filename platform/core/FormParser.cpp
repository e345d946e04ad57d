#include "platform/core/FormParser.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

#include "platform/core/Exception.h"
#include "platform/core/TextCase.h"
#include "platform/core/Utf8.h"

std::string FormErrorAt(int line, const std::string& message) {
  return "Line " + std::to_string(line) + ": " + message;
}

namespace {

// Deeper nesting than any real design; it keeps hostile input from exhausting the stack.
constexpr int kMaxDepth = 100;

// The heap block a value's contents take beyond the contents themselves: the largest a value
// keeps (a string's), with the allocator's header.
constexpr std::size_t kBlockBytes = sizeof(std::string) + 16;

enum class TToken { End, Ident, Integer, Float, String, Symbol };

// For an Integer token, integer holds the bits of an unsigned number, so 2^63 and hex numbers with
// the top bit set look negative. Parser::Value uses hex to accept the latter but not the former.
struct Token {
  TToken kind = TToken::End;
  int line = 1;
  std::string text;  // identifier, symbol, decoded string, or the number's spelling
  std::int64_t integer = 0;
  long double real = 0;
  bool hex = false;
};

bool IsIdentStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
int HexDigit(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Describe(const Token& t) {
  switch (t.kind) {
    case TToken::End: return "end of file";
    case TToken::String: return "a string";
    case TToken::Integer:
    case TToken::Float: return "number " + t.text;
    default: return "'" + t.text + "'";
  }
}

class Lexer {
public:
  explicit Lexer(std::string_view text) : text_(text) {}

  [[noreturn]] void Fail(int line, const std::string& message) const {
    throw EReadError(FormErrorAt(line, message));
  }

  Token Next() {
    SkipBlanks();
    Token t;
    t.line = line_;
    // At the end of the text the kind stays End, and further calls return End again.
    if (pos_ >= text_.size()) return t;
    char c = text_[pos_];
    if (IsIdentStart(c)) {
      t.kind = TToken::Ident;
      while (pos_ < text_.size() && (IsIdentStart(text_[pos_]) || IsDigit(text_[pos_])))
        t.text += text_[pos_++];
    } else if (IsDigit(c)) {
      ReadNumber(t);
    } else if (c == '$') {
      ReadHex(t);
    } else if (c == '\'' || c == '#') {
      t.kind = TToken::String;
      ReadString(t);
    } else if (std::string_view("=:.,[]()<>{}+-").find(c) != std::string_view::npos) {
      t.kind = TToken::Symbol;
      t.text = std::string(1, c);
      ++pos_;
    } else {
      unsigned char u = static_cast<unsigned char>(c);
      Fail(line_, u >= 0x20 && u < 0x7F ? "unexpected character '" + std::string(1, c) + "'"
                                        : "unexpected character #" + std::to_string(u));
    }
    return t;
  }

  // The hex digits after '{' up to the closing '}'.
  std::vector<std::uint8_t> ReadBinary(int line) {
    std::vector<std::uint8_t> bytes;
    // The first digit of a pair, or -1 between pairs. Blanks may fall inside a pair: 0 A and 0A
    // both give the byte 10.
    int high = -1;
    for (;;) {
      SkipBlanks();
      // Reports the line of the '{', since the end of the text says nothing about where the block
      // began.
      if (pos_ >= text_.size()) Fail(line, "expected '}' to end the binary data");
      char c = text_[pos_++];
      if (c == '}') break;
      int digit = HexDigit(c);
      if (digit < 0) Fail(line_, "expected a hexadecimal digit in binary data");
      if (high < 0) {
        high = digit;
      } else {
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + digit));
        high = -1;
      }
    }
    if (high >= 0) Fail(line_, "binary data has an odd number of hexadecimal digits");
    return bytes;
  }

private:
  void SkipBlanks() {
    while (pos_ < text_.size()) {
      char c = text_[pos_];
      // The only place that counts lines. That is enough because no token contains a line break;
      // ReadString refuses them.
      if (c == '\n') ++line_;
      if (c != ' ' && c != '\t' && c != '\r' && c != '\n') break;
      ++pos_;
    }
  }

  void ReadNumber(Token& t) {
    std::size_t start = pos_;
    // A point or an exponent makes the number a float: 1E3 is a float, 1000 an integer.
    bool real = false;
    auto digits = [&] {
      std::size_t from = pos_;
      while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
      return pos_ > from;
    };
    digits();
    if (pos_ < text_.size() && text_[pos_] == '.') {
      ++pos_;
      real = true;
      if (!digits()) Fail(line_, "expected digits after the decimal point");
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
      ++pos_;
      real = true;
      if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
      if (!digits()) Fail(line_, "expected digits in the exponent");
    }
    // Without this, 12abc would come out as the number 12 followed by the identifier abc.
    if (pos_ < text_.size() && IsIdentStart(text_[pos_])) Fail(line_, "malformed number");
    t.text = std::string(text_.substr(start, pos_ - start));
    const char* first = t.text.data();
    const char* last = first + t.text.size();
    if (real) {
      t.kind = TToken::Float;
      auto [end, ec] = std::from_chars(first, last, t.real);
      if (ec != std::errc() || end != last) Fail(t.line, "number " + t.text + " is out of range");
    } else {
      t.kind = TToken::Integer;
      std::uint64_t magnitude = 0;
      auto [end, ec] = std::from_chars(first, last, magnitude);
      // The minus sign is a token of its own, so whether 9223372036854775808 is allowed is not
      // known yet. Parser::Value rejects it when no minus came before it.
      if (ec != std::errc() || end != last || magnitude > std::uint64_t{1} << 63)
        Fail(t.line, "number " + t.text + " is out of range");
      t.integer = static_cast<std::int64_t>(magnitude);  // 2^63 is only valid negated
    }
  }

  void ReadHex(Token& t) {
    t.kind = TToken::Integer;
    t.hex = true;
    std::size_t start = pos_++;
    std::uint64_t value = 0;
    int count = 0;
    while (pos_ < text_.size() && HexDigit(text_[pos_]) >= 0) {
      // Sixteen digits fill the 64 bits, and leading zeros count too. $FFFFFFFFFFFFFFFF passes and
      // is stored as -1.
      if (++count > 16) Fail(line_, "hexadecimal number is out of range");
      value = value * 16 + static_cast<std::uint64_t>(HexDigit(text_[pos_++]));
    }
    if (count == 0) Fail(line_, "expected hexadecimal digits after '$'");
    if (pos_ < text_.size() && IsIdentStart(text_[pos_])) Fail(line_, "malformed number");
    t.text = std::string(text_.substr(start, pos_ - start));
    t.integer = static_cast<std::int64_t>(value);
  }

  // Quoted runs and #nnn codes written next to each other make one string.
  void ReadString(Token& t) {
    while (pos_ < text_.size()) {
      char c = text_[pos_];
      if (c == '\'') {
        ++pos_;
        // Each quoted run is checked on its own, from segment on, so a UTF-8 sequence cannot be
        // split between two runs.
        std::size_t segment = t.text.size();
        for (;;) {
          if (pos_ >= text_.size() || text_[pos_] == '\n' || text_[pos_] == '\r')
            Fail(line_, "unterminated string");
          char d = text_[pos_++];
          if (d == '\'') {
            // Two quotes in a row stand for one: 'it''s' gives it's. Any other quote ends the run,
            // and the outer loop may go on with a # code.
            if (pos_ < text_.size() && text_[pos_] == '\'') {
              t.text += '\'';
              ++pos_;
              continue;
            }
            break;
          }
          t.text += d;
        }
        if (!IsValidUtf8(std::string_view(t.text).substr(segment)))
          Fail(line_, "string is not valid UTF-8");
      } else if (c == '#') {
        ++pos_;
        std::uint32_t code = 0;
        int count = 0;
        while (pos_ < text_.size() && IsDigit(text_[pos_])) {
          // Seven digits keep code below 10,000,000, well within 32 bits; AppendUtf8 then decides
          // whether it is a character.
          if (++count > 7) Fail(line_, "character code is out of range");
          code = code * 10 + static_cast<std::uint32_t>(text_[pos_++] - '0');
        }
        if (count == 0) Fail(line_, "expected a character code after '#'");
        if (!AppendUtf8(t.text, code)) Fail(line_, "#" + std::to_string(code) + " is not a character");
      } else {
        // A blank ends the string as well, so pieces on separate lines need the '+' that
        // Parser::Value handles.
        break;
      }
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

class Parser {
public:
  explicit Parser(std::string_view text)
      : lexer_(text), budget_(kFormTreeAllowance + kFormTreeBytesPerCharacter * text.size()) {
    Advance();
  }

  TFormObject File() {
    Charge(sizeof(TFormObject));
    TFormObject root = Object(0);
    if (token_.kind != TToken::End) Expected("end of file");
    return root;
  }

private:
  void Advance() { token_ = lexer_.Next(); }
  [[noreturn]] void Expected(const std::string& what) {
    lexer_.Fail(token_.line, "expected " + what + " but found " + Describe(token_));
  }
  bool AtSymbol(char c) const {
    return token_.kind == TToken::Symbol && token_.text.size() == 1 && token_.text[0] == c;
  }
  bool AtWord(std::string_view word) const {
    return token_.kind == TToken::Ident && SameText(token_.text, word);
  }
  void ExpectSymbol(char c) {
    if (!AtSymbol(c)) Expected("'" + std::string(1, c) + "'");
    Advance();
  }
  std::string ExpectIdent(const std::string& what) {
    if (token_.kind != TToken::Ident) Expected(what);
    std::string text = token_.text;
    Advance();
    return text;
  }
  // Objects and values share one count, so a list in a collection in an object adds up towards the
  // same limit. The root has depth 0, and depth 101 fails.
  void Enter(int depth) {
    if (depth > kMaxDepth) lexer_.Fail(token_.line, "nesting is too deep");
  }

  void Charge(std::size_t bytes) {
    if (bytes > budget_)
      lexer_.Fail(token_.line, "the form file holds more values than its size allows");
    budget_ -= bytes;
  }
  // Charges the room a vector adds when it is full (it doubles) before it grows.
  template <class T>
  void Append(std::vector<T>& to, T&& item) {
    if (to.size() == to.capacity()) Charge(std::max<std::size_t>(to.capacity(), 1) * sizeof(T));
    to.push_back(std::move(item));
  }

  TFormObject Object(int depth) {
    Enter(depth);
    TFormObject object;
    object.Line = token_.line;
    if (!AtWord("object")) Expected("'object'");
    Advance();
    std::string first = ExpectIdent("a component name or class");
    if (AtSymbol(':')) {
      Advance();
      object.Name = first;
      object.ClassName = ExpectIdent("a class name");
    } else {
      object.ClassName = first;
    }
    while (!AtWord("object") && !AtWord("end")) {
      if (token_.kind == TToken::End) Expected("'end'");
      Append(object.Properties, Property(depth));
    }
    while (AtWord("object")) Append(object.Children, Object(depth + 1));
    if (!AtWord("end")) Expected("'object' or 'end'");
    Advance();
    return object;
  }

  TFormProperty Property(int depth) {
    TFormProperty property;
    property.Line = token_.line;
    property.Name = ExpectIdent("a property name");
    while (AtSymbol('.')) {
      Advance();
      property.Name += '.' + ExpectIdent("a property name after '.'");
    }
    ExpectSymbol('=');
    property.Value = Value(depth + 1);
    return property;
  }

  TFormValue Value(int depth) {
    Enter(depth);
    const int line = token_.line;
    if (AtSymbol('-')) {
      Advance();
      if (token_.kind == TToken::Float) return Boxed(TFormValue::OfFloat(-Number().real));
      // The magnitude was read unsigned; 2^63 wraps to the most negative value.
      const Token number = Number();
      const auto negated = static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(number.integer));
      return number.hex ? TFormValue::OfHex(negated) : TFormValue::OfInteger(negated);
    }
    if (token_.kind == TToken::Integer || token_.kind == TToken::Float) {
      const Token number = Number();
      if (number.kind == TToken::Float) return Boxed(TFormValue::OfFloat(number.real));
      if (number.hex) return TFormValue::OfHex(number.integer);
      if (number.integer < 0) lexer_.Fail(line, "number is out of range");
      return TFormValue::OfInteger(number.integer);
    }
    if (token_.kind == TToken::String) {
      std::string text = token_.text;
      Advance();
      while (AtSymbol('+')) {
        Advance();
        if (token_.kind != TToken::String) Expected("a string after '+'");
        text += token_.text;
        Advance();
      }
      return Boxed(TFormValue::OfString(std::move(text)));
    }
    if (token_.kind == TToken::Ident) {
      std::string name = ExpectIdent("a value");
      while (AtSymbol('.')) {
        Advance();
        name += '.' + ExpectIdent("a name after '.'");
      }
      return Boxed(TFormValue::OfIdent(std::move(name)));
    }
    if (AtSymbol('[')) {
      Advance();
      std::vector<std::string> elements;
      if (!AtSymbol(']')) {
        Append(elements, ExpectIdent("a set element"));
        while (AtSymbol(',')) {
          Advance();
          Append(elements, ExpectIdent("a set element"));
        }
      }
      ExpectSymbol(']');
      return Boxed(TFormValue::OfSet(std::move(elements)));
    }
    if (AtSymbol('(')) {
      Advance();
      std::vector<TFormValue> values;
      while (!AtSymbol(')')) {
        if (token_.kind == TToken::End) Expected("')'");
        Append(values, Value(depth + 1));
      }
      Advance();
      return Boxed(TFormValue::OfList(std::move(values)));
    }
    if (AtSymbol('<')) {
      Advance();
      std::vector<TFormItem> items;
      while (!AtSymbol('>')) {
        TFormItem item;
        item.Line = token_.line;
        if (!AtWord("item")) Expected("'item' or '>'");
        Advance();
        while (!AtWord("end")) {
          if (token_.kind == TToken::End) Expected("'end'");
          Append(item.Properties, Property(depth + 1));
        }
        Advance();
        Append(items, std::move(item));
      }
      Advance();
      return Boxed(TFormValue::OfCollection(std::move(items)));
    }
    if (AtSymbol('{')) {
      TFormValue bytes = TFormValue::OfBinary(lexer_.ReadBinary(token_.line));
      Advance();
      return Boxed(std::move(bytes));
    }
    Expected("a value");
  }

  // The number token, consumed.
  Token Number() {
    if (token_.kind != TToken::Float && token_.kind != TToken::Integer) Expected("a number");
    Token number = std::move(token_);
    Advance();
    return number;
  }

  // Charges the heap block a value keeps its contents in (integers, short texts and empty
  // values have none), the contents themselves having been charged as they grew.
  TFormValue Boxed(TFormValue value) {
    if (HoldsBlock(value)) Charge(kBlockBytes);
    return value;
  }
  static bool HoldsBlock(const TFormValue& value) {
    switch (value.Kind()) {
      case TFormValue::TKind::Integer: return false;
      case TFormValue::TKind::Float: return true;
      case TFormValue::TKind::String:
      case TFormValue::TKind::Ident: return value.Text().size() > TFormValue::kShortText;
      case TFormValue::TKind::Set: return !value.Elements().empty();
      case TFormValue::TKind::List: return !value.List().empty();
      case TFormValue::TKind::Collection: return !value.Items().empty();
      case TFormValue::TKind::Binary: return !value.Bytes().empty();
    }
    return true;
  }

  Lexer lexer_;
  Token token_;
  std::size_t budget_;  // bytes the nodes may still take
};

}  // namespace

TFormObject ParseFormFile(std::string_view text) { return Parser(text).File(); }
