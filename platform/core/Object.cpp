#include "platform/core/ClassBuilder.h"
#include "platform/core/Object.h"

const TClassInfo& TObject::StaticClass() {
  static const TClassInfo info("TObject", nullptr, nullptr, {}, {}, {});
  return info;
}

const TClassInfo& TPersistent::StaticClass() {
  static const TClassInfo info = TClassBuilder<TPersistent>("TPersistent", TObject::StaticClass()).Build();
  return info;
}

void TPersistent::Assign(const TPersistent* source) {
  // AssignError throws, so the call through source below never meets a null pointer.
  if (!source) AssignError(nullptr);
  source->AssignTo(this);
}

void TPersistent::AssignTo(TPersistent* dest) const { dest->AssignError(this); }

void TPersistent::AssignError(const TPersistent* source) const {
  throw EConvertError("Cannot assign a " + (source ? source->ClassName() : std::string("nil")) +
                      " to a " + ClassName());
}

void TPersistent::DefineProperties(TFiler&) {}
