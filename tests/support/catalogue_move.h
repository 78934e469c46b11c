// The moves of the loaded catalogue, for tests that hand one to a fighter.
#pragma once

#include <stdexcept>
#include <string>

#include "domain/domain_cache.h"
#include "items/model/abilities.h"
#include "items/model/ability.h"

/// A copy of a move, upgraded with the element until it has that level.
inline Ref<Ability> CatalogueMove(const std::string& id, const std::string& element = "no", int level = 0) {
  for (const Ref<Abilities>& pool : *MDomainCache::poolAbilities) {
    for (const Ref<Ability>& entry : *pool) {
      if (entry->getIdAbility() != id) continue;
      const auto copy = New<Ability>(entry, 0);
      while (element != "no" && (!copy->isEnchanted() || copy->getLevel() < level)) copy->enchant(element);
      return copy->calculateOther();
    }
  }
  throw std::invalid_argument("The catalogue has no move " + id);
}
