// The moves that the player owns.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "items/model/ability_slot.h"

/// A slot for every move of the catalogue, also for those of which the player has no copy.
class MyAbilities final : public ItemCollection<AbilitySlot> {
 public:
  using ItemCollection::ItemCollection;

  /// The copy with an id such as "ab_11-2", if it is owned.
  Ref<Ability> findAbility(std::string_view copyId) const;
  Ref<Ability> findAbility(const std::string& idAbility, const std::string& abRow) const;
  /// In the order of the ids, with an empty entry for a copy that is not owned.
  std::vector<Ref<Ability>> getAbilities(const std::vector<std::string>& copyIds) const;
  /// Every copy, slot by slot. This is the order of the swap box.
  std::vector<Ref<Ability>> getAllCopies() const;
  /// Makes and returns the move's next copy.
  Ref<Ability> addAbility(const Ref<Ability>& ability);
  void calculateOther();

  int getAbRow(std::string_view idAbility) const { return find(idAbility)->getAbRow(); }
  int countOf(std::string_view idAbility) const { return getAbRow(idAbility); }
  int countOfAll() const { return int(getAllCopies().size()); }

  /// A move without a slot has no cards.
  bool hasCards(std::string_view idAbility, int costCards) const;
  int findCards(const Ability& ability) const;
  void takeCards(std::string_view idAbility, int costCards) { find(idAbility)->takeCards(costCards); }
  /// Whether these balances pay for an upgrade of an equipped move with an element, or for "earth" of the block.
  bool hasForEnchant(std::string_view type, int spark, int leaf, int drop, int rock, int rockCost) const;

  int numberOfNew() const;
  int numberOfNotSeen() const;
  void iSeeYou();

  /// Browsing all copies, round and round.
  Ref<Ability> getNextAbility(const Ref<Ability>& ability) const;
  Ref<Ability> getPreviousAbility(const Ref<Ability>& ability) const;

  /// The places of a slot's copies in the swap box, and those copies.
  std::vector<int> getIndexAtSwapableAbilities(const Ref<AbilitySlot>& slot) const;
  std::vector<Ref<Ability>> getAbilitiesAtSwapableAbilities(const Ref<AbilitySlot>& slot) const;
  /// The place of a slot's last copy there.
  int getIndexAtSwapableOfNewAbility(std::string_view slotId) const;

  void debug() const override;

 private:
  int copiesBefore(std::string_view slotId) const;
  /// The nearest slot with a copy, going round from a move's slot in steps of 1 or -1 and ending with that slot.
  Ref<AbilitySlot> nearestFilledSlot(std::string_view idAbility, int step) const;
};
