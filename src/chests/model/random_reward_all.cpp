/*
 * Converts between rewards of one kind and a flat record that has room for the odds of every kind.
 * Each converting constructor fills just the odds its kind has and leaves the rest at their
 * defaults. The queries go the other way: they pick the kind by category and type, build a reward
 * of that kind from the stored odds and pass the question on to it.
 */
#include "chests/model/random_reward_all.h"

RandomRewardAll::RandomRewardAll(const RandomRewardCard& randomReward)
    : RandomReward(randomReward), cards(randomReward.getCardOdds()), belts(randomReward.getBeltWindow()) {}

// Cards and belts are needed beside the skin odds because isCard() is true for a skin too, so
// getCount() and the rarity queries build it through getAsItemCard().
RandomRewardAll::RandomRewardAll(const RandomRewardSkin& randomReward)
    : RandomReward(randomReward),
      cards(randomReward.getCardOdds()),
      belts(randomReward.getBeltWindow()),
      skins(randomReward.getSkinOdds()) {}

RandomRewardAll::RandomRewardAll(const RandomRewardElixir& randomReward)
    : RandomReward(randomReward), elixirs(randomReward.getElixirOdds()) {}

RandomRewardAll::RandomRewardAll(const RandomRewardValute& randomReward)
    : RandomReward(randomReward), valutes(randomReward.getValuteOdds()) {}

int RandomRewardAll::getCount() const {
  if (isCard()) return getAsItemCard()->getCount();
  // A currency prize is a range, and its lower end stands for the count.
  if (isValute()) return valutes.bottomBorder;
  return isElixir() ? getAsElixir()->getCount() : 0;
}

bool RandomRewardAll::isOnlyRareness(Rareness rareness) const {
  if (isCard()) return getAsItemCard()->isRareness(rareness);
  if (isValute()) return getAsValute()->isRareness(rareness);
  return isElixir() && getAsElixir()->isRareness(rareness);
}

Color RandomRewardAll::GetColorByRarity() const {
  return RarenessColor(getOnlyRareness().value_or(Rareness::LEGENDARY));
}

std::string RandomRewardAll::getDisplayTitle() const {
  return RarenessLabel(getOnlyRareness().value_or(Rareness::LEGENDARY));
}

std::string RandomRewardAll::getIcon() const { return "Card_Icon_Default_" + getDisplayTitle(); }

Color RandomRewardAll::getRarityColor() const { return RarenessColor(getOnlyRareness().value_or(Rareness::COMMON)); }

std::optional<Rareness> RandomRewardAll::getOnlyRareness() const {
  // The reward of its kind is made once for the four questions, as making it costs more than asking.
  const auto first = [](const auto& kind) -> std::optional<Rareness> {
    // Asked from the lowest rarity up, so a kind that said yes to several would be given the
    // lowest of them.
    for (const Rareness rareness : {Rareness::COMMON, Rareness::RARE, Rareness::EPIC, Rareness::LEGENDARY}) {
      if (kind->isRareness(rareness)) return rareness;
    }
    return std::nullopt;
  };
  if (isCard()) return first(getAsItemCard());
  if (isValute()) return first(getAsValute());
  if (isElixir()) return first(getAsElixir());
  return std::nullopt;
}

void RandomRewardAll::Describe(Fields& fields) {
  RandomReward::Describe(fields);
  // The index follows the rarity order, 0 for common to 3 for legendary, in both chances and
  // ranges. The key spelling is part of the record and must stay as it is.
  fields("commonChanse", cards.chances[0]);
  fields("rareChanse", cards.chances[1]);
  fields("epicChanse", cards.chances[2]);
  fields("legendaryChanse", cards.chances[3]);
  fields("common", cards.ranges[0]);
  fields("rare", cards.ranges[1]);
  fields("epic", cards.ranges[2]);
  fields("legendary", cards.ranges[3]);
  fields("previousBelt", belts.previousBelt);
  fields("thisBelt", belts.thisBelt);
  fields("nextBelt", belts.nextBelt);
  // Elixir odds list their own fields into the same record, so their keys share one namespace with
  // those here.
  elixirs.Describe(fields);
  fields("feet", skins.feet);
  fields("gloves", skins.gloves);
  fields("kimono", skins.kimono);
  fields("bottomBorder", valutes.bottomBorder);
  fields("topBorder", valutes.topBorder);
  fields("percents", valutes.percents);
  fields("types", valutes.types);
}
