#pragma once
// The system utilities in one include: format settings, dates and times, numbers as text, case
// mapping and trimming.

#include "platform/core/DateTime.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/NumberText.h"
#include "platform/core/TextCase.h"
