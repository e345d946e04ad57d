#include "platform/core/Resources.h"

#include "platform/core/Exception.h"
#include "platform/core/TextCase.h"

void TModule::Register(std::span<const TResource> resources,
                       std::span<const TStringResource> strings) {
  resources_.insert(resources_.end(), resources.begin(), resources.end());
  for (const TStringResource& s : strings)
    strings_.emplace(s.Id, std::string_view(s.Text, s.Length));
}

const TResource* TModule::Find(std::string_view name, TResourceType type) const {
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
