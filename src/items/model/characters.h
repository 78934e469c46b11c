// A list of characters: those owned, or one belt's catalogue.
#pragma once

#include "customization/model/set.h"
#include "domain/items/badged_collection.h"
#include "items/model/character.h"

class Characters final : public BadgedCollection<Character> {
 public:
  using BadgedCollection::BadgedCollection;

  void addSkinToAllCharacters(const Ref<Skin>& skin);

  /// The content-box sets of this belt's catalogue. Each holds the owned character, or else a locked copy.
  std::vector<Ref<Set<Character>>> createCBSets(int beltIndex, const Ref<Characters>& myCharacters);
};
