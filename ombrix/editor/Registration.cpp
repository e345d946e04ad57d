#include "ombrix/editor/Registration.h"

#include "ombrix/editor/RegionProperty.h"
#include "ombrix/macro/MacroExternalRegion.h"
#include "ombrix/macro/PictureExternalRegion.h"
#include "ombrix/macro/TextExternalRegion.h"
#include "ombrix/runtime/CaptionRegion.h"
#include "ombrix/runtime/DecorControls.h"
#include "ombrix/runtime/GlassRegion.h"
#include "ombrix/runtime/OXManager.h"
#include "ombrix/runtime/RegionParts.h"
#include "platform/design/Palette.h"

namespace {

// What Register installed goes with the library: the palette must not keep classes, nor the
// property editors code, from an unloaded module.
struct TRegistrationLifetime {
  ~TRegistrationLifetime() { UnRegisterModule(HInstance()); }
} lifetime;

}  // namespace

extern "C" [[gnu::visibility("default")]] void Register() {
  // The palette's order.
  RegisterComponents("Ombrix", {&TFormRegion::StaticClass(), &TCaptionRegion::StaticClass(), &TGlassRegion::StaticClass(),
                                &TTextExtRgn::StaticClass(), &TPictExtRgn::StaticClass(), &TMacrosExtRgn::StaticClass(),
                                &TMenuHotSpot::StaticClass(), &TSystemButton::StaticClass(), &TCaptionText::StaticClass(),
                                &TOXManager::StaticClass()});
  RegisterPropertyEditor(TTypeKind::String, &TRegionComp::StaticClass(), "Region", PropertyEditorClass<TRegionProperty>());
  RegisterPropertyEditor(TTypeKind::String, &TMacrosExtRgn::StaticClass(), "Region", PropertyEditorClass<TRegionProperty>());
}
