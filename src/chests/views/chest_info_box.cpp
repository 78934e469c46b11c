/*
 * Fills the grid of up to eight reward slots that shows what a chest can give, once for the unlock
 * popup and once for the shop's offer. Both boxes find the chest's definition by its type, take
 * each slot's prizes for the player's belt and hand them to a slot view, which is built when its
 * row is first needed and afterwards only refilled. Shared data has to be set before rendering,
 * because rendering ends in a populate step that reads it. A popup slot sums its prizes up in one
 * picture, amount and word, while a shop slot lays out lines by its position.
 */
#include "chests/views/chest_info_box.h"

#include "chests/model/chest.h"
#include "chests/model/chest_deffinition.h"
#include "chests/model/random_reward_all.h"
#include "chests/model/reward.h"
#include "domain/constants/constants.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/entities/scroll_content.h"
#include "host/core/string_utils.h"

namespace {

/// The possible prizes of a slot at the player's belt. The last belt has no table of its own and uses the one before;
/// a slot without any table offers nothing.
std::vector<Ref<RandomRewardAll>> ItemsAt(const ChestSlot& slot, const std::string& belt) {
  Ref<ChestBelt> table = slot.getChestBelt(belt);
  // Both back() and size() - 2 count on at least two belts. With five of them, index 4 falls back
  // to index 3; a gap at a lower belt is not filled from its neighbour.
  if (!table && belt == CONSTANTS::BELTS.back())
    table = slot.getChestBelt(CONSTANTS::BELTS[CONSTANTS::BELTS.size() - 2]);
  return table ? table->getItems() : std::vector<Ref<RandomRewardAll>>();
}

// Null while no definitions are held; both boxes then count zero rows and hide whatever slots they
// have.
Ref<ChestDeffinition> DefinitionOf(const Chest& chest) {
  const Ref<ChestDeffinitions>& all = MDomainCache::chestDeffinitions;
  return all ? all->getDeffinitionForChest(chest.getType()) : nullptr;
}

// Splitting at the dash hands each end of a range to the converter as its own piece: "100-2500"
// goes in as "100" and "2500", a plain "100" as a list of one.
std::string Thousands(const std::string& countText) {
  return RandomReward::ConvertThousands(strings::Split(countText, '-'));
}

}  // namespace

// Only stores the data; the screen changes with the next Render or Update.
PChestSlotDesc& PChestSlotDesc::SetSharedData(std::vector<Ref<RandomRewardAll>> sharedData, std::string typeWord) {
  rewards = std::move(sharedData);
  chestType = std::move(typeWord);
  return *this;
}

// Changes the picture's name alone: "sakura" leads to the sprite "legendary_Ability", while "epic"
// comes back as it is. chestType keeps the real type.
std::string PChestSlotDesc::ShopChestsHack(const std::string& typeWord) {
  return typeWord == "sakura" || typeWord == "dragon" || typeWord == "samurai" ? "legendary" : typeWord;
}

void PChestSlotDesc::RenderPipeline() {
  const Ref<MCanvas> slot = MFactory::NULL_WORLD(root)->SetName("slot");
  slotImg =
      MFactory::CreateMImage(slot, MSpriteCache::Get(ShopChestsHack(chestType) + "_Ability"), "slotImg", 0, 0, 0.94f);
  amount = MFactory::CreateMText(slotImg, "", "slotAmount", 0, 275, 50)->SetAlignment(Anchor::LowerCenter);
  type = MFactory::CreateMText(slotImg, "", "slotType", 0, 477, 40)->SetAlignment(Anchor::LowerCenter);
  Populate();
}

// The number of prizes picks the look: none, a single one drawn by its kind, or several merged
// into one range under a surprise label.
void PChestSlotDesc::Populate() {
  const std::string picture = ShopChestsHack(chestType);
  // ConvertToTutorial moves the word to 540, so a redraw has to put it back.
  type->SetPosition(0, 477);
  // A lone prize may be of any kind and leaves here; the range below reads every prize as an item
  // card, so a slot with several is expected to hold cards.
  if (rewards.size() == 1) return CreateSingleElement();
  slotImg->SetSprite(MSpriteCache::Get(picture + "_Ability"));
  // A slot that offers nothing at this belt shows its picture alone.
  if (rewards.empty()) {
    // The view may have shown another chest before, whose texts would otherwise stay.
    amount->SetText("");
    type->SetText("");
    return;
  }
  // Seeded from the first prize, because a low of zero would beat every real minimum. Prizes of 5
  // to 10 and 3 to 20 give 3 and 20.
  int lo = rewards.front()->getAsItemCard()->getRealMin();
  int hi = rewards.front()->getAsItemCard()->getRealMax();
  for (const Ref<RandomRewardAll>& reward : rewards) {
    const Ref<RandomRewardCard> card = reward->getAsItemCard();
    lo = std::min(lo, card->getRealMin());
    hi = std::max(hi, card->getRealMax());
  }
  // When isEqualConverted reports the ends as equal, the low one stands alone; otherwise 3 and 20
  // become "3 - 20".
  amountText =
      RandomRewardCard::isEqualConverted(lo, hi) ? std::to_string(lo) : std::to_string(lo) + " - " + std::to_string(hi);
  amount->SetText(amountText);
  type->SetText("suprise\nitem").SetColor(Color{255, 255, 255}, 255);
  slotImg->SetSprite(MSpriteCache::Get(picture + "_Skin"));
}

// Expects exactly the one prize that Populate has counted. The kinds are tested in order and the
// first match wins; its branch picks the picture, amount and word, and ShowAmount puts the amount
// on screen at the end.
void PChestSlotDesc::CreateSingleElement() {
  const Ref<RandomRewardAll>& r = rewards.front();
  // A kind that none of the rows below knows shows no amount or word, rather than the last ones drawn.
  amountText.clear();
  type->SetText("");
  const std::string picture = ShopChestsHack(chestType);
  // Colours the word of every kind except particles and rock, which are written in white.
  const Color rarity = r->GetColorByRarity();
  if (r->isCharacter()) {
    slotImg->SetSprite(MSpriteCache::Get(picture + "_Character"));
    amountText = Thousands(r->getAsItemCard()->getCountText());
    type->SetText("character").SetColor(rarity, 255);
  } else if (r->isElixir()) {
    // By its icon: an elixir's name is its category word, which names no picture.
    slotImg->SetSprite(MSpriteCache::Get(r->getIcon()));
    // This count is a plain number and not a range text, so it is not split and converted like the
    // others.
    amountText = std::to_string(r->getAsElixir()->getCount());
    type->SetText("elixir").SetColor(rarity, 255);
  } else if (r->isSkin()) {
    const Ref<RandomRewardSkin> skin = r->getAsSkin();
    slotImg->SetSprite(MSpriteCache::Get(picture + "_Skin"));
    amountText = Thousands(skin->getCountText());
    // A part is named only when its value is exactly 100, tested in the order gi, gloves, feet.
    // Kimono 40 with gloves 60 names neither and gives "equipment".
    const char* part = skin->getKimono() == 100   ? "gi"
                       : skin->getGloves() == 100 ? "gloves"
                       : skin->getFeet() == 100   ? "feet"
                                                  : "equipment";
    type->SetText(part).SetColor(rarity, 255);
  } else if (r->isAbility()) {
    slotImg->SetSprite(MSpriteCache::Get(picture + "_Ability"));
    amountText = Thousands(r->getAsItemCard()->getCountText());
    type->SetText("ability").SetColor(rarity, 255);
  } else if (r->isValute()) {
    const Ref<RandomRewardValute> valute = r->getAsValute();
    // Only the first type decides. The emptiness test must come first, as front() needs an
    // element; a list without types counts as particles.
    const bool rock = !valute->getTypes().empty() && valute->getTypes().front() == "earth";
    if (rock) {
      slotImg->SetSprite(MSpriteCache::Get("Reward_Rock"), 128, 128);
    } else {
      slotImg->SetSprite(MSpriteCache::Get("Chest_Particles"));
    }
    amountText = Thousands(valute->getCountText());
    type->SetText(rock ? "rock" : "particles").SetColor(Color{255, 255, 255}, 255);
  }
  ShowAmount();
  type->SetPosition(0, 477);
}

// Text and size are set together so that the size follows the length: "100 - 500" has nine
// characters and gets 38, "x25" gets 50.
void PChestSlotDesc::ShowAmount() { amount->SetText(amountText).SetFontSize(FontByLength(amountText)); }

// Call after Render, which creates the picture and texts written here. The stored prizes are
// untouched, so the next Update brings the possible rewards back. A null reward changes nothing.
PChestSlotDesc& PChestSlotDesc::ConvertToTutorial(const Ref<Reward>& reward) {
  if (!reward) return *this;
  slotImg->SetSprite(MSpriteCache::Get(reward->getDefaultRarenessIcon()));
  amountText = "x" + std::to_string(reward->getCount());
  ShowAmount();
  type->SetText(reward->getName()).SetColor(reward->GetColorByRarity(), 255);
  return After(type->SetPosition(0, 540));
}

PChestInfoBox& PChestInfoBox::SetSharedData(const Ref<BaseObject>& sharedData) {
  chest = sharedData.To<Chest>();
  return *this;
}

// The grid has to exist before PopulateSlots, since each slot is built under it. Four columns lay
// eight slots out in two rows.
void PChestInfoBox::RenderPipeline() {
  const Ref<MCanvas> holder = MFactory::NULL_WORLD(root)->SetName("content");
  content = MFactory::CreateMSVContent(holder, "content", Layout::GRID, true, 0, 0);
  content->SetGridLayoutParams(0, 0, 210, 260, Anchor::MiddleCenter).SetGridColumnCount(4);
  PopulateSlots();
}

// The first fill needs no code of its own, because Update builds any slot that is missing.
void PChestInfoBox::PopulateSlots() { Update(); }

// Surplus slots are hidden, not destroyed: after a chest of eight rows, one of six hides slots 6
// and 7, and the next chest of eight reuses them.
void PChestInfoBox::Update() {
  const Ref<ChestDeffinition> definition = DefinitionOf(*chest);
  // Capped at the size of the slots array, so a definition of ten rows shows its first eight.
  const int rows = definition ? std::min(definition->chestSlotSize(), kMaxSlots) : 0;
  // Read on each update, so the prizes follow the player's present belt; the player has to be
  // loaded by then.
  const std::string& belt = MDomainCache::player->getBelt();
  for (int i = 0; i < kMaxSlots; ++i) {
    if (i >= rows) {
      if (slots[i]) slots[i]->Hide();
      continue;
    }
    std::vector<Ref<RandomRewardAll>> items = ItemsAt(*definition->getChestSlot(i), belt);
    if (!slots[i]) {
      slots[i] = BuildSlot(std::move(items));
    } else {
      slots[i]->SetSharedData(std::move(items), chest->getType()).Update();
      // An earlier chest with fewer rows may have hidden this slot.
      slots[i]->Show();
    }
  }
}

PChestInfoBox& PChestInfoBox::SetContentPosition(float posY) { return After(content->SetPosition(0, posY)); }

// Call after Render, which creates the grid. The row setting goes from 260 to 285 and the anchor
// to the top; the column count is not set again.
PChestInfoBox& PChestInfoBox::ModifyForShop() {
  return After(content->SetGridLayoutParams(0, 0, 210, 285, Anchor::UpperCenter));
}

// Switches the box from what the chest can give to what it holds. Of three prizes with the second
// null, slots 0 and 2 are painted, and slot 1 is hidden with 3 to 7. A later Update undoes this.
PChestInfoBox& PChestInfoBox::ConvertToTutorial() {
  const int n = std::min(chest->getSlotSize(), kMaxSlots);
  for (int r = 0; r < kMaxSlots; ++r) {
    // A row past the chest's own, or one already taken, has no prize to show; one that the definition lacks is built.
    const Ref<Reward> reward = r < n ? chest->getSlot(r) : nullptr;
    if (!reward) {
      if (slots[r]) slots[r]->Hide();
      continue;
    }
    // An empty list will do, as the reward is painted over it, but the slot must be rendered first
    // to have a picture and texts.
    if (!slots[r]) slots[r] = BuildSlot({});
    slots[r]->ConvertToTutorial(reward).Show();
  }
  return *this;
}

Ref<PChestSlotDesc> PChestInfoBox::BuildSlot(std::vector<Ref<RandomRewardAll>> items) {
  const Ref<PChestSlotDesc> slot = New<PChestSlotDesc>(MFactory::NULL_WORLD(content)->SetName("slot"));
  slot->SetSharedData(std::move(items), chest->getType()).Render();
  return slot;
}

// The position fixes which lines Populate builds and how Update reads them, so a view has to keep
// the one it was rendered with; the box passes the same index every time.
PChestSlotDescShop& PChestSlotDescShop::SetSharedData(std::vector<Ref<RandomRewardAll>> sharedData, int position,
                                                      std::string typeWord) {
  rewards = std::move(sharedData);
  slotPosition = position;
  chestType = std::move(typeWord);
  return *this;
}

void PChestSlotDescShop::RenderPipeline() {
  const Ref<MCanvas> slot = MFactory::NULL_WORLD(root)->SetName("slot");
  slotImg = MFactory::CreateMImage(slot, MSpriteCache::Get(MSpriteCache::DEFAULT_SPRITE), "slotImg", 0, 0, 0.94f);
  type = MFactory::CreateMText(slotImg, "", "slotType", 0, 157, 28);
  Populate();
}

// The chance hangs on its amount line with alpha 0, unseen until ShowPCT plays that line's clip.
// Callers add the line to amounts just before, so both lists share one index, which Update relies
// on.
void PChestSlotDescShop::AddPercent(const Ref<MText>& line, const std::string& text, Color color, float x) {
  // Added by its path, the clip is later played by the last part of it alone.
  line->EnableAnimations().Animations().AddPreMadeAnimation("shop/shopChestShowPct").PlayAutomatically(false);
  percents.push_back(MFactory::CreateMText(line, text, "percent", x, 0, 25)->SetColor(color, 0));
}

// Appends lines without clearing the lists, so it belongs to rendering; redraws go through Update,
// which rewrites the same lines.
void PChestSlotDescShop::Populate() {
  if (rewards.empty()) return;
  const Ref<RandomRewardAll>& first = rewards.front();
  if (slotPosition == 0) {
    slotImg->SetSprite(MSpriteCache::Get("Shop_Chest_Slot_1"));
    type->SetText("particles");
    // All three lines repeat the first prize's amount, at heights 95, 33 and -29.
    for (int row = 0; row < 3; ++row) {
      const Ref<MText> line = MFactory::CreateMText(slotImg, Thousands(first->getAsValute()->getCountText()), "amount",
                                                    17.5f, 95 - 62.0f * row, 23)
                                  ->SetColor(CONSTANTS::COLOR_COMMON, 255);
      amounts.push_back(line);
      AddPercent(line, "33%", CONSTANTS::COLOR_COMMON, 0);
    }
  } else if (slotPosition == 1) {
    slotImg->SetSprite(MSpriteCache::Get("Shop_Chest_Slot_2"));
    type->SetText("rock");
    const Ref<MText> line =
        MFactory::CreateMText(slotImg, Thousands(first->getAsValute()->getCountText()), "amount", 21.5f, 95, 23)
            ->SetColor(CONSTANTS::COLOR_EPIC, 255);
    amounts.push_back(line);
    AddPercent(line, "100%", CONSTANTS::COLOR_EPIC, 0);
  } else if (slotPosition < PChestInfoBox::kMaxSlots) {
    slotImg->SetSprite(MSpriteCache::Get("Shop_Chest_Slot_3"));
    // Positions 2 to 4 are named after their prize's type, 5 to 7 are the surprise slots.
    type->SetText(slotPosition <= 4 ? first->getType() : "suprise item");
    const Ref<RandomRewardCard> card = first->getAsItemCard();
    // The order of these calls must match kRarities in Update, which finds the lines by index.
    SpawnSlot(card, Rareness::COMMON, CONSTANTS::COLOR_COMMON, 0);
    SpawnSlot(card, Rareness::RARE, CONSTANTS::COLOR_RARE, 1);
    SpawnSlot(card, Rareness::EPIC, CONSTANTS::COLOR_EPIC, 2);
    SpawnSlot(card, Rareness::LEGENDARY, CONSTANTS::COLOR_LEGENDARY, 3);
  }
}

// The index i counts from the top: the legendary line, 3, sits at 96 - 186 = -90.
void PChestSlotDescShop::SpawnSlot(const Ref<RandomRewardCard>& randomRewardCard, Rareness rareness, Color color,
                                   int i) {
  const Ref<MText> line = MFactory::CreateMText(slotImg, Thousands(randomRewardCard->getCountText(rareness)), "amount",
                                                -320, 96 - 62.0f * i, 23)
                              ->SetAlignment(Anchor::MiddleRight)
                              .SetColor(color, 255);
  amounts.push_back(line);
  AddPercent(line, std::to_string(randomRewardCard->getChanse(rareness)) + "%", color, 340);
}

void PChestSlotDescShop::Update() {
  if (rewards.empty() || amounts.empty()) return;
  if (slotPosition == 0) {
    for (const Ref<MText>& line : amounts) line->SetText(Thousands(rewards.front()->getAsValute()->getCountText()));
  } else if (slotPosition == 1) {
    // Bounded by both lists. Rendering builds one line at this position, so just the first prize
    // is shown.
    for (std::size_t k = 0; k < amounts.size() && k < rewards.size(); ++k) {
      amounts[k]->SetText(Thousands(rewards[k]->getAsValute()->getCountText()));
    }
  } else {
    const Ref<RandomRewardCard> card = rewards.front()->getAsItemCard();
    constexpr std::array kRarities{Rareness::COMMON, Rareness::RARE, Rareness::EPIC, Rareness::LEGENDARY};
    for (std::size_t i = 0; i < amounts.size() && i < kRarities.size(); ++i) {
      amounts[i]->SetText(Thousands(card->getCountText(kRarities[i])));
      percents[i]->SetText(std::to_string(card->getChanse(kRarities[i])) + "%");
    }
  }
}

// Has to agree with the number of lines that Populate builds for each position.
int PChestSlotDescShop::ShownLines() const {
  if (slotPosition == 0) return 3;
  if (slotPosition == 1) return 1;
  return slotPosition < PChestInfoBox::kMaxSlots ? 4 : 0;
}

PChestSlotDescShop& PChestSlotDescShop::ShowPCT() {
  // The second bound covers a slot rendered without prizes: it has no lines, though ShownLines
  // still counts by position.
  for (int i = 0; i < ShownLines() && i < std::ssize(amounts); ++i) amounts[i]->Animations().Play("shopChestShowPct");
  return *this;
}

// Runs the same clip backwards, returning the lines to their state before ShowPCT.
PChestSlotDescShop& PChestSlotDescShop::HidePCT() {
  for (int i = 0; i < ShownLines() && i < std::ssize(amounts); ++i) {
    amounts[i]->Animations().Reverse("shopChestShowPct");
  }
  return *this;
}

PChestInfoBoxShop& PChestInfoBoxShop::SetSharedData(Ref<Chest> value) {
  chest = std::move(value);
  return *this;
}

// The info button and the grid come before PopulateSlots, since Update binds the one and builds
// slots under the other. The toggle's command refers to the box, not to a chest, so binding it
// once is enough.
void PChestInfoBoxShop::RenderPipeline() {
  togglePct = MFactory::CreateMButton(root, MSpriteCache::Get("Shop_Chest_PCT"), "togglePct", nullptr, 459, 183, 1)
                  ->EnableBloopAndTrackHolding("cardOnSelect")
                  .ActivateToggable();
  info = MFactory::CreateMButton(root, MSpriteCache::Get("Shop_Chest_Info"), "info", nullptr, -459, 183, 1)
             ->EnableBloopAndTrackHolding("cardOnSelect");
  togglePct->AddScriptedEvent(New<EVENT_SHOP_CHEST_RESOLVE_PCT>(*this));
  const Ref<MCanvas> holder = MFactory::NULL_WORLD(root)->SetName("content");
  content = MFactory::CreateMSVContent(holder, "content", Layout::GRID, true, 0, -254);
  content->SetGridLayoutParams(0, 0, 210, 294, Anchor::MiddleCenter).SetGridColumnCount(4).SetScale(1.21f);
  PopulateSlots();
}

void PChestInfoBoxShop::PopulateSlots() { Update(); }

// The command carries the chest, so each update makes a new one; the old one would still show the
// previous chest.
void PChestInfoBoxShop::BindInfo() { info->AddScriptedEvent(New<EVENT_SHOP_CHEST_SHOW_INFO>(*this, chest)); }

void PChestInfoBoxShop::Update() {
  BindInfo();
  const Ref<ChestDeffinition> definition = DefinitionOf(*chest);
  const int rows = definition ? std::min(definition->chestSlotSize(), PChestInfoBox::kMaxSlots) : 0;
  const std::string& belt = MDomainCache::player->getBelt();
  for (int i = 0; i < PChestInfoBox::kMaxSlots; ++i) {
    if (i >= rows) {
      if (slots[i]) slots[i]->Hide();
      continue;
    }
    std::vector<Ref<RandomRewardAll>> items = ItemsAt(*definition->getChestSlot(i), belt);
    if (!slots[i]) {
      slots[i] = New<PChestSlotDescShop>(MFactory::NULL_WORLD(content)->SetName("slot"));
      slots[i]->SetSharedData(std::move(items), i, chest->getType()).Render();
    } else {
      slots[i]->SetSharedData(std::move(items), i, chest->getType()).Update();
      slots[i]->Show();
    }
  }
}

// Sets the button together with the slots so that the two agree. Rows that no chest has needed yet
// are null and are skipped.
void PChestInfoBoxShop::ShowPCT() {
  togglePct->ToggleOn();
  for (const Ref<PChestSlotDescShop>& slot : slots) {
    if (slot) slot->ShowPCT();
  }
}

void PChestInfoBoxShop::HidePCT() {
  togglePct->ToggleOff();
  for (const Ref<PChestSlotDescShop>& slot : slots) {
    if (slot) slot->HidePCT();
  }
}
