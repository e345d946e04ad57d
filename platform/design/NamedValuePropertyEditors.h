#pragma once
// Numbers that have names: colours (clRed, or $00BBGGRR), cursors (crHandPoint), modal results
// (mrOk) and shortcuts (Ctrl+S). The row offers the names and takes a name or a number.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/design/PropertyEditors.h"

class TNamedIntegerProperty : public TIntegerProperty {
public:
  using TIntegerProperty::TIntegerProperty;
  TPropertyAttributes GetAttributes() const override { return {paMultiSelect, paValueList, paRevertable}; }
  std::string GetValue() const override;
  void SetValue(const std::string& value) override;

protected:
  virtual std::optional<std::string> NameOf(std::int64_t value) const = 0;
  virtual std::optional<std::int64_t> ValueOf(const std::string& name) const = 0;
  // What the names name, for the message refusing a text that is neither name nor number.
  virtual std::string Kind() const = 0;
  // A number without a name.
  virtual std::string NumberText(std::int64_t value) const { return std::to_string(value); }
};

// Names from a fixed table of values.
class TTableIntegerProperty : public TNamedIntegerProperty {
public:
  struct TEntry {
    std::int64_t value;
    const char* name;
  };
  TTableIntegerProperty(std::vector<TObject*> components, const TPropInfo& prop, std::string kind,
                        std::vector<TEntry> table);
  std::vector<std::string> GetValues() const override;

protected:
  std::optional<std::string> NameOf(std::int64_t value) const override;
  std::optional<std::int64_t> ValueOf(const std::string& name) const override;
  std::string Kind() const override { return kind_; }

private:
  std::string kind_;
  std::vector<TEntry> table_;
};

// A colour, with a swatch beside its name and the colour dialog behind the ellipsis.
class TColorProperty : public TNamedIntegerProperty {
public:
  using TNamedIntegerProperty::TNamedIntegerProperty;
  TPropertyAttributes GetAttributes() const override { return TNamedIntegerProperty::GetAttributes() + TPropertyAttributes{paDialog}; }
  std::vector<std::string> GetValues() const override;
  void Edit() override;
  void PaintValue(TCanvas& canvas, const TRect& rect) const override;

protected:
  std::optional<std::string> NameOf(std::int64_t value) const override;
  std::optional<std::int64_t> ValueOf(const std::string& name) const override;
  std::string NumberText(std::int64_t value) const override;
  std::string Kind() const override { return "colour"; }
};

class TCursorProperty : public TTableIntegerProperty {
public:
  TCursorProperty(std::vector<TObject*> components, const TPropInfo& prop);
};

class TModalResultProperty : public TTableIntegerProperty {
public:
  TModalResultProperty(std::vector<TObject*> components, const TPropInfo& prop);
};

// A menu shortcut by its text; (None) for none.
class TShortCutProperty : public TNamedIntegerProperty {
public:
  using TNamedIntegerProperty::TNamedIntegerProperty;
  std::vector<std::string> GetValues() const override;

protected:
  std::optional<std::string> NameOf(std::int64_t value) const override;
  std::optional<std::int64_t> ValueOf(const std::string& name) const override;
  std::string Kind() const override { return "shortcut"; }
};
