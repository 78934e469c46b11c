#include "domain/constants/constants_valute.h"

#include <cmath>
#include <numeric>

#include "domain/constants/constants.h"

namespace {

constexpr double kParticlesPerDiamond = 8;

int DiamondsFor(double particles) { return TruncateToInt(std::ceil(particles / kParticlesPerDiamond)); }

}  // namespace

int CONSTANTS_VALUTE::getParticleFromDiamond(int diamondCount) {
  return TruncateToInt(diamondCount * kParticlesPerDiamond);
}

int CONSTANTS_VALUTE::getDiamondFromParticle(int particleCount) { return DiamondsFor(particleCount); }

int CONSTANTS_VALUTE::getDiamondFromParticle(const std::array<int, 3>& costs) {
  return DiamondsFor(std::accumulate(costs.begin(), costs.end(), 0.0));
}

std::string CONSTANTS_VALUTE::VALUTE_ICON(std::string_view valute) {
  const std::string particle = CONSTANTS::ElementToParticle(valute);
  if (particle == SPARK) return ICON_SPARK;
  if (particle == DROP) return ICON_DROP;
  if (particle == LEAF) return ICON_LEAF;
  if (particle == ROCK) return ICON_ROCK;
  return valute == DIAMOND ? ICON_DIAMOND : "ERROR";
}

std::string CONSTANTS_VALUTE::VALUTE_ICONS(bool isFire, bool isWater, bool isWind) {
  std::string glyphs;
  if (isFire) glyphs += ICON_SPARK;
  if (isWater) glyphs += ICON_DROP;
  if (isWind) glyphs += ICON_LEAF;
  return glyphs;
}
