#pragma once
// What a persistent object stores beyond its published properties, declared in its
// DefineProperties: a name, how to read the value, how to write it and whether there is
// anything to write. A reading procedure raises any Exception for a value it cannot take; the
// form reader reports it with the line.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/FormValue.h"

struct TDefinedProperty {
  std::string Name;
  std::function<void(const TFormValue&)> Read;
  std::function<TFormValue()> Write;
  bool HasData = false;
};

class TFiler {
public:
  void DefineProperty(std::string name, std::function<void(const TFormValue&)> read,
                      std::function<TFormValue()> write, bool hasData);
  // Binary data, stored as { hex } in form files.
  void DefineBinaryProperty(std::string name,
                            std::function<void(const std::vector<std::uint8_t>&)> read,
                            std::function<std::vector<std::uint8_t>()> write, bool hasData);

  const std::vector<TDefinedProperty>& Properties() const { return properties_; }
  const TDefinedProperty* Find(std::string_view name) const;

private:
  std::vector<TDefinedProperty> properties_;
};
