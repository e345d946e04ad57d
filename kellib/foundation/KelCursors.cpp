#include <array>
#include <memory>
#include <string_view>

#include "kellib/foundation/KelVCL.h"
#include "platform/core/Resources.h"
#include "platform/gdi/Icon.h"
#include "platform/vcl/forms/ScreenObject.h"

namespace {

struct CursorResource {
  int id;
  const char* name;
};

constexpr std::array<CursorResource, 5> kCursorResources = {{
    {crKelHandPoint, "KEL_HANDPOINT"},
    {crKelSmallHandPoint, "KEL_SMALLHANDPOINT"},
    {crKelGrabHand, "KEL_GRABHAND"},
    {crKelGrabHandArrow, "KEL_GRABHANDARROW"},
    {crKelDragHand, "KEL_DRAGHAND"},
}};

// A cursor resource of this library as a platform cursor; null when there is none.
HCURSOR LoadCursorResource(std::string_view name) {
  const TResource* resource = FindResource(HInstance(), name, RT_CURSOR);
  if (!resource) return nullptr;
  const Icon picture = ReadIcon(resource->Bytes());
  return std::make_shared<const CursorImage>(
      CursorImage{picture.Color(), picture.Mask(), picture.HotSpot()});
}

// Loaded once, when the library is loaded: a module's resources are registered before its other
// static objects are made.
const std::array<HCURSOR, kCursorResources.size()> kLoadedCursors = [] {
  std::array<HCURSOR, kCursorResources.size()> cursors;
  for (std::size_t i = 0; i < cursors.size(); ++i)
    cursors[i] = LoadCursorResource(kCursorResources[i].name);
  return cursors;
}();

[[maybe_unused]] const bool kRegistered = (RegisterKelCursors(), true);

}  // namespace

HCURSOR KelCursor(int id) {
  for (std::size_t i = 0; i < kCursorResources.size(); ++i)
    if (kCursorResources[i].id == id) return kLoadedCursors[i];
  return nullptr;
}

void RegisterKelCursors(const std::function<void(int id, HCURSOR cursor)>& store) {
  for (std::size_t i = 0; i < kCursorResources.size(); ++i)
    store(kCursorResources[i].id, kLoadedCursors[i]);
}

void RegisterKelCursors() {
  RegisterKelCursors([](int id, HCURSOR cursor) { Screen->SetCursors(id, std::move(cursor)); });
}
