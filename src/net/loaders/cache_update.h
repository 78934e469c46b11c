// Writes what the server sent into the domain cache: all of it or none.
#pragma once

#include <functional>
#include <stdexcept>
#include <vector>

#include "net/rest/api_response.h"

class Abilities;
class ChestDeffinition;
class Elixirs;
class ItemPool;
class PoolCharacters;
class Skins;

class CacheUpdate {
 public:
  /// When `write` throws, the cache is put back as it was and this gives false.
  static bool Apply(const std::function<void(CacheUpdate&)>& write);

  /// A part of an answer that the game cannot do without; throws when it is missing.
  template <class Part>
  static const auto& Required(const Part& part) {
    if (!part) throw std::runtime_error("A part is missing");
    if constexpr (requires { part.has_value(); }) {
      return *part;
    } else {
      return part;
    }
  }

  template <class Field>
  void Set(Field& field, std::type_identity_t<Field> value) {
    Keep(field);
    field = std::move(value);
  }

  /// For a field that every screen reads: the part must be there, and a collection must have its list.
  template <class Field, class Part>
  void SetRequired(Field& field, const Part& part) {
    Set(field, Required(part));
    if constexpr (requires { field->isNull(); }) {
      if (field->isNull()) throw std::runtime_error("A collection has no list");
    }
  }

  /// Call it before other code writes the field.
  template <class Field>
  void Keep(Field& field) {
    undoSteps.push_back([&field, former = field] { field = former; });
  }

  // These also build what follows from the part. The catalogues need the owned collections in the cache.
  void SetChestDeffinitions(const Payload<ListOf<ChestDeffinition>>& deffinitions);
  void SetElixirs(const Ref<Elixirs>& elixirs);
  void SetAbilityCatalogue(const Payload<ListOf<Abilities>>& pools);
  void SetSkinCatalogue(const Payload<ListOf<Skins>>& pools);
  /// The catalogue must hold the player's character, which gets its place from it.
  void SetCharacterCatalogue(const Payload<ListOf<PoolCharacters>>& pools);

 private:
  CacheUpdate() = default;

  /// Building a catalogue gives the items that the player wears their places in it.
  void KeepPlace(const Ref<ItemPool>& item);

  std::vector<std::function<void()>> undoSteps;
};
