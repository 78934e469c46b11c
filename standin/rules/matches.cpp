/*
 * Settles won and lost matches against an account. WinMatch checks that the story may be played,
 * lets one of three helpers advance its StoryState and build the reward list, and then credits
 * that list once through Grant. The helpers that build the list credit nothing themselves. Order
 * matters after that: a belt among the rewards makes Grant clear account.stories, lesson chests
 * are filled only once the win has been credited, and honours follow a promotion. SkipToBelt
 * reaches a later belt without matches, one belt at a time.
 */
#include "rules/matches.h"

#include "catalog/refusal.h"
#include "rules/loot.h"
#include "rules/progress.h"
#include "rules/rewards.h"

namespace standin {
namespace {

void CheckPlayable(const World& world, const Account& account, const Story& story) {
  const Progress progress(story, account.StateOf(story), world.now);
  Require(story.belt == account.belt, "That tournament belongs to another belt");
  Require(account.Medals() >= world.content.belts.at(story.belt).MedalsToReveal(story),
          "You need more medals for that tournament");
  // Needed beside the next check, because SecondsLocked gives 0 for a finished story.
  Require(!progress.IsFinished(), "That tournament is finished");
  Require(progress.SecondsLocked() == 0, "That tournament is locked");
}

/// Rock, and the particle of the level's element or of any element.
Rewards MatchParticles(const Content& content, Account& account, const Story& story, const StoryLevel& level) {
  const int amount = content.belts.at(story.belt).particles;
  const std::string element = level.element.empty() ? account.dice.Pick(kElements) : level.element;
  // Integer division rounds down: a belt with 5 particles pays 5 to 7 of them and 2 rock. The
  // element is picked before the amount is drawn, and both come from the account's own dice, so
  // swapping them would change later draws.
  return {{kParticles.at(IndexOf(kElements, element)), account.dice.Between(amount, amount * 3 / 2)},
          {"rock", amount / 2}};
}

/// Adds to an earlier reward of the same id, so that the win screen shows one tile for it.
void Merge(Rewards& rewards, const Reward& reward) {
  if (Reward* same = FindById(rewards, reward.id)) {
    same->count += reward.count;
  } else {
    rewards.push_back(reward);
  }
}

Rewards WinEndless(const World& world, Account& account, const Story& story, StoryState& state) {
  Rewards rewards = MatchParticles(world.content, account, story, story.levels.front());
  // With a streak of 5, wins 5, 10 and 15 pay the reward. The medal needs a run longer than the
  // best before this win, so bestRun is raised only afterwards: with a best of 7, win 5 brings no
  // medal and win 10 does.
  if (++state.progress % story.streak == 0) {
    Merge(rewards, story.rewards.front());
    if (state.progress > state.bestRun) rewards.push_back({"medal", 1});
  }
  state.bestRun = std::max(state.bestRun, state.progress);
  return rewards;
}

Rewards WinBoss(const World& world, const Story& story, StoryState& state) {
  state.progress = 1;
  state.locked = true;
  return BossRewards(world.content, story);
}

Rewards WinProgress(const World& world, Account& account, const Story& story, StoryState& state) {
  // Holds its own copy of the state, so the level and the reward stay those of the round being
  // played while the state changes below.
  const Progress before(story, state, world.now);
  const StoryLevel& level = story.levels.at(before.LevelIndex());
  // A lesson depends on the balances, so a tutorial pays no particles.
  Rewards rewards = story.lesson.empty() ? MatchParticles(world.content, account, story, level) : Rewards{};
  // Progress counts the wins within the level. Against three opponents, the first two wins return
  // here with particles alone and the third completes the round.
  if (++state.progress < std::ssize(level.opponents)) return rewards;

  if (state.rounds < story.medalRounds) rewards.push_back({"medal", state.progress});
  Merge(rewards, before.CurrentReward());
  // Fields not named here return to their defaults, so the next round starts afresh. A rest of 0
  // leaves the story open, a positive one locks it from now, and a negative one locks it without a
  // starting time.
  state = {.rounds = state.rounds + 1, .locked = level.rest != 0, .lockedAt = level.rest > 0 ? world.now : 0};
  return rewards;
}

void FillLessonChest(const Content& content, Account& account, const Story& story) {
  // Relies on the win having just queued its chest at the end, so this must run after Grant and
  // before another chest is added.
  Chest& chest = account.chests.back();
  chest.id = std::string(kLessonChestPrefix) + Split(story.id, '_').back();
  chest.rewards = LessonPrizes(content, account, story.lesson);
}

void OpenLessonChests(const World& world, Account& account) {
  const auto isLessonChest = [](const Chest& chest) { return chest.id.starts_with(kLessonChestPrefix); };
  // Walks a copy, since a granted prize may itself be a chest and grow account.chests during the
  // loop.
  for (const Chest& chest : std::vector(account.chests)) {
    if (!isLessonChest(chest)) continue;
    for (size_t row = 0; row < chest.rewards.size(); ++row) {
      // The taken list may be shorter than the prizes; rows past its end count as not taken.
      if (row >= chest.taken.size() || !chest.taken[row]) Grant(world, account, chest.rewards[row]);
    }
  }
  std::erase_if(account.chests, isLessonChest);
}

}  // namespace

const Story& FindStory(const Content& content, std::string_view belt, std::string_view id) {
  return Lookup(content.BeltOf(belt).stories, id, "tournament");
}

Rewards BossRewards(const Content& content, const Story& boss) {
  Rewards rewards = boss.rewards;
  rewards.push_back({"medal", kBossMedals});
  // The belt is compared first, so that the lookup of the next one is reached only where there is
  // one.
  if (boss.belt < kLastBelt && boss.id == content.belts.at(boss.belt).LastBoss().id) {
    rewards.push_back({content.belts.at(boss.belt + 1).skin});
  }
  return rewards;
}

Rewards WinMatch(const World& world, Account& account, const Story& story) {
  CheckPlayable(world, account, story);
  // Creates the state on a first win. The reference dies if Grant promotes the player, so nothing
  // may use it after that call.
  StoryState& state = account.stories[story.id];
  // The game offers to double a whole run's particles at its end, and any other win's at once.
  if (!story.IsEndless() || state.progress == 0) account.doubleable.clear();

  Rewards rewards = story.IsEndless() ? WinEndless(world, account, story, state)
                    : story.IsBoss()  ? WinBoss(world, story, state)
                                      : WinProgress(world, account, story, state);
  // A lesson's chest is opened with a key, which the lesson pays when none is left.
  if (!story.lesson.empty() && account.balances.at("key") == 0) rewards.push_back({"key", 1});
  ++account.wins;
  Grant(world, account, rewards);
  for (const Reward& reward : rewards) {
    if (Contains(kParticles, reward.id)) account.doubleable[reward.id] += reward.count;
  }
  if (!story.lesson.empty()) FillLessonChest(world.content, account, story);
  // CheckPlayable required equal belts, so a difference here means that this win promoted the
  // player.
  if (account.belt != story.belt) AwardHonours(world, account);
  return rewards;
}

void LoseMatch(Account& account, const Story& story) {
  // A match abandoned long ago is reported at the next start, whatever the belt is by then.
  if (story.belt != account.belt) return;
  ++account.losses;
  // Only the current run is lost; finished rounds and the best run stay.
  if (!story.IsBoss()) account.stories[story.id].progress = 0;
}

void SkipToBelt(const World& world, Account& account, BeltIndex belt, bool withBossRewards) {
  Require(belt >= account.belt, "You are past that belt");
  while (account.belt < belt) {
    OpenLessonChests(world, account);
    for (const Story& story : world.content.belts.at(account.belt).stories) {
      // Pays the story's own rewards and not BossRewards, because the belt and the medals are set
      // below.
      if (withBossRewards && story.IsBoss()) Grant(world, account, story.rewards);
    }
    const Belt& next = world.content.belts.at(account.belt + 1);
    Grant(world, account, Reward{next.skin});
    // Raises the medals to the belt's border but never lowers them: 40 stay 40 at a border of 30.
    // Writing the balance directly keeps them out of medalsForChest.
    account.balances.at("medal") = std::max(account.Medals(), next.bottomBorder);
    EquipSkin(world, account, next.skin, account.Fighter().worn.at(kBeltSlot));
  }
}

}  // namespace standin
