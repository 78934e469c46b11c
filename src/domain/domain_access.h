// The facade over the domain cache: rewards go in, and items, opponents, rankings and content-box models come out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "customization/model/set_sections.h"

class Abilities;
class Ability;
class Ai;
class Character;
class Characters;
class Elixir;
class Elixirs;
class Item;
class ItemCard;
class MyAbilities;
class Ranks;
class Reward;
class Skin;
class Skins;
enum class RanksCategory;
enum class RanksType;

class MDomainAccess {
 public:
  static MDomainAccess& Instance();

  // Rewards change the model at once, before the server has confirmed them. Each returns the owned item. One whose
  // id is unknown is logged, changes nothing and returns nothing.
  /// Skips empty entries and chests, and refreshes the currencies once at the end.
  void addRewards(const std::vector<Ref<Reward>>& rewards);
  Ref<Item> addItem(const Ref<Reward>& reward);
  /// Gives a new copy when one is due, and otherwise cards for the first.
  Ref<Ability> addAbility(const Ref<Reward>& reward);
  Ref<Character> addCharacter(const Ref<Reward>& reward);
  Ref<Skin> addSkin(const Ref<Reward>& reward);
  Ref<Skin> addBelt(const Ref<Reward>& reward);
  Ref<Elixir> addElixir(const Ref<Reward>& reward);
  /// Unlike `addParticle`, this also counts medals towards the medal chest.
  void addValute(const Ref<Reward>& reward);
  void addParticle(const Ref<Reward>& reward);
  /// The three particles of a bundle.
  void addParticles(const std::vector<Ref<Reward>>& rewards);
  void valuteRefresh(bool shouldRefreshMedal);

  // Lookups.
  /// The item that a reward stands for. Marks the reward as not owned when it would be new to the player.
  Ref<Item> findItem(const Ref<Reward>& reward) const;
  bool hasCard(const Ref<ItemCard>& itemCard) const;
  /// The opponent of a tournament's level, if it has been fetched before.
  Ref<Ai> getAi(const std::string& idTournament, const std::string& belt, const std::string& currentAiLvl) const;
  /// Countries have no weekly ranking.
  Ref<Ranks> GetRanks(RanksCategory category, RanksType type) const;
  Ref<Ranks> GetRanksPrevious(RanksCategory category, RanksType type) const;
  /// The player's medals have changed, and with them perhaps the player's place.
  void SetShouldSortRanks();
  /// Lists the moves, characters and skins that a shop chest may hold, each from the rarest down.
  void populateShopChestsPreview();

  // Swap boxes, which have a section for each card.
  template <class T>
  Ref<SetSection<T>> makeSetSection(const Ref<T>& item) const {
    const auto set = New<Set<T>>(CountText(0, 0), item->getSetColor(), std::vector{item}, item->getDisplayTitle());
    return New<SetSection<T>>("Item", std::vector{set});
  }
  Ref<SetSections<Ability>> getSwapableAbilities(const Ref<MyAbilities>& abilities) const;
  Ref<SetSections<Skin>> getSwapableSkins(const Ref<Skins>& mySkins) const;
  Ref<SetSections<Character>> getSwapableCharacters(const Ref<Characters>& myCharacters) const;

  // Catalogues, which have a section for each pool. The items' belt indexes count only the pools that are not empty.
  Ref<SetSectionsBar<Ability>> getPoolsAbilityContentBox(const Ref<ItemCollection<Abilities>>& poolsAbilities,
                                                         const Ref<MyAbilities>& ownedAbilityNews) const;
  Ref<SetSections<Skin>> getPoolsSkinContentBox(const Ref<ItemCollection<Skins>>& poolsSkins,
                                                const Ref<Skins>& ownedSkins) const;
  Ref<SetSections<Character>> getPoolsCharacterNewsContentBox(
      const Ref<ItemCollection<ItemCollection<Character>>>& allCharacters, const Ref<Characters>& myCharacters) const;
  Ref<SetSections<Elixir>> getElixirsContentBox(const Ref<Elixirs>& myElixirs) const;
  /// These build the cache's catalogues from their pools and from what the player owns, the pieces that came with his
  /// character counting as owned skins.
  void refreshAbilityCatalogue(const Ref<ItemCollection<Abilities>>& pools) const;
  void refreshCharacterCatalogue(const Ref<ItemCollection<ItemCollection<Character>>>& pools) const;
  void refreshSkinCatalogue(const Ref<ItemCollection<Skins>>& pools) const;

 private:
  MDomainAccess() = default;
};
