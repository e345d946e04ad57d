/*
 * Parses JSON by recursive descent over a string view, with one shared offset that moves forward
 * only. Document reads a single value and insists that nothing but blanks follows; Value picks the
 * reader from the first character, and the object and array readers call Value again one level
 * deeper. Any mismatch ends the parse with an exception, so a partly built tree never reaches the
 * caller. The accessors at the end raise the same exception type when a value does not suit the
 * request.
 */
#include "platform/gdi/tests/JsonReader.h"

#include <limits>

namespace {
class Parser {
public:
  explicit Parser(std::string_view text) : s_(text) {}

  JsonValue Document() {
    JsonValue v = Value(0);
    Blanks();
    if (i_ != s_.size()) Fail("text after the value");
    return v;
  }

private:
  static constexpr int kMaxDepth = 64;

  [[noreturn]] void Fail(const std::string& what) const {
    // The offset is where reading stopped, which is one past the offending character when that was
    // already consumed.
    throw EReadError("JSON: " + what + " at offset " + std::to_string(i_));
  }
  void Blanks() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r')) ++i_;
  }
  // Blanks are skipped even when the character does not match, so a failed Take may still move the
  // offset.
  bool Take(char c) {
    Blanks();
    if (i_ < s_.size() && s_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }
  void Expect(char c) {
    if (!Take(c)) Fail(std::string("expected '") + c + "'");
  }
  void Word(std::string_view w) {
    // Only the word itself is compared. For "truex" the leftover x is caught by the caller, which
    // expects a comma, a closing bracket or the end.
    if (s_.substr(i_, w.size()) != w) Fail("unknown word");
    i_ += w.size();
  }

  JsonValue Value(int depth) {
    // Bounds the recursion, so deeply nested input raises an error instead of exhausting the
    // stack. The outermost value has depth 0.
    if (depth > kMaxDepth) Fail("nesting too deep");
    Blanks();
    if (i_ >= s_.size()) Fail("unexpected end");
    switch (s_[i_]) {
      case '{': return ObjectValue(depth);
      case '[': return ArrayValue(depth);
      case '"': return JsonValue(String());
      case 't': Word("true"); return JsonValue(true);
      case 'f': Word("false"); return JsonValue(false);
      case 'n': Word("null"); return JsonValue();
      default: return Number();
    }
  }

  JsonValue ObjectValue(int depth) {
    Expect('{');
    JsonValue::Object o;
    if (Take('}')) return JsonValue(std::move(o));
    do {
      Blanks();
      std::string key = String();
      Expect(':');
      // The value is parsed before the key is found to be a repeat, so the reported offset lies
      // after the second value.
      if (!o.emplace(std::move(key), Value(depth + 1)).second) Fail("repeated key");
    } while (Take(','));
    Expect('}');
    return JsonValue(std::move(o));
  }

  JsonValue ArrayValue(int depth) {
    Expect('[');
    JsonValue::Array a;
    if (Take(']')) return JsonValue(std::move(a));
    // A comma commits to another value, so "[1,]" fails on the bracket; the empty array has to be
    // handled before the loop.
    do a.push_back(Value(depth + 1));
    while (Take(','));
    Expect(']');
    return JsonValue(std::move(a));
  }

  std::string String() {
    if (i_ >= s_.size() || s_[i_] != '"') Fail("expected a string");
    ++i_;
    std::string out;
    while (true) {
      if (i_ >= s_.size()) Fail("unterminated string");
      const char c = s_[i_++];
      if (c == '"') return out;
      // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed and be
      // refused as control characters.
      if (static_cast<unsigned char>(c) < 0x20) Fail("control character in a string");
      if (c != '\\') {
        out += c;
        continue;
      }
      if (i_ >= s_.size()) Fail("unterminated string");
      switch (const char e = s_[i_++]) {
        case '"': case '\\': case '/': out += e; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': AppendUtf8(out, Hex4()); break;
        default: Fail("unknown escape");
      }
    }
  }

  unsigned Hex4() {
    if (s_.size() - i_ < 4) Fail("short \\u escape");
    unsigned v = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = s_[i_++];
      const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
      if (d < 0) Fail("bad \\u escape");
      v = v * 16 + static_cast<unsigned>(d);
    }
    return v;
  }

  // Code points of the basic plane only: the recorded data hold no surrogate pairs.
  static void AppendUtf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  JsonValue Number() {
    const bool negative = s_[i_] == '-';
    if (negative) ++i_;
    if (i_ >= s_.size() || s_[i_] < '0' || s_[i_] > '9') Fail("expected a value");
    std::uint64_t magnitude = 0;
    // A negative number may reach one further, since the 64-bit minimum is -9223372036854775808.
    const std::uint64_t limit = std::uint64_t{std::numeric_limits<std::int64_t>::max()} + negative;
    while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') {
      const unsigned d = static_cast<unsigned>(s_[i_++] - '0');
      // Tests magnitude * 10 + d > limit without overflowing. After 922337203685477580 a positive
      // number accepts the digit 7 but not 8; a negative one accepts 8 as well.
      if (magnitude > (limit - d) / 10) Fail("integer out of range");
      magnitude = magnitude * 10 + d;
    }
    if (i_ < s_.size() && (s_[i_] == '.' || s_[i_] == 'e' || s_[i_] == 'E')) Fail("only integers are read");
    // Negating while unsigned also covers the minimum, whose magnitude has no positive signed
    // counterpart.
    return JsonValue(negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude));
  }

  std::string_view s_;
  std::size_t i_ = 0;
};
}  // namespace

int JsonValue::AsInt32() const {
  const std::int64_t v = AsInt();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
    throw EReadError("JSON integer does not fit 32 bits");
  return static_cast<int>(v);
}

const JsonValue& JsonValue::operator[](std::string_view key) const {
  const Object& o = AsObject();
  // The map's transparent comparison lets find take the string_view without building a
  // std::string.
  auto it = o.find(key);
  if (it == o.end()) throw EReadError("JSON object has no member \"" + std::string(key) + "\"");
  return it->second;
}

JsonValue ParseJson(std::string_view text) { return Parser(text).Document(); }
