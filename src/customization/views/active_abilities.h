// The four equipped moves and the block, on the dojo's deck.
#pragma once

#include <vector>

#include "framework/view_kit.h"

class Ability;
class Player;
class PAbility;
class PEquipBackground;
template <class T>
class PContentBox;
template <class T>
class SetSection;
template <class T>
class SetSections;

/// Two tap modes: normally a card opens its options ("SWAP"); while a move from the catalogue is being placed, a card
/// takes it into its slot. `Update` always ends the second.
class PActiveAbilities final : public AMPrefab<PActiveAbilities>, public IMUpdatable {
 public:
  using AMPrefab::AMPrefab;

  static constexpr int kSlots = 4;
  /// The cards lie above the equip overlay while they are offered.
  static constexpr int kOfferedLayer = 6;

  PActiveAbilities& SetSharedData(Ref<Player> sharedData);
  /// The cards from the cache's player, in the normal tap mode, and the stats.
  void Update() override;
  PActiveAbilities& UpdateStats();
  PActiveAbilities& UpdateBlock();

  // The swap box.
  /// While it is set, the swap box is rendered empty, for `FillLeftBox` to fill: the menu builder fills it behind the
  /// splash, as it stays closed until the menus take input.
  static inline bool fillBoxLater = false;
  /// What filling the box left empty is still to cost, in the units of `SwapWorkOf` and one for the box; none once it
  /// is filled.
  int BoxWorkLeft() const;
  void FillLeftBox();
  PActiveAbilities& FillSwapableAbilities();
  void FullUpdateCB();
  void AddSwapableAbility(const Ref<SetSection<Ability>>& section, int index);
  void UpdateSwapableAbility(const std::vector<int>& beltIndex, int poolIndex, int row,
                             const std::vector<Ref<Ability>>& ability);
  PActiveAbilities& OpenAbilitiesForSwapingCB(int row);
  bool IsSwappingActive() const;
  bool IsSwapping() const;
  PActiveAbilities& FocusContent();

  // Placing a move from the catalogue.
  PActiveAbilities& OpenEquip(const Ref<Ability>& ability);
  PActiveAbilities& HideEquip();
  /// The cards take the move; the overlay switches swiping off 0.4 s later, if the choice is still open then.
  PActiveAbilities& SetActiveAbilitiesChosenEvent(const Ref<Ability>& ability);
  PActiveAbilities& MakeOffer();
  PActiveAbilities& StopOffer();
  PActiveAbilities& DisableAbilitiesOrdering();
  bool IsChoosing() const { return choosing; }

  PActiveAbilities& Lock();
  PActiveAbilities& Unlock();
  PActiveAbilities& Disable();
  PActiveAbilities& FocusBlock();
  PActiveAbilities& OutOfFocusBlock();
  PActiveAbilities& FocusTutorialAbility(int i);
  PActiveAbilities& OutOfFocusTutorialAbility(int i);
  bool CanEnchantTutorial(int i) const;
  /// Only for cards built afterwards: call it before `Render`.
  PActiveAbilities& ShowAdditionalData(bool value);
  PActiveAbilities& SetBlockPos(float x, float y);
  PActiveAbilities& SetBlockScale(float scale);

  /// After a reload, which may have cut a choice or an equip short: normal taps, no offer, input and swiping back.
  PActiveAbilities& ReleaseAfterReload();

  const std::vector<Ref<PAbility>>& Cards() const { return pAbilities; }
  const Ref<PAbility>& BlockCard() const { return pBlock; }
  const Ref<PContentBox<Ability>>& SwapBox() const { return pcbAbilitiesToSwap; }
  const Ref<PEquipBackground>& EquipBackground() const { return equipBackground; }

 private:
  void RenderPipeline() override;
  Ref<PAbility> Add(const Ref<Ability>& ability, int row);
  void SetNormalTap(int row);
  void Fill(const Ref<SetSections<Ability>>& sections);

  std::vector<Ref<PAbility>> pAbilities;
  /// What the swap box that was left empty is to hold.
  Ref<SetSections<Ability>> boxLeft;
  Ref<PEquipBackground> equipBackground;
  Ref<PContentBox<Ability>> pcbAbilitiesToSwap;
  Ref<Player> _player;
  Ref<PAbility> pBlock;
  Ref<Ability> block;
  bool showAdditionalData = true;
  bool choosing = false;
};

/// A single background picture; nothing places it.
class PActiveBonusPreview final : public AMPrefab<PActiveBonusPreview> {
 public:
  using AMPrefab::AMPrefab;

 private:
  void RenderPipeline() override {
    bg = MFactory::CreateMImage(root, MSpriteCache::Get("Shop_Item_Red"), "bg", 0, 0, 1);
  }

  Ref<MImage> bg;
};
