/*
 * Gives an image a hand cursor and, on a click, opens its address after the inherited click
 * handling.
 */
#include "kellib/controls/KelUrl.h"
#include "platform/core/ClassBuilder.h"

TKelUrlImage::TKelUrlImage(TComponent* owner) : TImage(owner) { SetCursor(crKelHandPoint); }

void TKelUrlImage::Click() {
  TImage::Click();
  ShellOpen(url_);
}

const TClassInfo& TKelUrlImage::StaticClass() {
  // The Cursor default has to match the constructor's cursor, since a value equal to it is not
  // stored.
  static const TClassInfo info = TClassBuilder<TKelUrlImage>("TKelUrlImage", TImage::StaticClass())
      .Property("Cursor", &TControl::Cursor, &TControl::SetCursor).Default(crKelHandPoint)
      .Property("URL", &TKelUrlImage::URL, &TKelUrlImage::SetURL)
      .Build();
  return info;
}
