/*
 * Settles a won boss match: progress moves first, and once it equals levels the boss is locked and
 * its rewards are returned.
 */
#include "progression/model/tournament_boss.h"

#include <fmt/core.h>

std::optional<RewardList> TournamentBoss::wonMatch() {
  advance();
  if (!isFinished()) return std::nullopt;
  // refreshTournament does not lift this lock, because the previous duration is kLockedForever.
  lockTournament();
  return rewards;
}

std::string TournamentBoss::getProgressFull() const { return fmt::format("Progress\n{}/1", progress); }

std::string TournamentBoss::getRoundsOrHighscroeStr() const { return fmt::format("Rounds:\n{}/1", getFinishedCount()); }

void TournamentBoss::Describe(Fields& fields) {
  Tournament::Describe(fields);
  fields("bossIcon", bossIcon);
  fields("rewards", rewards);
}

void TournamentBoss::AfterRead() {
  Tournament::AfterRead();
  RefuseNulls(rewards, "rewards");
}
