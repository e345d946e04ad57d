#pragma once
// Icons and cursors of a module's resources, picked at the size they are to be drawn at.

#include <optional>
#include <string_view>

#include "platform/core/Resources.h"
#include "platform/gdi/Icon.h"
#include "platform/user/Messages.h"

enum : UINT { IMAGE_ICON = 1, IMAGE_CURSOR = 2 };

// The icon (IMAGE_ICON) or cursor (IMAGE_CURSOR) resource of that name in the module, the
// picture closest to cx x cy when the resource holds several (0 x 0: the largest). None when the
// module has no such resource or it cannot be read: a missing picture is drawn as nothing.
std::optional<Icon> LoadImage(HINSTANCE module, std::string_view name, UINT type, int cx, int cy);
