#pragma once
// How the parts of a translation report trouble to the translation itself, which turns it into
// what its caller sees.

#include <string>

// A fault in the macro: the tail of the message, from its ':' on.
struct TMacroFault {
  std::string Tail;
};

// A failure the translation swallows: it ends at once, shows nothing and yields no region.
struct TMacroAbsorbed {};
