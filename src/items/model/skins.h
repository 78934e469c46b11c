// A list of skins: those owned, the belts, or one belt's catalogue.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "customization/model/set.h"
#include "domain/items/badged_collection.h"
#include "items/model/skin.h"

class Skins final : public BadgedCollection<Skin> {
 public:
  /// Each set's name and skins, in the order in which the names first appear.
  using SkinSets = std::vector<std::pair<std::string, List>>;

  using BadgedCollection::BadgedCollection;

  /// Throws for a word that is no type of skin.
  Ref<Skins> filterSkins(std::string_view type) const;
  using BadgedCollection::getIndexOf;
  /// The skin's place among those of a type; 0 when it is not there.
  int getIndexOf(std::string_view type, const Ref<Skin>& skin) const { return filterSkins(type)->getIndexOf(skin); }
  /// Puts the skin at the front, whatever the index.
  Skins& addAt(int index, Ref<Skin> skin);

  SkinSets getSkinSets() const;
  /// The content-box sets of this belt's catalogue. Its skins are locked, or take over the owned skins' progress.
  std::vector<Ref<Set<Skin>>> createCBSets(int beltIndex, const Ref<Skins>& ownedSkins);
};
