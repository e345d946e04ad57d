#pragma once
// The roots of the class hierarchy. Every class that takes part in the type information
// declares, next to itself,
//   static const TClassInfo& StaticClass();
//   const TClassInfo& ClassType() const override { return StaticClass(); }
// and defines StaticClass() with a TClassBuilder (platform/core/ClassBuilder.h).

#include <string>

#include "platform/core/TypeInfo.h"

class TFiler;

class TObject {
public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  static const TClassInfo& StaticClass();
  virtual const TClassInfo& ClassType() const { return StaticClass(); }

  const std::string& ClassName() const { return ClassType().Name(); }
  bool InheritsFrom(const TClassInfo& info) const { return ClassType().InheritsFrom(info); }
  template <class T>
  bool InheritsFrom() const { return InheritsFrom(T::StaticClass()); }
};

// An object whose state can be copied from another (Assign) and stored in form files.
class TPersistent : public TObject {
public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // Copies source's state. The base asks source to assign itself (AssignTo), so either side
  // may know how; when neither does, EConvertError "Cannot assign a X to a Y".
  virtual void Assign(const TPersistent* source);

  // Stores data that is not a published property (a picture's bytes, a string list's lines)
  // under names of its own in form files.
  virtual void DefineProperties(TFiler& filer);

protected:
  virtual void AssignTo(TPersistent* dest) const;
  [[noreturn]] void AssignError(const TPersistent* source) const;
};
