#pragma once
// The components of a form's stored design as published fields of the form class, bound by
// name when the design is read and never stored themselves.

#include "platform/core/ClassBuilder.h"
#include "platform/vcl/forms/Forms.h"

template <class F, class C>
void PublishField(TClassBuilder<F>& builder, const char* name, C* F::*field) {
  builder.Property(name, field, FieldSetter(field)).Stored(false);
}
