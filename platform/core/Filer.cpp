#include "platform/core/Filer.h"

#include "platform/core/Exception.h"
#include "platform/core/TextCase.h"

void TFiler::DefineProperty(std::string name, std::function<void(const TFormValue&)> read,
                            std::function<TFormValue()> write, bool hasData) {
  properties_.push_back({std::move(name), std::move(read), std::move(write), hasData});
}

void TFiler::DefineBinaryProperty(std::string name,
                                  std::function<void(const std::vector<std::uint8_t>&)> read,
                                  std::function<std::vector<std::uint8_t>()> write,
                                  bool hasData) {
  DefineProperty(
      std::move(name),
      [read = std::move(read)](const TFormValue& value) {
        if (value.Kind() != TFormValue::TKind::Binary) throw EReadError("Binary data expected");
        read(value.Bytes());
      },
      [write = std::move(write)] { return TFormValue::OfBinary(write()); },
      hasData);
}

// The first match in declaration order wins. The result points into properties_, so a later
// DefineProperty can invalidate it.
const TDefinedProperty* TFiler::Find(std::string_view name) const {
  for (const TDefinedProperty& p : properties_)
    if (SameText(p.Name, name)) return &p;
  return nullptr;
}
