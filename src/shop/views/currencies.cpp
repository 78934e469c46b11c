/*
 * Builds the currency bar and passes balance changes on to its five counters. Two panels carry
 * them: the particles panel holds spark, drop, leaf and rock and explains them when tapped, while
 * the diamonds panel leads to the shop. The bound player is read on Render and on Update; between
 * those, Take and Add move the counters by the amounts they are given. Calls that name a currency
 * by word find their counter through GetCurrency.
 */
#include "shop/views/currencies.h"

#include "app/navigation/navigation_commands.h"
#include "domain/player/player.h"
#include "framework/widgets/bubbles/bubble_commands.h"
#include "host/core/string_utils.h"
#include "shop/commands/currency_commands.h"
#include "shop/views/currency.h"

namespace {

// The data goes in before Render, which draws the count at once. `type` stays lower case for the
// counter's later balance checks, and only the node's name is capitalized: "spark" becomes
// "Spark".
Ref<PCurrency> RenderCounter(const Ref<MButton>& panel, int count, const std::string& type, float posX) {
  const auto counter = New<PCurrency>(MFactory::NULL_WORLD(panel));
  return counter->SetSharedData(count, type).Render().SetPosition(posX, 0).SetName(strings::Capitalized(type));
}

}  // namespace

// Has to be called before Render. Binding another player later changes no figure until Update.
PCurrencies& PCurrencies::SetSharedData(Ref<Player> newPlayer) { return After(player = std::move(newPlayer)); }

void PCurrencies::RenderPipeline() {
  const auto toShop = New<EVENT_DIAMOND_SHOP>(New<EVENT_NAVBAR_CHANGE>(kShopPageX, /*swipe=*/true));
  diamondBG =
      MFactory::CreateMButton(root, MSpriteCache::Get("Currency_Diamonds"), "diamondMedalBG", toShop, 403, -18, 1);
  diamondBG->EnableBloopAndTrackHolding("cardOnSelect");

  const auto explain = New<PIPELINE_BUBBLE_INFO_SHOW>(CONSTANTS_UI::BUBBLE_INFO_PARTICLES);
  particlesBG =
      MFactory::CreateMButton(root, MSpriteCache::Get("Currency_Particles"), "particlesBG", explain, -131, -18, 1);
  particlesBG->EnableBloopAndTrackHolding("cardOnSelect");

  // Positions are relative to the panel, which is why the lone diamond counter sits at 0 on its
  // own.
  spark = RenderCounter(particlesBG, player->getSpark(), "spark", -248);
  drop = RenderCounter(particlesBG, player->getDrop(), "drop", 116);
  leaf = RenderCounter(particlesBG, player->getLeaf(), "leaf", -57);
  rock = RenderCounter(particlesBG, player->getRock(), "rock", 285);
  diamond = RenderCounter(diamondBG, player->getDiamond(), "diamond", 0);
}

// Overwrites the counters' running balances, so any drift from the player's real figures ends
// here.
PCurrencies& PCurrencies::Update() {
  spark->Update(player->getSpark());
  drop->Update(player->getDrop());
  leaf->Update(player->getLeaf());
  rock->Update(player->getRock());
  diamond->Update(player->getDiamond());
  return *this;
}

// "fire" and "spark" give the same counter, as do "dollar" and "diamond". An unknown word gives
// null, which callers have to check.
Ref<PCurrency> PCurrencies::GetCurrency(std::string_view type) const {
  if (strings::IsOneOf(type, {"spark", "fire"})) return spark;
  if (strings::IsOneOf(type, {"leaf", "wind"})) return leaf;
  if (strings::IsOneOf(type, {"drop", "water"})) return drop;
  if (strings::IsOneOf(type, {"rock", "earth"})) return rock;
  if (strings::IsOneOf(type, {"diamond", "dollar"})) return diamond;
  return nullptr;
}

PCurrencies& PCurrencies::Take(std::string_view type, int count, bool playAnimation) {
  if (const Ref<PCurrency> counter = GetCurrency(type)) counter->Take(count, playAnimation);
  return *this;
}

// The count is not split: 10 with the spark and leaf flags set takes 10 from each of the two. Rock
// and diamonds can't be reached through this overload.
PCurrencies& PCurrencies::Take(bool isSpark, bool isDrop, bool isLeaf, int count, bool playAnimation) {
  if (isSpark) spark->Take(count, playAnimation);
  if (isDrop) drop->Take(count, playAnimation);
  if (isLeaf) leaf->Take(count, playAnimation);
  return *this;
}

PCurrencies& PCurrencies::Add(std::string_view type, int count, bool playAnimation) {
  if (const Ref<PCurrency> counter = GetCurrency(type)) counter->Add(count, playAnimation);
  return *this;
}

// Each amount has a fixed place whichever flags are set: {5, 7, 9} with only `isWater` adds 7 to
// drop and ignores the rest.
PCurrencies& PCurrencies::Add(const std::array<int, 3>& count, bool isFire, bool isWater, bool isWind,
                              bool playAnimation) {
  if (isFire) spark->Add(count[0], playAnimation);
  if (isWater) drop->Add(count[1], playAnimation);
  if (isWind) leaf->Add(count[2], playAnimation);
  return *this;
}

PCurrencies& PCurrencies::DisableCurrencies() {
  for (const Ref<PCurrency>& counter : {spark, drop, leaf, rock, diamond}) counter->DisableCurrency();
  return *this;
}

PCurrencies& PCurrencies::EnableCurrencies() {
  for (const Ref<PCurrency>& counter : {spark, drop, leaf, rock, diamond}) counter->EnableCurrency();
  return *this;
}

// Each chosen counter is checked against the full cost on its own, so several may blink at once.
PCurrencies& PCurrencies::CheckIfHasMoney(int cost, bool isSpark, bool isDrop, bool isLeaf) {
  if (isSpark) spark->CheckIfHasEnough(cost);
  if (isLeaf) leaf->CheckIfHasEnough(cost);
  if (isDrop) drop->CheckIfHasEnough(cost);
  return *this;
}

PCurrencies& PCurrencies::BlinkParticles(std::string_view type) {
  const Ref<PCurrency> counter = GetCurrency(type);
  // Compares the counter itself and not the word, so "dollar" is turned away just like "diamond".
  if (counter && counter != diamond) counter->Blink();
  return *this;
}
