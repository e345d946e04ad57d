#pragma once
// What the designer calls when it installs the package: the components go on the palette page
// "Ombrix" and the Region properties get the region editor. The designer finds Register by its
// plain name in the loaded library.

extern "C" void Register();
