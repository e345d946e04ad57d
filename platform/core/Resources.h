#pragma once
// Resources carried by a module: the executable and each shared library have their own table of
// named resources (bitmaps, icons, cursors, form files) and their own string table, embedded at
// build time by add_resources (cmake/Resources.cmake). A module handle finds its own resources,
// so two libraries may both carry a "MAINICON".

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The kinds of resources, numbered as the window system numbers them.
enum TResourceType : int {
  RT_CURSOR = 1,
  RT_BITMAP = 2,
  RT_ICON = 3,
  RT_STRING = 6,
  RT_RCDATA = 10,   // raw data: form files and anything else
};

// One embedded resource. Names are kept in upper case; lookups ignore case.
struct TResource {
  const char* Name;
  TResourceType Type;
  const unsigned char* Data;
  std::size_t Size;

  std::span<const unsigned char> Bytes() const { return {Data, Size}; }
};

// One text of a string table; the length counts bytes, so a text may hold #0.
struct TStringResource {
  int Id;
  const char* Text;
  std::size_t Length;
};

class TModule {
public:
  // The generated resource source of a module calls this before main.
  void Register(std::span<const TResource> resources, std::span<const TStringResource> strings);
  const TResource* Find(std::string_view name, TResourceType type) const;
  const std::string_view* String(int id) const;

private:
  std::vector<TResource> resources_;
  std::map<int, std::string_view> strings_;
};

using HINSTANCE = TModule*;

// The module the calling code is linked into. Hidden visibility gives every module its own copy
// of this function and of its table; with default visibility the dynamic linker would let every
// shared library share the executable's.
[[gnu::visibility("hidden")]] inline TModule& ThisModule() {
  static TModule module;
  return module;
}
[[gnu::visibility("hidden")]] inline HINSTANCE HInstance() { return &ThisModule(); }

// The module of the program file itself (the executable), or nullptr when it has no resources.
// Code in a shared library finds the program's own "MAINICON" there.
HINSTANCE MainInstance();

// The resource of that name and type in the module, or nullptr.
const TResource* FindResource(HINSTANCE module, std::string_view name, TResourceType type);
// The bytes of the resource; EResNotFound "Resource NAME not found" when the module has none.
std::span<const unsigned char> LoadResource(HINSTANCE module, std::string_view name,
                                            TResourceType type);
// The text of a string-table entry; "" for an id the module has no text for.
std::string LoadStr(HINSTANCE module, int id);

// Registers a module's generated tables during static initialisation, ahead of the module's
// other static objects, so that those may load its resources.
struct TResourceRegistration {
  TResourceRegistration(TModule& module, std::span<const TResource> resources,
                        std::span<const TStringResource> strings) {
    module.Register(resources, strings);
  }
};
