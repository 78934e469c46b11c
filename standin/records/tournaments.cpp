/*
 * Builds the records of the stories in a player's belt, grouped by kind, and a count of stories
 * for each belt. The table kKinds drives both, so its collection names are the keys in either
 * record. For each story, StoryRecord makes one Progress out of the story, the player's state and
 * the current time, and takes the level, the lock and the reward from it. LevelRecord describes a
 * single level, and FamilyKeys adds what differs between boss, endless and progress stories.
 */
#include "records/tournaments.h"

#include <fmt/format.h>

#include "records/prizes.h"
#include "rules/matches.h"
#include "rules/progress.h"

namespace standin {
namespace {

// Ties a kind of story to the fixed values its records carry. The collection is the key under
// which the stories are listed, and opponents is sent as aisCollection; kinds may share the
// latter, as both golden ones do.
struct KindTexts {
  StoryKind kind;
  const char* collection;
  const char* type;
  const char* opponents;
  int timer;
};

// A kind without a row here would be left out of both public records. The size is written out, so
// it has to grow with the rows; a size too large would leave rows with null texts.
constexpr std::array<KindTexts, 9> kKinds{{
    {StoryKind::kBoss, "bossTournaments", "Boss Tournament", "aisBosses", 45},
    {StoryKind::kChallenge, "challengeTournaments", "Challenge Tournament", "aisChallenge", 45},
    {StoryKind::kScoreDifference, "sdProgressTournaments", "", "aisScoreDifference", 0},
    {StoryKind::kElement, "elementTournaments", "Element Tournament", "aisElement", 45},
    {StoryKind::kGoldenProgress, "goldenProgressTournaments", "Golden Tournament", "aisGolden", 0},
    {StoryKind::kGoldenEndless, "goldenEndlessTournaments", "Golden Tournament", "aisGolden", 0},
    {StoryKind::kNormal, "normalTournaments", "", "aisNormal", 45},
    {StoryKind::kSurvival, "survivalTournaments", "Survival Tournament", "aisSurvival", 25},
    {StoryKind::kTutorial, "tutorialTournaments", "Tutorial Tournament", "aisNormal", 15},
}};

Json ChallengeRecord(const Content& content, const Challenge& challenge) {
  // A task is either the id of a move or a word of its own. The id "ab_11" of a move named Jab
  // becomes "hw-ab_11-Jab"; a task that matches no move is sent unchanged.
  const Move* move = FindById(content.moves, challenge.task);
  return {{"challengeType", move ? fmt::format("hw-{}-{}", move->id, move->name) : challenge.task},
          {"count", challenge.count},
          {"countBackupValue", 0}};
}

Json LevelRecord(const Content& content, const Story& story, const Progress& progress, int index) {
  constexpr std::array kDifficulties{"EASY", "NORMAL", "HARD", "INSANE"};
  const StoryLevel& level = story.levels.at(index);
  // Opponents are numbered from 1, hence the minus one: number 1 is the first in the table. The
  // difficulty rises with each win of the level and stays at the last: no wins give EASY, three or
  // more INSANE.
  Json record = {
      {"finishedThisLevelCount", progress.TimesWon(index)},
      {"aisLevels", Each(progress.Opponents(index), [&](int number) { return content.opponents.at(number - 1).id; })},
      {"difficulty", kDifficulties.at(std::min<size_t>(progress.TimesWon(index), kDifficulties.size() - 1))},
      {"newMap", story.map},
      {"newMusic", story.music},
      {"lockingDuration", level.rest}};
  if (!level.element.empty()) record["elementType"] = level.element;
  // The key is left out when there are no challenges, and StoryRecord tests for its presence.
  if (!level.challenges.empty()) {
    record["challenges"] = Each(level.challenges, [&](const Challenge& one) { return ChallengeRecord(content, one); });
  }
  if (!story.lesson.empty()) {
    // The step's id keeps only what follows the last underscore of the story's id: "lesson_3"
    // gives "id_3".
    record["tutorialStep"] = {
        {"id", "id_" + Split(story.id, '_').back()}, {"name", story.lesson}, {"completed", false}};
  }
  return record;
}

/// The keys that only the boss, the endless or the progress family has.
Json FamilyKeys(const Content& content, const Story& story, const StoryState& state, const Progress& progress) {
  // Boss stories return here, so they have neither laps nor a finished count.
  if (story.IsBoss()) {
    return {{"bossIcon", content.CharacterOf(story.boss).icon},
            {"rewards", RewardRecords(content, BossRewards(content, story))}};
  }
  Json keys = {{"rewards", RewardRecords(content, progress.Laps())},
               {"valuteBackUpValue", progress.LapGrowth()},
               {"finishedCount", state.rounds}};
  if (story.IsEndless()) return With(keys, {{"tournamentMax", state.bestRun}, {"rewardBorder", story.streak}});

  keys["medalRewardLimit"] = story.medalRounds;
  for (int index = 0; index < std::ssize(story.levels); ++index) {
    // The first push_back turns the missing key into an array. A story without levels would have
    // no such key at all.
    keys["tournamentLevels"].push_back(LevelRecord(content, story, progress, index));
  }
  return keys;
}

Json StoryRecord(const World& world, const Story& story, const StoryState& state, const KindTexts& kind) {
  const Progress progress(story, state, world.now);
  // The current level is built first, because the record below repeats its opponents, difficulty
  // and rest time at the top level.
  const Json level = LevelRecord(world.content, story, progress, progress.LevelIndex());
  // Both the lock and the seconds left come from the same Progress, so they agree on the time. An
  // unlocked story is sent a start of 0, whatever lockedAt holds.
  Json record = With(FamilyKeys(world.content, story, state, progress),
                     {{"id", story.id},
                      {"name", story.name},
                      {"type", kind.type},
                      {"description", ""},
                      {"belt", kBeltWords.at(story.belt)},
                      {"map", story.map},
                      {"music", story.music},
                      {"posX", 0.0},
                      {"posY", 0.0},
                      {"timer", kind.timer},
                      {"lockedDuration", level.at("lockingDuration")},
                      {"locked", progress.IsLocked()},
                      {"timeStarted", progress.IsLocked() ? state.lockedAt : 0},
                      {"timeLeft", progress.SecondsLocked()},
                      {"aisCollection", kind.opponents},
                      {"aisLevels", level.at("aisLevels")},
                      {"levels", level.at("aisLevels").size()},
                      {"difficulty", level.at("difficulty")},
                      {"progress", state.progress},
                      {"currentReward", RewardRecord(world.content, progress.CurrentReward())}});
  // Sent under a name of its own, and only when the current level has challenges.
  if (level.contains("challenges")) record["currentChallenge"] = level.at("challenges");
  return record;
}

}  // namespace

Json MyTournaments(const World& world, const Account& account) {
  const Belt& belt = world.content.belts.at(account.belt);
  Json record = {{"id", belt.id}, {"belt", belt.id}};
  for (const KindTexts& kind : kKinds) {
    Json stories = Json::array();
    for (const Story& story : belt.stories) {
      // StateOf gives a story not yet begun a default state, so it is listed like the others.
      if (story.Kind() == kind.kind) stories.push_back(StoryRecord(world, story, account.StateOf(story), kind));
    }
    // Written even when the belt has no story of this kind, so each key in kKinds is present.
    record[kind.collection] = Collection(stories, belt.id);
  }
  return record;
}

Json TournamentsInfo(const World& world) {
  return Collection(Each(world.content.belts, [](const Belt& belt) {
    Json info = {{"id", belt.id}, {"requiredMedals", belt.topBorder}};
    for (const KindTexts& kind : kKinds) {
      // The same keys as in MyTournaments, but here each holds a number. The count compares the
      // result of Story::Kind with the row's kind.
      info[kind.collection] = std::ranges::count(belt.stories, kind.kind, &Story::Kind);
    }
    return info;
  }));
}

}  // namespace standin
