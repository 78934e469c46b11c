/*
 * Reads upgrade steps by a card's absolute level, from which the starting level is subtracted to
 * get the index.
 */
#include "catalog/items.h"

#include <numeric>

namespace standin {

int Upgrades::TotalCards() const { return std::accumulate(cards.begin(), cards.end(), 0); }

// With startingLevel 2 and four steps, levels 5 and 6 both read index 3.
int Upgrades::CardsAt(int level) const { return cards.at(std::min(level, MaxLevel() - 1) - startingLevel); }

int Upgrades::CostAt(int level) const { return cost.at(std::min(level, MaxLevel() - 1) - startingLevel); }

double Upgrades::BonusAt(std::string_view element, int level) const {
  if (!Contains(kElements, element)) return 0;
  const std::vector<double>& steps = element == "fire" ? fire : element == "water" ? water : wind;
  return std::accumulate(steps.begin(), steps.begin() + (level - startingLevel), 0.0);
}

}  // namespace standin
