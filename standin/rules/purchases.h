// Buying the particles that an upgrade lacks, with diamonds or by watching an advert.
#pragma once

#include "rules/account.h"

namespace standin {

inline constexpr int kParticlesPerDiamond = 8;
/// The dearest purchase for which the game offers an advert.
inline constexpr int kMostDiamondsForAnAdvert = 25;

/// Credits a whole diamond's worth of particles for each diamond, so that the game's exact shortfall is covered.
void BuyParticles(const World& world, Account& account, const std::string& particle, int diamonds, bool byAdvert);
/// Credits spark, drop and leaf exactly, at one diamond for every eight particles or part of eight.
void BuyMissingParticles(const World& world, Account& account, const std::array<int, 3>& amounts, bool byAdvert);

}  // namespace standin
