/*
 * Carries the rules shared by all tournaments: when a bout ends, which opponent comes next, how a
 * closure starts and runs out, and which reward a round pays. Progress counts wins and drives the
 * choice of opponent, while the lock, its start time and the time left change together. Subclasses
 * adjust the outcome through virtual methods such as returnScoreDifferenceBorder and
 * getPreviousLockedDuration.
 */
#include "progression/model/tournament.h"

#include <cstdlib>

#include "domain/constants/constants_valute.h"
#include "domain/domain_cache.h"
#include "domain/model/exceptions.h"
#include "domain/player/player.h"
#include "host/core/clock.h"
#include "host/core/string_utils.h"
#include "progression/model/tournament_level.h"

// A loss drops all progress, so the round or run starts over from the first opponent.
Tournament& Tournament::loseMatch() { return saveProgress(0); }

// Reads the shared player of MDomainCache, which must be set before a timer is asked for.
int Tournament::getTimer() const { return MDomainCache::player->playerLowLvl() ? 30 : 45; }

bool Tournament::checkEndCondition(int scoreOne, int scoreTwo, bool timer) const {
  return timer || isDecidedByLead(scoreOne, scoreTwo);
}

bool Tournament::isProgress() const {
  return isNormal() || isElement() || isGoldenProgress() || isSDTournament() || isTutorial();
}

bool Tournament::isFirstBoss() const {
  const std::string number = strings::Piece(id, '_', 1);
  return isBoss() && !number.empty() && (number == "1" || number == belt);
}

Tournament& Tournament::saveProgress(int oldProgress) {
  progress = oldProgress;
  return *this;
}

std::string Tournament::getCurrentAiLevel() const {
  const int slots = int(aisLevels.size());
  if (progress < slots) return aisLevels.at(progress);
  // With 3 slots, progress 4 gives slot 1 one level up. Progress 7 gives the same, as the rise
  // does not add up over later passes.
  return NextAiLevel(aisLevels.at(progress % std::max(slots, 1))).value_or(kHighestAiLevel);
}

Tournament& Tournament::lockTournament() {
  locked = true;
  // Without a positive duration the lock is set but no countdown starts.
  if (lockedDuration > 0) {
    timeStarted = host::clock::Now();
    timeLeft = lockedDuration;
  }
  return *this;
}

Tournament& Tournament::refreshTournament() {
  if (!locked || getPreviousLockedDuration() == kLockedForever) return *this;

  // Exactly 0 seconds left still counts as closed; only a negative result reopens it.
  timeLeft = host::clock::SecondsUntil(timeStarted + getPreviousLockedDuration());
  if (timeLeft < 0) {
    // Also sets timeLeft back to 0, so getTimeLeft does not return the negative value.
    unlock();
    timeStarted = 0;
  }
  return *this;
}

Tournament& Tournament::unlock() {
  locked = false;
  timeLeft = 0;
  return *this;
}

Tournament& Tournament::setClientTime(int value) {
  clientTime = value;
  return *this;
}

void Tournament::Describe(Fields& fields) {
  BaseObject::Describe(fields);
  fields("name", name);
  fields("type", type);
  fields("description", description);
  fields("map", map);
  fields("music", music);
  fields("posX", posX);
  fields("posY", posY);
  fields("belt", belt);
  fields("timer", storedTimer);
  fields("lockedDuration", lockedDuration);
  fields("locked", locked);
  fields.Time("timeStarted", timeStarted);
  fields("timeLeft", timeLeft);
  fields("aisCollection", aisCollection);
  fields("aisLevels", aisLevels);
  fields("levels", levels);
  fields("difficulty", difficulty);
  fields("progress", progress);
  fields("currentReward", currentReward);
}

void Tournament::AfterRead() {
  if (id.empty()) throw NotSupportedTypeException("A tournament needs an id");
  // getCurrentAiLevel indexes this list and would throw on an empty one.
  if (aisLevels.empty()) throw SizeNotValidException(id + " has no opponents");
}

bool Tournament::isDecidedByLead(int scoreOne, int scoreTwo) const {
  // The comparison is strict: with a border of 7, 8-1 plays on and 9-1 ends the bout.
  return std::abs(scoreOne - scoreTwo) > returnScoreDifferenceBorder();
}

Ref<Reward> TournamentRewardRounds::changeReward() {
  const int count = int(rewards.size());
  // A reference into the list, so a grown reward replaces the old one and growth adds up. With 3
  // rewards, finishedCount 4 grows slot 1 once and 7 grows it again.
  Ref<Reward>& next = rewards.at(finishedCount % std::max(count, 1));
  if (finishedCount >= count && next->getName() == CONSTANTS_VALUTE::VALUTE) {
    // A copy grows, because the round that has just ended may be paying this very reward.
    next = New<Reward>(*next)->increaseCount(valuteBackUpValue);
  }
  currentReward = next;
  return currentReward;
}

void TournamentRewardRounds::Describe(Fields& fields) {
  Tournament::Describe(fields);
  fields("rewards", rewards);
  fields("valuteBackUpValue", valuteBackUpValue);
  fields("finishedCount", finishedCount);
}
