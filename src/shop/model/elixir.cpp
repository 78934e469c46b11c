/*
 * Keeps one record per elixir, whose kind is stored as a word and looked up in a single table for
 * its icons, clips and offer time. The id tells an advert or diamond offer from owned stock, and
 * diamond offers pass through spending untouched. Uses are counted in `usedToday`, which no timer
 * clears: that happens when an elixir is refreshed or about to be used. `findSameTypeElixirs`
 * joins the stock with fresh offers from the two factories.
 */
#include "shop/model/elixir.h"

#include <fmt/core.h>

#include "customization/model/set.h"
#include "domain/constants/constants.h"
#include "domain/constants/constants_time.h"
#include "domain/constants/sprite_names.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "host/core/clock.h"
#include "host/core/string_utils.h"
#include "shop/model/elixir_factories.h"

namespace {

struct KindTraits {
  std::string_view word;
  const char* icon;
  const char* descriptionImage;
  /// It follows the names of the offer's two clips.
  const char* clipVariant;
  int offerSeconds;
};

/// In the order of `ElixirType`.
constexpr std::array<KindTraits, 6> kKinds{{
    {"WIN_BONUS", "Elixir_Win", "Elixir_Desc_Double", "", 3},
    {"REROLL_ITEM", "Elixir_Reroll_Slot", "Elixir_Desc_Reroll", "NoDesc", 3},
    {"TIME_REDUCE", "ERROR", sprite_names::DEFAULT_SPRITE, "", 5},
    {"LOSE_RETRY", "Elixir_Lose", "Elixir_Desc_Rematch", "", 5},
    {"UPGRADE_CHEST", "Elixir_Upgrade_Chest", "Elixir_Desc_Upgrade", "", 6},
    {"UNLOCK_TOURNAMENT", "Elixir_Unlock_Tournament", "Elixir_Desc_Unlock", "Unlock", 3},
}};

// Indexed by level, so level 0 is "UNIQUE", although `ElixirGroup` lists that one last.
constexpr std::array kGroupsByLevel{"UNIQUE", "LVL1", "LVL2", "LVL3"};

// A new kind needs its own row in the table, because `at` throws for an index past the end.
const KindTraits& TraitsOf(ElixirType type) { return kKinds.at(int(type)); }

}  // namespace

std::string ToString(ElixirType type) { return std::string(TraitsOf(type).word); }

// The id is taken from the base part, as `info` has already been moved from by then. The first day
// of use starts at construction.
Elixir::Elixir(ItemInfo info, std::string icon, int lvl, int bonus, ElixirType type, int dailyLimit)
    : Item(std::move(info)),
      idElixir(id),
      lvl(lvl),
      bonus(bonus),
      elixirType(::ToString(type)),
      icon(std::move(icon)),
      resetTime(host::clock::Now()),
      dailyLimit(dailyLimit) {
  itemType = ::ToString(ItemType::ELIXIR);
  // A level outside 0 to 3 leaves the group empty.
  if (lvl >= 0 && lvl < std::ssize(kGroupsByLevel)) elixirGroup = kGroupsByLevel[lvl];
}

std::string Elixir::ToString() const {
  return fmt::format("Elixir{{idElixir={}, lvl={}, bonus={}, elixirType={}, elixirGroup={}, count={}, icon={}}}",
                     idElixir, lvl, bonus, elixirType, elixirGroup, count, icon);
}

std::string Elixir::getBelt() const { return CONSTANTS::BELT_WHITE; }

// The id "el_free_11" splits into "el", "free" and "11", and piece 1 is the middle one.
bool Elixir::isAd() const { return strings::Piece(idElixir, '_', 1) == "free"; }

bool Elixir::isDiamond() const { return strings::Piece(idElixir, '_', 1) == "diamond"; }

std::string Elixir::getDisplayBonus() const {
  return CONSTANTS_TIME::CalcuateTime(bonus, CONSTANTS_TIME::Format::H_Min);
}

ElixirType Elixir::getElixirType() const {
  // The position of the matching row is cast straight to the enum, so the rows must stay in the
  // order of `ElixirType`.
  const auto found = std::ranges::find(kKinds, elixirType, &KindTraits::word);
  return found == kKinds.end() ? ElixirType::WIN_BONUS : ElixirType(found - kKinds.begin());
}

Elixir& Elixir::setCount(int value) {
  count = value;
  return *this;
}

bool Elixir::useElixir() {
  if (isDiamond()) return true;
  // The reset has to come before the check, or a limit used up the day before would still block.
  // With a limit of 3 and 3 uses today, the call fails even if more are in stock.
  if (!resetElixirDate().canUseElixir()) return false;
  --count;
  ++usedToday;
  return true;
}

bool Elixir::useElixir(int amount) {
  if (isDiamond()) return true;
  // A stock equal to the amount is refused too: from 5, spending 5 fails and spending 4 leaves 1.
  // Neither outcome touches `usedToday`.
  if (count <= amount) return false;
  count = ClampedDifference(count, amount);
  return true;
}

Elixir& Elixir::resetElixirDate() {
  const std::int64_t now = host::clock::Now();
  // The day is counted from the last reset and not from midnight, and a gap of exactly one day
  // does not yet start a new one.
  if (now - resetTime > CONSTANTS_TIME::kDay) {
    usedToday = 0;
    resetTime = now;
  }
  return *this;
}

std::string Elixir::getIconFromType() const { return TraitsOf(getElixirType()).icon; }

std::string Elixir::getElixirDescImg() const { return TraitsOf(getElixirType()).descriptionImage; }

// The variant is appended to the clip's name: a reroll gives "elixirOfferShowNoDesc", a win bonus
// plain "elixirOfferShow".
std::string Elixir::getOfferShowAnim() const {
  return fmt::format("elixirOfferShow{}", TraitsOf(getElixirType()).clipVariant);
}

std::string Elixir::getOfferHideAnim() const {
  return fmt::format("elixirOfferHide{}", TraitsOf(getElixirType()).clipVariant);
}

int Elixir::getTimer() const { return TraitsOf(getElixirType()).offerSeconds; }

void Elixir::Describe(Fields& fields) {
  Item::Describe(fields);
  fields("idElixir", idElixir);
  fields("lvl", lvl);
  fields("bonus", bonus);
  fields("elixirType", elixirType);
  fields("elixirGroup", elixirGroup);
  fields("count", count);
  fields("icon", icon);
  fields("usedToday", usedToday);
  fields.Time("resetTime", resetTime);
  fields("dailyLimit", dailyLimit);
}

Elixirs& Elixirs::refresh() {
  for (const Ref<Elixir>& elixir : *this) elixir->resetElixirDate();
  return *this;
}

Ref<ItemCollection<Set<Elixir>>> Elixirs::createCBSets() const {
  const auto sets = New<ItemCollection<Set<Elixir>>>();
  for (const Ref<Elixir>& elixir : *this) {
    const std::string countText = fmt::format("x{}", elixir->getCount());
    sets->add(New<Set<Elixir>>(countText, elixir->getSetColor(), List{elixir}, elixir->getName()));
  }
  return sets;
}

Elixirs::List Elixirs::findSameTypeElixirs(ElixirType type, bool isDiamond) const {
  List offers;
  for (const Ref<Elixir>& elixir : *this) {
    if (elixir->isOfType(type) && elixir->hasElixir()) offers.push_back(elixir);
  }
  // Asking for the advert offer also clears the last advert's result, so `adShown` must be read
  // before this method is called again.
  offers.push_back(ElixirAdFactory::getInstance().makeElixirOffer(type));
  if (!isDiamond) {
    offers.push_back(ElixirDiamondFactory::getInstance().makeElixirOffer(MDomainCache::player->getDiamond(), type));
  }
  // Each factory answers with null when it has nothing to offer, and callers should not meet those
  // gaps in the list.
  std::erase(offers, nullptr);
  return offers;
}
