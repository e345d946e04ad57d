// A shared library that is no component package: it has no Register.
extern "C" [[gnu::visibility("default")]] int NotAPackage() { return 1; }
