// The compact picture of a fighter's loadout in the profiles.
#pragma once

#include <array>
#include <vector>

#include "framework/views/prefab.h"

class FighterBase;
class Item;
class MButton;
class MImage;
class MSVContent;
class MText;

/// A half-size card. A tap opens its item's info.
class PBattleDeckCard final : public AMPrefab<PBattleDeckCard> {
 public:
  using AMPrefab::AMPrefab;

  PBattleDeckCard& SetSharedData(Ref<Item> value);
  PBattleDeckCard& Update();
  PBattleDeckCard& SetQuestionMark();
  /// Until the next `Update`, the info opens inside that entity.
  PBattleDeckCard& SetEventWithNewRoot(const Ref<MEntity>& infoRoot);

 private:
  void RenderPipeline() override;

  Ref<MButton> icon;
  Ref<MText> lvl;
  Ref<Item> item;
};

/// The four abilities, above the kimono, gloves, feet and character.
class PBattleDeck final : public AMPrefab<PBattleDeck> {
 public:
  using AMPrefab::AMPrefab;

  PBattleDeck& SetSharedData(const Ref<FighterBase>& player);
  PBattleDeck& Update();
  /// Blanks the cards while a player is being loaded.
  PBattleDeck& SetQuestionMarks();
  /// Until the next `Update`, the cards' info opens inside that entity.
  PBattleDeck& OverrideCardsInfoRoot(const Ref<MEntity>& infoRoot);

 private:
  void RenderPipeline() override;
  std::string BlockText() const;

  Ref<MImage> deckBG;
  Ref<MText> deckTitle;
  Ref<MText> blockLvl;
  Ref<MSVContent> content;
  std::vector<Ref<PBattleDeckCard>> cards;
  std::array<Ref<Item>, 8> items;
  int block = 0;
};
