#pragma once
// A shared library that carries resources of the same names as the test program's, so the
// tests can show that each module finds its own.

#include "platform/core/Resources.h"

extern "C" HINSTANCE ResourceTestModuleInstance();
