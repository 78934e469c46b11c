/*
 * Sorts skins by type and by set, and joins a belt's catalogue with what the player owns.
 * createCBSets groups the catalogue through getSkinSets, then writes locks, progress and places
 * into the listed skins themselves, and the places into the owned ones too. No skin is copied on
 * the way.
 */
#include "items/model/skins.h"

#include <algorithm>

#include "domain/model/exceptions.h"

namespace {

constexpr int kPiecesInSet = 3;

void Place(Skin& skin, int beltIndex, int poolIndex) {
  skin.setBeltIndex(beltIndex);
  skin.setPoolIndex(poolIndex);
  skin.setSetPosition();
}

void ShowProgress(Skin& listed, const Skin& owned) {
  listed.setCurrentCards(owned.getCurrentCards());
  listed.setNextLevelCards(owned.getNextLevelCards());
  listed.setLevel(owned.getLevel());
}

}  // namespace

Ref<Skins> Skins::filterSkins(std::string_view type) const {
  if (!CONSTANTS_SKINS::isSkinType(type)) throw NotSupportedTypeException(std::string(type));

  const auto filtered = New<Skins>();
  for (const Ref<Skin>& skin : *this) {
    if (skin->isType(type)) filtered->add(skin);
  }
  return filtered;
}

Skins& Skins::addAt(int /*index*/, Ref<Skin> skin) {
  getCollection().insert(begin(), std::move(skin));
  return *this;
}

Skins::SkinSets Skins::getSkinSets() const {
  SkinSets sets;
  for (const Ref<Skin>& skin : *this) {
    const std::string setName = skin->getContentBoxSetId();
    // Searching a vector keeps the sets in order of first appearance, which createCBSets turns
    // into pool indexes.
    const auto known = std::ranges::find(sets, setName, &SkinSets::value_type::first);
    if (known == sets.end()) {
      sets.emplace_back(setName, List{skin});
    } else {
      known->second.push_back(skin);
    }
  }
  return sets;
}

std::vector<Ref<Set<Skin>>> Skins::createCBSets(int beltIndex, const Ref<Skins>& ownedSkins) {
  std::vector<Ref<Set<Skin>>> sets;
  for (const auto& [setName, pieces] : getSkinSets()) {
    // Read before the push below, so the first set gets 0 and the second 1.
    const int poolIndex = int(sets.size());
    int missing = 0;
    for (const Ref<Skin>& piece : pieces) {
      const Ref<Skin> owned = ownedSkins->find(piece);
      Place(*piece, beltIndex, poolIndex);
      piece->setLocked(!owned);
      if (owned) {
        ShowProgress(*piece, *owned);
        Place(*owned, beltIndex, poolIndex);
      } else {
        ++missing;
      }
    }
    // With one piece not owned, the text is made from 2 and 3. The pieces.back() below is valid
    // because getSkinSets starts each list with one skin.
    const std::string countOf = CountText(kPiecesInSet - missing, kPiecesInSet);
    sets.push_back(New<Set<Skin>>(countOf, pieces.back()->getSetColor(), pieces, setName));
  }
  return sets;
}
