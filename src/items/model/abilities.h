// One belt's catalogue of moves.
#pragma once

#include <string_view>
#include <vector>

#include "customization/model/set.h"
#include "domain/model/item_collection.h"
#include "items/model/ability.h"

class MyAbilities;

class Abilities final : public ItemCollection<Ability> {
 public:
  using ItemCollection::ItemCollection;

  /// A content-box row for each move: its owned copies, then locked placeholders for the rest of the three.
  std::vector<Ref<SetBar<Ability>>> createCBSets(int modelBeltIndex, int beltIndex,
                                                 const Ref<MyAbilities>& ownedAbilities);

  /// How many cards of a move the list holds, which is the row of the next copy.
  int getAbRow(std::string_view moveId) const;
};
