#pragma once
// Making the external regions known to form files, when the package is loaded, and forgetting
// them when it is unloaded.

void RegisterExternalRegionClasses();
void UnRegisterExternalRegionClasses();
