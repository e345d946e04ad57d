#pragma once
// The window a macro is evaluated against: its outer size, its client rectangle and its border
// style, at run time or while designing, turned into what the interpreter reads of a form.

#include <optional>
#include <string_view>

#include "ombrix/macro/MacroHost.h"
#include "platform/vcl/controls/Controls.h"

// The style of a name such as "bsToolWindow", or none.
std::optional<TFormBorderStyle> BorderStyleNamed(std::string_view name);

struct TWindowOptions {
  TSize size{400, 300};
  std::optional<TRect> client;  // in window coordinates; none: what the frame leaves
  TFormBorderStyle border = bsSizeable;
  bool designing = false;
};

// The client rectangle a window of that size has: inside the frame and caption of its border
// style, or, while designing, of the sizeable frame with a full caption the designer shows.
TRect DefaultClient(const TWindowOptions& window);

// The form as the anchor letters see it, with the window's top-left corner at (0, 0).
TMacroGeometry GeometryOf(const TWindowOptions& window);
