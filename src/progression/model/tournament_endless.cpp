/*
 * Compares a run's progress with the stored record after a win, and shows that record as the
 * tournament's text.
 */
#include "progression/model/tournament_endless.h"

#include <fmt/core.h>

#include "domain/constants/constants_valute.h"

std::optional<RewardList> TournamentEndless::wonMatch() {
  advance();
  // Equalling the record is not enough: with a record of 5, a progress of 5 returns nothing and 6
  // becomes the new record.
  if (progress <= tournamentMax) return std::nullopt;
  tournamentMax = progress;
  return RewardList();
}

RewardList TournamentEndless::getRewards() const { return {currentReward, New<Reward>(CONSTANTS_VALUTE::MEDAL, 1)}; }

std::string TournamentEndless::getProgressFull() const { return fmt::format("Highscore\n{}", tournamentMax); }

std::string TournamentEndless::getRoundsOrHighscroeStr() const { return fmt::format("Highscore:\n{}", tournamentMax); }

void TournamentEndless::Describe(Fields& fields) {
  TournamentRewardRounds::Describe(fields);
  fields("tournamentMax", tournamentMax);
  fields("rewardBorder", rewardBorder);
}
