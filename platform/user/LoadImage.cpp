#include "platform/user/LoadImage.h"

#include "platform/gdi/GraphicErrors.h"

std::optional<Icon> LoadImage(HINSTANCE module, std::string_view name, UINT type, int cx, int cy) {
  if (type != IMAGE_ICON && type != IMAGE_CURSOR) return std::nullopt;
  const TResource* resource = FindResource(module, name, type == IMAGE_ICON ? RT_ICON : RT_CURSOR);
  if (!resource) return std::nullopt;
  try {
    return ReadIconImage(resource->Bytes(), {cx, cy});
  } catch (const EInvalidGraphic&) {
    return std::nullopt;
  }
}
