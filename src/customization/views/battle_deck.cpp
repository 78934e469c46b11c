/*
 * Draws a fighter's loadout as eight small cards in a grid, with the block level above them.
 * `SetSharedData` only stores what to show, `Render` builds the widgets from it and `Update`
 * redraws those same widgets, so the data must be set before `Render` and again before each
 * `Update` that is to show a change. Question marks and a new info root are laid over rendered
 * cards, and `Update` replaces both.
 */
#include "customization/views/battle_deck.h"

#include "customization/commands/card_info_commands.h"
#include "fight/model/fighter_base.h"
#include "framework/entities/scroll_content.h"
#include "framework/view_kit.h"
#include "items/model/ability.h"
#include "items/model/character.h"
#include "items/model/skin.h"
#include "items/views/card_face.h"

PBattleDeckCard& PBattleDeckCard::SetSharedData(Ref<Item> value) { return After(item = std::move(value)); }

void PBattleDeckCard::RenderPipeline() {
  const auto showInfo = New<EVENT_BATTLE_DECK_CARD_SHOW_INFO>(item, false);
  icon = MFactory::CreateMButton(root, MSpriteCache::Get(item->getIcon()), item->getName(), showInfo, 0, 0, 1);
  icon->EnableBloopAndTrackHolding("cardOnSelect");
  lvl = CreateCardLevel(icon, *item, "lvl", IconSize::Natural);
}

// The tap event is made anew because the old one was built with the item bound at that time.
PBattleDeckCard& PBattleDeckCard::Update() {
  icon->MImage()->SetSprite(MSpriteCache::Get(item->getIcon()));
  icon->AddScriptedEvent(New<EVENT_BATTLE_DECK_CARD_SHOW_INFO>(item, false));
  DrawCardLevel(*lvl, *item, IconSize::Natural);
  return *this;
}

// Only the picture and the level text change; the bound item and the tap event stay as they were.
PBattleDeckCard& PBattleDeckCard::SetQuestionMark() {
  icon->MImage()->SetSprite(MSpriteCache::Get("Card_Icon_Default_Common"));
  return After(lvl->SetText("?"));
}

// The event takes the item bound now, so bind the item first.
PBattleDeckCard& PBattleDeckCard::SetEventWithNewRoot(const Ref<MEntity>& infoRoot) {
  return After(icon->AddScriptedEvent(New<EVENT_BATTLE_DECK_CARD_SHOW_OVERLAY>(item, infoRoot)));
}

PBattleDeck& PBattleDeck::SetSharedData(const Ref<FighterBase>& player) {
  const FighterBase::AbilityList& moves = player->getAbilities();
  const Ref<Character>& character = player->getCharacter();
  // The order here is the order on screen: with four columns, indexes 0 to 3 fill the first row
  // and 4 to 7 the second, so the gloves, at 5, come second in the lower row.
  items = {moves.at(0),          moves.at(1), moves.at(2), moves.at(3), character->getKimono(), character->getGloves(),
           character->getFeet(), character};
  block = player->getBlockLvl();
  return *this;
}

void PBattleDeck::RenderPipeline() {
  deckBG = MFactory::CreateMImage(root, MSpriteCache::Get("Profile_Deck_BG"), "deckBG", 0, 0, 1);
  deckTitle = MFactory::CreateMText(deckBG, "Battle Deck", "deckTitle", -162, 141, 25);
  blockLvl = MFactory::CreateMText(deckBG, BlockText(), "blockLvl", 180, 141, 20);
  content = MFactory::CreateMSVContent(deckBG, "cards", Layout::GRID, true, -126, -19);
  content->SetGridColumnCount(4).SetGridLayoutParams(256, 256, -25, 0, Anchor::MiddleCenter).SetScale(0.52f);
  // The grid is centred in a rectangle that reaches from its place to the same distance right of the middle.
  content->GetRectTransform().SetPivot({0, 0.5f});
  // The size is given before scaling: 485 × 0.52 is about 252, which from x = -126 ends near 126.
  content->GetRectTransform().SetSize({485, 512});
  for (const Ref<Item>& item : items) cards.push_back(New<PBattleDeckCard>(content)->SetSharedData(item).Render());
}

PBattleDeck& PBattleDeck::Update() {
  // Card i was made from item i in `RenderPipeline`, so the same index pairs them here.
  for (std::size_t i = 0; i < cards.size(); ++i) cards[i]->SetSharedData(items.at(i)).Update();
  return After(blockLvl->SetText(BlockText()));
}

std::string PBattleDeck::BlockText() const { return "Block lvl: " + std::to_string(block); }

PBattleDeck& PBattleDeck::SetQuestionMarks() {
  for (const Ref<PBattleDeckCard>& card : cards) card->SetQuestionMark();
  return *this;
}

PBattleDeck& PBattleDeck::OverrideCardsInfoRoot(const Ref<MEntity>& infoRoot) {
  for (const Ref<PBattleDeckCard>& card : cards) card->SetEventWithNewRoot(infoRoot);
  return *this;
}
