// What the player owns of one move.
#pragma once

#include <string>

#include "customization/model/set.h"
#include "domain/items/badged_collection.h"
#include "items/model/ability.h"

/// The copies of a move in row order, and the stock of cards that pays for upgrading all of them. Its id is the move's.
class AbilitySlot final : public BadgedCollection<Ability> {
 public:
  static constexpr int kMaxCopies = 3;

  /// The row that the next copy takes.
  int getAbRow() const { return size(); }
  /// The neighbours of a copy; empty at the ends.
  Ref<Ability> getNext(const Ref<Ability>& ability) const;
  Ref<Ability> getPrevious(const Ref<Ability>& ability) const { return getAt(getIndexOf(ability) - 1); }
  void isSeeYou() { iSeeYou(); }

  int getCards() const { return cards; }
  bool hasCards(int costCards) const { return cards >= costCards; }
  void takeCards(int costCards);
  AbilitySlot& wonCards(int count);
  /// Whether that many more cards are more than the copies can use, and there is room for another copy.
  bool shouldGiveNew(int count) const;

  int getBeltIndex() const { return beltIndex; }
  int getModelBeltIndex() const { return modelBeltIndex; }
  int getPoolIndex() const { return poolIndex; }
  /// Takes over a card's place in the catalogue.
  void placeAt(const Ability& ability);
  /// The move's content-box row, with the owned copies only.
  Ref<SetBar<Ability>> getAsSet() const;

 private:
  void Describe(Fields& fields) override;
  void AfterRead() override;

  std::string name;
  int cards = 0;
  int beltIndex = 0;
  int poolIndex = 0;
  std::string setColor;
  int modelBeltIndex = 0;
};
