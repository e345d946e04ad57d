#pragma once
// The platform's own components on the palette, before any package's: the pages "Standard",
// "Additional" and "Dialogs". Registering again adds nothing.

void RegisterStandardComponents();
