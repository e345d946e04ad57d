/*
 * Returns the library's own module handle, because HInstance() is called from inside the library.
 */
#include "platform/core/tests/module/ResourceTestModule.h"

extern "C" HINSTANCE ResourceTestModuleInstance() { return HInstance(); }
