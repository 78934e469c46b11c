/*
 * Turns the rows of an opened chest into cards, shows them one at a time, and gathers the drawn
 * ones in a grid at the end. PChestRewards creates the cards undrawn; rendering one looks up its
 * item, plays its sound and puts any currency on the bar. A reroll raises a flag in UseElixir, and
 * ElixirUpdate redraws or replaces the card last shown and lowers it. The card list and the reward
 * list share the chest's row numbers and must change together. What the player owns is read from
 * MDomainCache, whose lists may be null.
 */
#include "chests/views/reward_cards.h"

#include "app/scenes/main_overlay.h"
#include "chests/model/chest_base.h"
#include "chests/model/reward.h"
#include "customization/model/set_sections.h"
#include "customization/views/cards_bar.h"
#include "domain/constants/constants_sounds.h"
#include "domain/constants/translation_defaults.h"
#include "domain/domain_cache.h"
#include "framework/audio/audio_player.h"
#include "framework/entities/scroll_content.h"
#include "items/model/ability.h"
#include "items/model/ability_slot.h"
#include "items/model/characters.h"
#include "items/model/my_abilities.h"
#include "items/model/skins.h"
#include "shop/model/elixir.h"
#include "shop/views/currencies.h"

namespace {

constexpr int kLongTitle = 12;
constexpr float kIconSize = 512;
// Below this many copies a base reward is drawn as a new copy; at exactly this many it is drawn as
// cards for the move.
constexpr int kMaxCopies = 3;
// Seconds that the card before stays visible under the one coming in.
constexpr float kHidePrevious = 0.4f;
/// The sorting of a card's texts over its icon, and of the count over those.
constexpr int kTexts = 3;
constexpr int kAboveTexts = 4;
/// Our card pictures fill their whole square, so the texts that would stand beside a card, where they ran over its
/// edge, stand centred above it, and the cards bar below it, where it covered the amount.
constexpr Vec2 kNameAt{0, 450};
constexpr Vec2 kRarityAt{0, 370};
constexpr Vec2 kLevelAt{0, 300};
constexpr Vec2 kCardsBarAt{0, -318};
constexpr Vec2 kCounterAt{476, -580};

// Null while the overlay is not built, in which case the callers leave the bar alone.
Ref<PCurrencies> CurrencyBar() { return SMainOverlay::IsBuilt() ? SMainOverlay::Instance().Currencies : nullptr; }

// Gives 0 both for a move without a slot and when the player's moves are not loaded.
int CopiesOf(const std::string& abilityId) {
  const Ref<AbilitySlot> slot = MDomainCache::myAbilities ? MDomainCache::myAbilities->find(abilityId) : nullptr;
  return slot ? slot->getAbRow() : 0;
}

/// The move's next copy, as the catalogue describes it; empty when the catalogue does not know it.
Ref<Ability> NextCopyOf(const std::string& abilityId) {
  // The catalogue is searched under the id with a suffix, so "kick" is looked up as "kick-0". The
  // number of copies owned then goes into the new Ability.
  const Ref<Ability> entry =
      MDomainCache::allAbilities ? MDomainCache::allAbilities->findItem(abilityId + "-0") : nullptr;
  return entry ? New<Ability>(entry, CopiesOf(abilityId)) : nullptr;
}

int CardsOf(const Ref<Ability>& ability) {
  return ability && MDomainCache::myAbilities ? MDomainCache::myAbilities->findCards(*ability) : 0;
}

}  // namespace

// The base card.

PChestReward& PChestReward::SetSharedData(const Ref<BaseObject>& sharedData) {
  reward = sharedData ? sharedData.To<Reward>() : nullptr;
  return *this;
}

// The derived cards call this before drawing anything of their own, because their level text and
// cards bar hang under UIElements and their rarity text is made here.
void PChestReward::RenderPipeline() {
  root->EnableAnimations()
      .Animations()
      .AddPreMadeAnimation("chest/chestShowReward")
      .AddPreMadeAnimation("chest/chestRewardScale")
      .PlayAutomatically(false);
  // Above the card's icon, which comes later and is as wide as the card.
  UIElements = MFactory::NULL_WORLD(root)->SetName("UIElements").OverrideSorting(kTexts);
  if (reward) {
    rewardName = MFactory::CreateMText(UIElements, reward->getDisplayTitle(), "rewardName", kNameAt.x, kNameAt.y, 80);
    rewardRarity =
        MFactory::CreateMText(UIElements, reward->getDisplaySubTitle(), "rewarRarity", kRarityAt.x, kRarityAt.y, 60);
    // A title of 13 shrinks from size 80 to 60, while one of 12 keeps its size.
    if (reward->getDisplayTitle().size() > kLongTitle) rewardName->SetFontSize(60);
    if (reward->isCollected()) {
      alreadyGot = MFactory::CreateMText(root, TranslationDefaults::lblAlreadyGotItem, "alreadyGot", 0, 0, 70);
    }
  }
  root->Animations().Play("chestShowReward");
}

void PChestReward::Update() {
  // Both texts are made together, so testing the name covers the rarity too.
  if (!reward || !rewardName) return;
  rewardName->SetText(reward->getDisplayTitle());
  rewardRarity->SetText(reward->getDisplaySubTitle());
}

PChestReward& PChestReward::ElixirUpdate(const Ref<Elixir>& /*elixir*/, const Ref<BaseObject>& /*param*/) {
  root->Animations().Play("chestShowReward");
  if (reward && rewardName) {
    rewardName->SetText(reward->getDisplayTitle());
    rewardRarity->SetText(reward->getDisplaySubTitle());
    if (reward->getDisplayTitle().size() > kLongTitle) rewardName->SetFontSize(60);
  }
  // Update is virtual, so this redraws the derived card's icon, amount and bar as well. The
  // parameters are ignored: the new reward has to be stored with SetSharedData beforehand.
  Update();
  return *this;
}

PChestReward& PChestReward::ShowWhatIGot(const Ref<MSVContent>& holder) {
  // The name, rarity, level and cards bar go with this group, while the icon and its amount hang
  // elsewhere under the root and stay for the grid.
  if (UIElements) UIElements->Destroy();
  // An earlier card was disabled by DelayHide when the next one came up, so it has to be switched
  // on again.
  root->Enable();
  root->SetParent(holder);
  root->Animations().Play("chestRewardScale");
  return *this;
}

PChestReward& PChestReward::DelayHide(float seconds) {
  MCoroutine::Instance().Init(iDelayHide(seconds));
  return *this;
}

Routine PChestReward::iDelayHide(float seconds) {
  co_await WaitSeconds(seconds);
  if (root) root->Disable();
}

PChestReward& PChestReward::Hide() {
  root->Disable();
  return *this;
}

void PChestReward::Destroy() { DestroyNew(); }

// Only the latest amount is remembered. A second call without TakeBackCurrency in between would
// leave the first amount on the bar with nothing to take it off.
void PChestReward::AddCurrency(const std::string& type, int count) {
  if (const Ref<PCurrencies> bar = CurrencyBar()) bar->Add(type, count, true);
  addedType = type;
  addedCount = count;
}

void PChestReward::TakeBackCurrency() {
  // The count is cleared below, which makes a second call do nothing.
  if (addedCount == 0) return;
  if (const Ref<PCurrencies> bar = CurrencyBar()) bar->Take(addedType, addedCount, true);
  addedType.clear();
  addedCount = 0;
}

Ref<MImage> PChestReward::CreateIcon(const Ref<MEntity>& parent, const std::string& name) {
  // Callers have to allow for null, as a reward without a picture gets no icon and so no amount
  // under it.
  if (reward->getIcon().empty()) return nullptr;
  return MFactory::CreateMImage(parent, MSpriteCache::Get(reward->getIcon()), name, 0, 0, 1)
      ->SetSize(kIconSize, kIconSize);
}

Ref<MText> PChestReward::CreateAmount(const Ref<MImage>& icon, const std::string& text) {
  // On a canvas of its own above the card's texts, or the cards bar, which reaches under it, would hide the count.
  const Ref<MCanvas> above = MFactory::NULL_WORLD(icon)->OverrideSorting(kAboveTexts);
  return MFactory::CreateMText(above, text, "amount", 0, -135, 90);
}

Ref<PCardsBarNew> PChestReward::CreateCardsBar(const Ref<Item>& item, int cards) {
  // The reveal clip raises the group, so that the bar comes in after the card.
  const Ref<MCanvas> group = MFactory::NULL_WORLD(UIElements)->AddCanvasGroup(0);
  const Ref<PCardsBarNew> bar = New<PCardsBarNew>(group)->SetSharedData(item, cards).Render();
  return bar->SetName("CardsBar").SetPosition(kCardsBarAt.x, kCardsBarAt.y).SetScale(0.76f);
}

// Items.

void PChestRewardItem::RenderPipeline() {
  PChestReward::RenderPipeline();
  if (!reward) return;
  rewardIcon = CreateIcon(root, reward->getName());
  if (reward->isElixir()) {
    MAudioPlayer::Play(CONSTANTS_SOUNDS::ELIXIRREWARD);
  } else {
    // LookUp settles both the item and whether it is new, and Draw relies on the two.
    LookUp();
    Draw();
  }
  if (rewardIcon) amount = CreateAmount(rewardIcon, "x" + std::to_string(reward->getCount()));
}

void PChestRewardItem::LookUp() {
  // A reward that is none of the three kinds below must not keep the item of the reward before it.
  itemCard = nullptr;
  // Belts are held apart from the other skins.
  if (reward->isBelt()) {
    itemCard = MDomainCache::myBelts ? MDomainCache::myBelts->find(reward->getId()) : nullptr;
    // Decided from the player's own list before the catalogue fills the gap; after the next line
    // an owned item and an unowned one would look the same.
    isNew = !itemCard;
    if (!itemCard && MDomainCache::allBelts) itemCard = MDomainCache::allBelts->find(reward->getId());
    MAudioPlayer::Play(CONSTANTS_SOUNDS::SKINREWARD);
  } else if (reward->isSkin()) {
    itemCard = MDomainCache::mySkins ? MDomainCache::mySkins->find(reward->getId()) : nullptr;
    isNew = !itemCard;
    if (!itemCard && MDomainCache::allSkins) itemCard = MDomainCache::allSkins->findItem(reward->getId());
    MAudioPlayer::Play(CONSTANTS_SOUNDS::SKINREWARD);
  } else if (reward->isCharacter()) {
    itemCard = MDomainCache::myCharacters ? MDomainCache::myCharacters->find(reward->getId()) : nullptr;
    isNew = !itemCard;
    if (!itemCard && MDomainCache::allCharacters) itemCard = MDomainCache::allCharacters->findItem(reward->getId());
    MAudioPlayer::Play(CONSTANTS_SOUNDS::GOTHITHEAD);
  }
}

void PChestRewardItem::Draw() {
  // An id that neither list knows shows only the name, the icon and the amount.
  if (!itemCard) return;
  const Color rarity = itemCard->getRarityColor();
  if (rewardRarity) rewardRarity->SetText(itemCard->getRarenessPreview()).SetColor(rarity, 255);
  // Noted before the lock is cleared on the next line, since RestoreLock could not tell afterwards
  // whether there had been one.
  if (itemCard->isLocked()) unlockedHere = true;
  itemCard->setLocked(false);
  // The badge is made once and then switched on or off, as a redraw may turn a new item into an
  // owned one or the reverse.
  if (isNew && !newIcon) newIcon = MFactory::CreateMImage(root, MSpriteCache::Get("Icon_New"), "new", 106, 124, 1);
  if (newIcon) {
    if (isNew) {
      newIcon->Enable();
    } else {
      newIcon->Disable();
    }
  }
  // Levels count from 0 in the model and from 1 on the card, so level 0 reads "Level 1".
  const std::string levelText = "Level " + std::to_string(itemCard->getLevel() + 1);
  if (!level) {
    level = MFactory::CreateMText(UIElements, levelText, "lvl", kLevelAt.x, kLevelAt.y, 60);
  }
  level->SetText(levelText).SetColor(rarity, 255);
  // A new item counts only the cards in the reward. An owned one adds them to those held: 7 held
  // and 5 won show 12, and a negative number held counts as 0.
  const int cards = isNew ? reward->getCount() : std::max(itemCard->getCurrentCards(), 0) + reward->getCount();
  if (!cardsBar) {
    cardsBar = CreateCardsBar(itemCard, cards);
  } else {
    cardsBar->SetSharedData(itemCard, cards).Update().AnimateBar();
  }
}

// Has to run while itemCard is still the item that Draw unlocked, so Update calls it ahead of
// LookUp. Clearing the flag makes a repeated call harmless to an item that this card did not
// unlock.
void PChestRewardItem::RestoreLock() {
  if (itemCard && unlockedHere) itemCard->setLocked(true);
  unlockedHere = false;
}

void PChestRewardItem::Update() {
  PChestReward::Update();
  if (!reward) return;
  if (rewardIcon && !reward->getIcon().empty()) {
    rewardIcon->SetSprite(MSpriteCache::Get(reward->getIcon()), kIconSize, kIconSize);
  }
  if (amount) amount->SetText("x" + std::to_string(reward->getCount()));
  if (reward->isElixir()) {
    MAudioPlayer::Play(CONSTANTS_SOUNDS::ELIXIRREWARD);
    return;
  }
  // The item rerolled away goes back to its lock.
  RestoreLock();
  LookUp();
  Draw();
}

void PChestRewardItem::Destroy() {
  RestoreLock();
  PChestReward::Destroy();
}

// Moves.

void PChestRewardAbility::RenderPipeline() {
  PChestReward::RenderPipeline();
  if (reward) Draw(true);
}

void PChestRewardAbility::Update() {
  PChestReward::Update();
  if (reward) Draw(false);
}

void PChestRewardAbility::Draw(bool firstDraw) {
  Ref<Ability> ability;
  int cards = 0;
  // Cards for a move already owned are shown against its copy "0": with 3 held and 5 won, the bar
  // gets 8.
  if (firstDraw && !newCopy) {
    ability = MDomainCache::myAbilities ? MDomainCache::myAbilities->findAbility(reward->getId(), "0") : nullptr;
    cards = CardsOf(ability) + reward->getCount();
  } else {
    ability = NextCopyOf(reward->getId());
    if (firstDraw) {
      // A new copy adds one to the cards held, whatever count the reward carries.
      cards = CardsOf(ability) + 1;
    } else {
      cards = CardsOf(ability) + (newCopy ? 0 : reward->getCount());
    }
  }
  // The icon, amount, level and bar are each made on the first drawing that needs them and reused
  // later, so that redraws do not stack duplicates.
  if (!rewardIcon) rewardIcon = CreateIcon(root, reward->getName());
  if (rewardIcon) {
    rewardIcon->SetSprite(MSpriteCache::Get(reward->getIcon()), kIconSize, kIconSize);
    const std::string count = "x" + std::to_string(reward->getCount());
    if (!amount) amount = CreateAmount(rewardIcon, count);
    amount->SetText(count);
  }
  MAudioPlayer::Play(CONSTANTS_SOUNDS::ABILITYREWARD);
  // Tied to the first drawing, or each redraw would lay another badge over the last.
  if (newCopy && firstDraw) iconNew = MFactory::CreateMImage(root, MSpriteCache::Get("Icon_New"), "new", 106, 124, 1);
  // A move that neither the player nor the catalogue knows shows no level and no bar.
  if (!ability) return;
  const Color rarity = ability->getRarityColor();
  if (rewardRarity) rewardRarity->SetText(ability->getRarenessPreview()).SetColor(rarity, 255);
  // The first drawing shows the level as it is; a redraw after a reroll shows it one higher.
  const std::string levelText = "Level " + std::to_string(ability->getLevel() + (firstDraw ? 0 : 1));
  if (!level) {
    level = MFactory::CreateMText(UIElements, levelText, "lvl", kLevelAt.x, kLevelAt.y, 60);
  }
  level->SetText(levelText).SetColor(rarity, 255);
  if (!cardsBar) {
    cardsBar = CreateCardsBar(ability, cards);
  } else {
    cardsBar->SetSharedData(ability, cards).Update().AnimateBar();
  }
}

// Currencies.

void PChestRewardParticle::RenderPipeline() {
  PChestReward::RenderPipeline();
  if (reward) Draw();
}

void PChestRewardParticle::Update() {
  PChestReward::Update();
  if (reward) Draw();
}

void PChestRewardParticle::Draw() {
  if (!icon) icon = CreateIcon(root, "FinalIcon");
  // A currency without a picture skips the icon and the amount, yet still plays its sound and
  // reaches the bar below.
  if (icon) {
    icon->SetSprite(MSpriteCache::Get(reward->getIcon()), kIconSize, kIconSize);
    const std::string text = "+" + std::to_string(reward->getCount());
    if (!amount) amount = MFactory::CreateMText(icon, text, "amount", 0, -135, 90);
    amount->SetText(text);
  }
  MAudioPlayer::Play(PChestRewards::GetParticleSoundByType(reward->getType()));
  // Each drawing adds to the bar, so a redraw relies on the old amount having been taken off
  // first. A card of 10 rerolled to 25 would otherwise leave 35 there.
  AddCurrency(reward->getType(), reward->getCount());
}

void PChestRewardOthers::RenderPipeline() {
  PChestReward::RenderPipeline();
  // Without a picture this card stops here, so it plays no sound and puts nothing on the currency
  // bar either.
  if (!reward || reward->getIcon().empty()) return;
  const Ref<MCanvas> holder = MFactory::NULL_WORLD(root);
  iconAndAmount = CreateIcon(holder, "FinalIcon");
  amount = MFactory::CreateMText(iconAndAmount, "+" + std::to_string(reward->getCount()), "amount", -292, -84, 60)
               ->SetFont(FontID::WHITE)
               .SetAlignment(Anchor::MiddleRight);
  MAudioPlayer::Play(PChestRewards::GetParticleSoundByType(reward->getType()));
  AddCurrency(reward->getType(), reward->getCount());
}

void PChestRewardOthers::Update() {
  PChestReward::Update();
  // The amount is created together with the icon, so this one test covers both.
  if (!reward || !iconAndAmount) return;
  iconAndAmount->SetSprite(MSpriteCache::Get(reward->getIcon()), kIconSize, kIconSize);
  amount->SetText("+" + std::to_string(reward->getCount()));
  MAudioPlayer::Play(PChestRewards::GetParticleSoundByType(reward->getType()));
  AddCurrency(reward->getType(), reward->getCount());
}

void PChestRewardSkin::RenderPipeline() {
  PChestReward::RenderPipeline();
  if (!reward) return;
  rewardIcon = CreateIcon(root, reward->getName());
  // The amount is a child of the icon and exists only with it, but the sound plays in both cases.
  if (rewardIcon) {
    amount = MFactory::CreateMText(rewardIcon, "+" + std::to_string(reward->getCount()), "amount", -292, -82, 60)
                 ->SetFont(FontID::WHITE)
                 .SetAlignment(Anchor::MiddleRight);
  }
  MAudioPlayer::Play(CONSTANTS_SOUNDS::SKINREWARD);
}

void PChestRewardSkin::Update() {
  PChestReward::Update();
  if (!reward) return;
  if (rewardIcon) rewardIcon->SetSprite(MSpriteCache::Get(reward->getIcon()), kIconSize, kIconSize);
  MAudioPlayer::Play(CONSTANTS_SOUNDS::SKINREWARD);
  if (amount) amount->SetText("+" + std::to_string(reward->getCount()));
}

// The list.

PChestRewards& PChestRewards::SetSharedData(const Ref<BaseObject>& sharedData) {
  // Needed before Render, which reads the chest's size and current tap.
  chest = sharedData.To<ChestBase>();
  return *this;
}

void PChestRewards::RenderPipeline() {
  // Both lists are emptied here, so Populate has to come after Render or its cards would be lost.
  pRewards.clear();
  rewards.clear();
  gotItems = MFactory::CreateMSVContent(root, "GotItems", Layout::GRID, true, 0, -734);
  gotItems->SetGridLayoutParams(150, 150, 200, 250, Anchor::MiddleCenter).SetGridColumnCount(4).SetScale(0.68f);
  gotItems->Disable();
  gotItemsText =
      MFactory::CreateMText(root, TranslationDefaults::lblGotItems, "gotItems", 0, -517, 90)->SetFont(FontID::YELLOW);
  gotItemsText->Disable();
  // The grid has four columns, so a fifth card starts a second row. The grid then moves up by 75
  // and its title by 200.
  if (chest->getSlotSize() > 4) {
    gotItems->SetPosition(0, -659);
    gotItemsText->SetPosition(0, -317);
  }
  // Raised from the bottom corner, where the elixir offer's panel covered it. A chest opened again after the game was
  // left counts the rows taken before, where a new one counts from 0.
  const std::string counted = std::to_string(chest->getCurrentTap()) + "/" + std::to_string(chest->getSlotSize());
  slotCounter =
      MFactory::CreateMText(root, counted, "slotCounter", kCounterAt.x, kCounterAt.y, 63)->SetFont(FontID::YELLOW);
  root->EnableAnimations().Animations().AddPreMadeAnimation("chest/chestShowGotItems").PlayAutomatically(false);
}

PChestRewards& PChestRewards::Populate() {
  for (int slot = 0; slot < chest->getSlotSize(); ++slot) AddReward(slot);
  return *this;
}

PChestRewards& PChestRewards::AddReward(int slot) {
  const Ref<Reward> reward = chest->getSlot(slot);
  // A null reward still gets a blank card, and both lists grow by one, which keeps an index equal
  // to its row when rows are added in order from 0.
  pRewards.push_back(CreateReward(reward));
  rewards.push_back(reward);
  return *this;
}

Ref<PChestReward> PChestRewards::CreateReward(const Ref<Reward>& reward) {
  const Ref<MCanvas> canvas = MFactory::NULL_WORLD(root);
  Ref<PChestReward> card;
  if (!reward) {
    card = New<PChestReward>(canvas);
  } else if (reward->isAbilityBase() || reward->isAbilityCard()) {
    // CreateAbility makes a canvas of its own, so the one made above would be left over empty.
    canvas->Destroy();
    return CreateAbility(reward);
  } else if (!reward->isValute() || reward->isBetaMedal() || reward->isKey() || reward->isHallOfFameBetaMedal()) {
    if (reward->isItem()) {
      card = New<PChestRewardItem>(canvas);
    } else {
      card = New<PChestRewardOthers>(canvas);
    }
  } else {
    card = New<PChestRewardParticle>(canvas);
  }
  card->SetSharedData(reward);
  return card;
}

Ref<PChestReward> PChestRewards::CreateAbility(const Ref<Reward>& reward) {
  const Ref<MCanvas> canvas = MFactory::NULL_WORLD(root);
  const int n = CopiesOf(reward->getId());
  const Ref<AbilitySlot> slot = MDomainCache::myAbilities ? MDomainCache::myAbilities->find(reward->getId()) : nullptr;
  // False when the player has no slot for the move; that case is caught by the copy count of 0 in
  // the test below.
  const bool overflows = slot && slot->shouldGiveNew(reward->getCount());
  Ref<PChestReward> card;
  // A base reward with 2 copies owned gives a new copy, and so do cards for a move with none. At 3
  // copies a base reward becomes cards instead, unless the slot says that this count earns a new
  // copy.
  if ((reward->isAbilityBase() && n < kMaxCopies) || (reward->isAbilityCard() && n == 0) || overflows) {
    card = New<PChestRewardAbilityCard>(canvas);
  } else if (reward->isAbilityCard() || n == kMaxCopies) {
    card = New<PChestRewardAbility>(canvas);
  } else {
    card = New<PChestRewardParticle>(canvas);
    // Left for a base reward when more than three copies are owned. The card carries the diamonds,
    // while the list's reward entry keeps what the chest holds, so this returns before the
    // original reward would be set on the card.
    card->SetSharedData(New<Reward>("diamond", 10));
    return card;
  }
  card->SetSharedData(reward);
  return card;
}

// Shows the row that the chest's tap points at, counted from 0. At tap 2 of 5 it draws card 2,
// writes "3/5" and lets card 1 go after the delay.
PChestRewards& PChestRewards::GetReward() {
  const int t = chest->getCurrentTap();
  if (t < 0 || t >= std::ssize(pRewards)) return *this;
  pRewards[t]->Render().SetName("Slot" + std::to_string(t));
  slotCounter->SetText(std::to_string(t + 1) + "/" + std::to_string(chest->getSlotSize()));
  if (t > 0) pRewards[t - 1]->DelayHide(kHidePrevious);
  return *this;
}

PChestRewards& PChestRewards::GetPreviousReward() {
  const int t = chest->getCurrentTap();
  // Here the tap has already moved past the card to draw, so it may equal the number of cards:
  // after the last of 5, tap 5 draws card 4 and hides card 3.
  if (t < 1 || t > std::ssize(pRewards)) return *this;
  pRewards[t - 1]->Render().SetName("Slot" + std::to_string(t));
  if (t != 1) pRewards[t - 2]->DelayHide(kHidePrevious);
  return *this;
}

PChestRewards& PChestRewards::ShowWhatIGot() {
  gotItems->Enable();
  slotCounter->Disable();
  for (const Ref<PChestReward>& card : pRewards) {
    // A card that was never turned up has nothing drawn to show.
    if (card->IsInitialized()) card->ShowWhatIGot(gotItems);
  }
  gotItemsText->Enable();
  root->Animations().Play("chestShowGotItems");
  return *this;
}

PChestRewards& PChestRewards::ReplaceReward(int slot) {
  // The old card goes first, so that an item it unlocked is locked again before the new card is
  // made. An index outside the list throws here, before anything has changed.
  pRewards.at(slot)->Destroy();
  const Ref<Reward> reward = chest->getSlot(slot);
  // The new card is not drawn yet; the caller has to render it, as ElixirUpdate does through
  // GetPreviousReward.
  pRewards[slot] = CreateReward(reward);
  rewards[slot] = reward;
  return *this;
}

PChestRewards& PChestRewards::Destroy() {
  DestroyNew();
  return *this;
}

PChestRewards& PChestRewards::UseElixir(const Ref<Elixir>& elixir) {
  elixir->useElixir();
  rerolling = true;
  MCoroutine::Instance().Init(iWaitForReroll());
  return *this;
}

Routine PChestRewards::iWaitForReroll() {
  // Released also when a reload stops this, so that a refused reroll does not leave the screen dead.
  const ScopeExit release([this] { rerolling = false; });
  // Ends when ElixirUpdate lowers the flag.
  co_await WaitUntil([&] { return !rerolling; });
}

PChestRewards& PChestRewards::ElixirUpdate(const Ref<Elixir>& /*elixir*/, const Ref<BaseObject>& /*param*/) {
  // The tap already points at the next row, so the card on screen is one before it: tap 1 means
  // row 0, and tap 0 means that no card has been shown.
  const int row = chest->getCurrentTap() - 1;
  if (row < 0 || row >= std::ssize(pRewards) || row >= chest->getSlotSize()) {
    // Lowered on this way out too, or the screen would go on refusing taps.
    rerolling = false;
    return *this;
  }
  const Ref<Reward> fresh = chest->getSlot(row);
  // What the replaced card put on the currency bar comes off it, once, whatever the new prize is.
  pRewards[row]->TakeBackCurrency();
  // The list still holds the reward from before the reroll, which makes the comparison possible. A
  // match is redrawn in place if its card has been drawn; otherwise a new card is built, which
  // also covers an empty row.
  if (fresh && rewards[row] && fresh->Equals(rewards[row]) && pRewards[row]->IsInitialized()) {
    // Set ahead of the card's ElixirUpdate, which takes the reward from the card itself and not
    // from its arguments.
    pRewards[row]->SetSharedData(fresh);
    rewards[row] = fresh;
    pRewards[row]->ElixirUpdate(nullptr, fresh);
  } else {
    ReplaceReward(row);
    // The tap has not changed, so this draws the card that was just put into the same row.
    GetPreviousReward();
  }
  rerolling = false;
  return *this;
}

// Names are matched exactly, case included, and only the spellings listed here count. A type that
// matches none of them falls through to the skin sound at the end.
std::string PChestRewards::GetParticleSoundByType(std::string_view type) {
  if (type == "spark" || type == "fire" || type == "sparks") return CONSTANTS_SOUNDS::FIREPARTICLE;
  if (type == "leaf" || type == "leafs" || type == "wind") return CONSTANTS_SOUNDS::WINDPARTICLE;
  if (type == "drop" || type == "drops" || type == "water") return CONSTANTS_SOUNDS::WATERPARTICLE;
  if (type == "rock" || type == "rocks" || type == "earth") return CONSTANTS_SOUNDS::EARTHPARTICLE;
  if (type == "diamond" || type == "diamonds" || type == "key" || type == "BetaMedal" || type == "BetaHallOfFame") {
    return CONSTANTS_SOUNDS::DIAMONDREWARD;
  }
  return CONSTANTS_SOUNDS::SKINREWARD;
}
