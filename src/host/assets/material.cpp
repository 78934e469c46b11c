/*
 * Builds a fresh material from its JSON file at each load, so two loads of one path give two
 * separate objects.
 */
#include "host/assets/material.h"

#include "host/assets/assets.h"

namespace host {

Ref<Material> Material::Load(std::string_view path) {
  const std::string file = std::string(path) + ".json";
  const auto description = assets::ReadJson(file);
  if (!description) return nullptr;
  const Ref<Material> material = New<Material>();
  material->name = assets::NameOf(file);
  material->grey = (*description)["grey"].BoolOr(false);
  return material;
}

}  // namespace host
