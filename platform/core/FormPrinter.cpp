#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/core/Exception.h"
#include "platform/core/FormParser.h"
#include "platform/core/Utf8.h"

namespace {

// Strings longer than this go on several lines joined with '+'.
constexpr std::size_t kStringLineLength = 64;
// Bytes per line of binary data.
constexpr std::size_t kBinaryLineBytes = 32;

class Printer {
public:
  // Moves the text out, so it is called once, after the last output.
  std::string Take() { return std::move(out_); }

  void Object(const TFormObject& object, int level) {
    Indent(level);
    out_ += "object ";
    if (!object.Name.empty()) out_ += object.Name + ": ";
    out_ += object.ClassName + "\n";
    for (const TFormProperty& p : object.Properties) Property(p, level + 1);
    for (const TFormObject& child : object.Children) Object(child, level + 1);
    Indent(level);
    out_ += "end\n";
  }

private:
  void Indent(int level) { out_.append(static_cast<std::size_t>(level) * 2, ' '); }

  void Property(const TFormProperty& p, int level) {
    Indent(level);
    out_ += p.Name + " = ";
    Value(p.Value, level);
    out_ += '\n';
  }

  void Value(const TFormValue& v, int level) {
    switch (v.Kind()) {
      case TFormValue::TKind::Integer: Integer(v); break;
      case TFormValue::TKind::Float: Float(v.Float()); break;
      case TFormValue::TKind::String: String(v.Text(), level); break;
      case TFormValue::TKind::Ident: out_ += v.Text(); break;
      case TFormValue::TKind::Set:
        out_ += '[';
        for (std::size_t i = 0; i < v.Elements().size(); ++i) {
          if (i > 0) out_ += ", ";
          out_ += v.Elements()[i];
        }
        out_ += ']';
        break;
      case TFormValue::TKind::List:
        out_ += '(';
        for (const TFormValue& element : v.List()) {
          out_ += '\n';
          Indent(level + 1);
          Value(element, level + 1);
        }
        out_ += ')';
        break;
      case TFormValue::TKind::Collection:
        out_ += '<';
        for (const TFormItem& item : v.Items()) {
          out_ += '\n';
          Indent(level + 1);
          out_ += "item\n";
          for (const TFormProperty& p : item.Properties) Property(p, level + 2);
          Indent(level + 1);
          out_ += "end";
        }
        out_ += '>';
        break;
      case TFormValue::TKind::Binary: Binary(v.Bytes(), level); break;
    }
  }

  void Integer(const TFormValue& v) {
    if (!v.Hex()) {
      out_ += std::to_string(v.Integer());
      return;
    }
    auto bits = static_cast<unsigned long long>(v.Integer());
    char buffer[20];
    std::snprintf(buffer, sizeof buffer, bits > 0xFFFFFFFFull ? "$%016llX" : "$%08llX", bits);
    out_ += buffer;
  }

  void Float(long double value) {
    // Written out, inf or nan would be read back as an identifier.
    if (!std::isfinite(value)) throw EWriteError("A float property holds " + std::to_string(value));
    // The shortest text of the narrowest type holding the value exactly, so that a double
    // property's 0.1 prints as 0.1, not as the digits of its long double widening.
    char buffer[64];
    char* end;
    if (static_cast<long double>(static_cast<float>(value)) == value)
      end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value)).ptr;
    else if (static_cast<long double>(static_cast<double>(value)) == value)
      end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value)).ptr;
    else
      end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    std::string text(buffer, end);
    // Exponents as the platform writes them: E, no plus sign, no leading zeros (2.5E-5).
    std::size_t e = text.find('e');
    // An exponent is enough for the lexer to see a float, so 1e+20 becomes 1E20 without a point.
    if (e != std::string::npos) {
      std::string mantissa = text.substr(0, e);
      bool negative = text[e + 1] == '-';
      std::size_t digits = text.find_first_not_of("+-0", e + 1);
      text = mantissa + "E" + (negative ? "-" : "") + (digits == std::string::npos ? "0" : text.substr(digits));
    } else if (text.find('.') == std::string::npos) {
      text += ".0";  // without a point it would read back as an integer
    }
    out_ += text;
  }

  // Printable characters inside quotes, control characters as #nn; split into lines of about
  // kStringLineLength columns, never inside a character.
  void String(std::string_view s, int level) {
    if (s.empty()) {
      out_ += "''";
      return;
    }
    if (!IsValidUtf8(s)) throw EWriteError("A string property is not valid UTF-8");
    bool quoted = false;
    std::size_t columns = 0;
    auto closeQuote = [&] {
      if (quoted) out_ += '\'';
      quoted = false;
    };
    std::size_t pos = 0;
    while (pos < s.size()) {
      if (columns >= kStringLineLength) {
        closeQuote();
        out_ += " +\n";
        Indent(level + 1);
        columns = 0;
      }
      std::size_t start = pos;
      char32_t code = NextCodePoint(s, pos);
      if (code < 0x20 || code == 0x7F) {
        closeQuote();
        std::string piece = "#" + std::to_string(static_cast<unsigned>(code));
        out_ += piece;
        columns += piece.size();
        continue;
      }
      if (!quoted) {
        out_ += '\'';
        ++columns;
      }
      quoted = true;
      if (code == '\'') {
        out_ += '\'';
        ++columns;
      }
      out_.append(s, start, pos - start);
      ++columns;
    }
    closeQuote();
  }

  void Binary(const std::vector<std::uint8_t>& bytes, int level) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out_ += '{';
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (i % kBinaryLineBytes == 0) {
        out_ += '\n';
        Indent(level + 1);
      }
      // High digit first, the order in which Lexer::ReadBinary pairs them.
      out_ += kDigits[bytes[i] >> 4];
      out_ += kDigits[bytes[i] & 0xF];
    }
    out_ += '}';
  }

  std::string out_;
};

}  // namespace

std::string PrintFormFile(const TFormObject& object) {
  Printer printer;
  printer.Object(object, 0);
  return printer.Take();
}
