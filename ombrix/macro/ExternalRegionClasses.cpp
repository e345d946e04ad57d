// The type information of the external regions: their published properties as form files see
// them, in declaration order, and their registration for form files.

#include "ombrix/macro/ExternalRegionClasses.h"

#include "ombrix/macro/MacroExternalRegion.h"
#include "ombrix/macro/PictureExternalRegion.h"
#include "ombrix/macro/TextExternalRegion.h"
#include "platform/core/ClassBuilder.h"

// Each class description is a function-local static, built on the first call and returned by
// reference from then on, so every caller sees the same object. A derived class passes its
// parent's StaticClass() to the builder, which forces the parent's description to exist first,
// whatever the order of calls. Registration and its reversal go through these same functions and
// so name identical objects.
const TEnumInfo& EnumInfo(TRegionAlignment) {
  // The argument's value is not read; its type alone selects this overload.
  static const TEnumInfo info("TRegionAlignment", {"raResult", "raSource"});
  return info;
}

const TClassInfo& TExternalRegion::StaticClass() {
  // The default repeats the initial value of ownRegion_ in the class, so the two must change
  // together.
  static const TClassInfo info = TClassBuilder<TExternalRegion>("TExternalRegion", TComponent::StaticClass())
      .Property("OwnRegion", &TExternalRegion::OwnRegion, &TExternalRegion::SetOwnRegion).Default(true)
      .Build();
  return info;
}

const TClassInfo& TTextExtRgn::StaticClass() {
  // Font is given a getter only, unlike its neighbours.
  static const TClassInfo info = TClassBuilder<TTextExtRgn>("TTextExtRgn", TExternalRegion::StaticClass())
      .Property("Text", &TTextExtRgn::Text, &TTextExtRgn::SetText)
      .Property("Angle", &TTextExtRgn::Angle, &TTextExtRgn::SetAngle)
      .Property("Weight", &TTextExtRgn::Weight, &TTextExtRgn::SetWeight).Default(-1)
      .Property("Font", &TTextExtRgn::Font)
      .Property("Transparent", &TTextExtRgn::Transparent, &TTextExtRgn::SetTransparent).Default(true)
      .Build();
  return info;
}

const TClassInfo& TPictExtRgn::StaticClass() {
  static const TClassInfo info = TClassBuilder<TPictExtRgn>("TPictExtRgn", TExternalRegion::StaticClass())
      .Property("Glyph", &TPictExtRgn::Glyph)
      .ColorProperty("TransColor", &TPictExtRgn::TransColor, &TPictExtRgn::SetTransColor)
        .Default(clOlive)
      .Property("Inverted", &TPictExtRgn::Inverted, &TPictExtRgn::SetInverted)
      .Property("HorAlign", &TPictExtRgn::HorAlign, &TPictExtRgn::SetHorAlign)
      .Property("VertAlign", &TPictExtRgn::VertAlign, &TPictExtRgn::SetVertAlign)
      .Build();
  return info;
}

const TClassInfo& TMacrosExtRgn::StaticClass() {
  // SetRegion ignores an equal text; a different one drops the kept region and announces the
  // change.
  static const TClassInfo info = TClassBuilder<TMacrosExtRgn>("TMacrosExtRgn", TExternalRegion::StaticClass())
      .Property("Region", &TMacrosExtRgn::Region, &TMacrosExtRgn::SetRegion)
      .Build();
  return info;
}

// TExternalRegion is left out because its MakeRgn is pure virtual, so no instance of it can be
// created.
void RegisterExternalRegionClasses() {
  RegisterClasses({&TTextExtRgn::StaticClass(), &TPictExtRgn::StaticClass(), &TMacrosExtRgn::StaticClass()});
}

// Takes the classes back in the reverse of the order they were registered in.
void UnRegisterExternalRegionClasses() {
  UnRegisterClass(TMacrosExtRgn::StaticClass());
  UnRegisterClass(TPictExtRgn::StaticClass());
  UnRegisterClass(TTextExtRgn::StaticClass());
}
