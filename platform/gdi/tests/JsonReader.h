#pragma once
// A small reader for the JSON the tests' recorded data use: objects, arrays, strings, integers,
// true, false and null. Malformed text raises EReadError naming the offset.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/Exception.h"

class JsonValue {
public:
  using Array = std::vector<JsonValue>;
  using Object = std::map<std::string, JsonValue, std::less<>>;

  JsonValue() = default;  // null
  explicit JsonValue(bool b) : v_(b) {}
  explicit JsonValue(std::int64_t n) : v_(n) {}
  explicit JsonValue(std::string s) : v_(std::move(s)) {}
  explicit JsonValue(Array a) : v_(std::move(a)) {}
  explicit JsonValue(Object o) : v_(std::move(o)) {}

  bool IsNull() const { return std::holds_alternative<std::monostate>(v_); }
  bool AsBool() const { return Get<bool>("a boolean"); }
  std::int64_t AsInt() const { return Get<std::int64_t>("an integer"); }
  int AsInt32() const;
  const std::string& AsString() const { return Get<std::string>("a string"); }
  const Array& AsArray() const { return Get<Array>("an array"); }
  const Object& AsObject() const { return Get<Object>("an object"); }
  // The member of an object; raises EReadError when it is missing.
  const JsonValue& operator[](std::string_view key) const;
  bool Has(std::string_view key) const { return AsObject().count(key) != 0; }

private:
  template <class T>
  const T& Get(const char* what) const {
    if (const T* p = std::get_if<T>(&v_)) return *p;
    throw EReadError(std::string("JSON value is not ") + what);
  }
  std::variant<std::monostate, bool, std::int64_t, std::string, Array, Object> v_;
};

// Parses one complete JSON text (surrounding blanks allowed).
JsonValue ParseJson(std::string_view text);
