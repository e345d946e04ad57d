#pragma once
// The region macro interpreter: a macro text to one region of the host's form.

#include <optional>
#include <string>

#include "ombrix/macro/MacroHost.h"
#include "ombrix/macro/OmbrixErrors.h"
#include "platform/gdi/Region.h"

// Translates the macro of the component called name. Raises ECannotTranslate for a fault in the
// macro and EExtRgnCrossLink for a "T" line that reaches a translation in progress; every other
// failure (an empty line, a division without a result, a translation stopped at its work limit)
// yields no region, as does a macro without items. A shape too large to be built adds nothing to
// the region. The host's name stack is as before on every exit.
std::optional<Region> CreateRegion(TMacroHost& host, const std::string& macro, const std::string& name);

// The same, but a translation stopped at its work limit (MacroWorkLimit.h) raises
// EMacroWorkLimit, for callers that tell their user why there is no region.
std::optional<Region> TranslateMacro(TMacroHost& host, const std::string& macro, const std::string& name);
