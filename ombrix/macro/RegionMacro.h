#pragma once
// The region macro interpreter: a macro text to one region of the host's form.

#include <optional>
#include <string>

#include "ombrix/macro/MacroHost.h"
#include "ombrix/macro/OmbrixErrors.h"
#include "platform/gdi/Region.h"

// Translates the macro of the component called name. Raises ECannotTranslate for a fault in the
// macro and EExtRgnCrossLink for a "T" line that reaches a translation in progress; every other
// failure (an empty line, a division without a result, a shape too costly to build) yields no
// region, as does a macro without items. The host's name stack is as before on every exit.
std::optional<Region> CreateRegion(TMacroHost& host, const std::string& macro, const std::string& name);
