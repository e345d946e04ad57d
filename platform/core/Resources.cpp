/*
 * Keeps each module's embedded resources and texts and answers lookups in them. Register fills a
 * module's tables during static initialisation and notes which module belongs to the program file;
 * after that the free functions search the module they are handed. What they find still points at
 * the embedded data, except LoadStr, which returns a copy.
 */
#include "platform/core/Resources.h"

#include <link.h>

#include <cstdint>

#include "platform/core/Exception.h"
#include "platform/core/TextCase.h"

namespace {

// Constant-initialised, so no later initialiser can overwrite what a Register call before main
// stored here.
TModule* mainModule = nullptr;

// Whether the address lies in the program file: the first object the dynamic linker lists.
bool InProgramFile(const void* address) {
  struct Search {
    std::uintptr_t address;
    bool found = false;
  } search{reinterpret_cast<std::uintptr_t>(address)};
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* data) {
        auto& s = *static_cast<Search*>(data);
        for (int i = 0; i < info->dlpi_phnum; ++i) {
          const ElfW(Phdr)& segment = info->dlpi_phdr[i];
          const std::uintptr_t start = info->dlpi_addr + segment.p_vaddr;
          // p_memsz also covers zero-initialised data, which takes no room in the file; a static
          // TModule may lie there.
          if (segment.p_type == PT_LOAD && s.address >= start && s.address < start + segment.p_memsz)
            s.found = true;
        }
        // A nonzero result ends the iteration.
        return 1;  // only the first object
      },
      &search);
  return search.found;
}

}  // namespace

HINSTANCE MainInstance() { return mainModule; }

void TModule::Register(std::span<const TResource> resources,
                       std::span<const TStringResource> strings) {
  if (InProgramFile(this)) mainModule = this;
  resources_.insert(resources_.end(), resources.begin(), resources.end());
  // Only views are stored, so the texts must live as long as the module. emplace keeps the first
  // text when an id comes again.
  for (const TStringResource& s : strings)
    strings_.emplace(s.Id, std::string_view(s.Text, s.Length));
}

const TResource* TModule::Find(std::string_view name, TResourceType type) const {
  // The first match in order of registration wins. The pointer refers into resources_, so a later
  // Register may invalidate it.
  for (const TResource& resource : resources_)
    if (resource.Type == type && SameText(resource.Name, name)) return &resource;
  return nullptr;
}

const std::string_view* TModule::String(int id) const {
  const auto found = strings_.find(id);
  return found == strings_.end() ? nullptr : &found->second;
}

const TResource* FindResource(HINSTANCE module, std::string_view name, TResourceType type) {
  return module ? module->Find(name, type) : nullptr;
}

std::span<const unsigned char> LoadResource(HINSTANCE module, std::string_view name,
                                            TResourceType type) {
  const TResource* resource = FindResource(module, name, type);
  if (!resource) throw EResNotFound("Resource " + std::string(name) + " not found");
  return resource->Bytes();
}

std::string LoadStr(HINSTANCE module, int id) {
  const std::string_view* text = module ? module->String(id) : nullptr;
  return text ? std::string(*text) : std::string();
}
