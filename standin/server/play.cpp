// The operations of a match and what follows it, and the shortcuts through which tests reach later belts.

#include "catalog/refusal.h"
#include "records/bundle.h"
#include "records/fighters.h"
#include "records/prizes.h"
#include "rules/chests.h"
#include "rules/elixirs.h"
#include "rules/matches.h"
#include "rules/rewards.h"
#include "server/operations.h"

namespace standin {
namespace {

/// The path is: player, belt, story, level, progress, element. The progress is taken on trust, as in an endless run
/// this request can overtake the report of the last win.
Json GetOpponent(Call& call) {
  const Content& content = call.world.content;
  const Account& account = call.Player(call.Segment(0));
  const int progress = ParseCount(call.Segment(4));
  const std::string element = call.OptionalSegment(5);
  Require(element.empty() || Contains(kElements, element), "Unknown element: " + element);

  // For a final the game sends neither its belt nor a level.
  const bool isFinal = call.Segment(3) == call.Segment(2) + "_";
  // A final is known by its level segment, the story's id plus an underscore: story "abc" with
  // level "abc_". Its belt then comes from the account, not from the path.
  const Story& story = FindStory(content, isFinal ? kBeltWords.at(account.belt) : call.Segment(1), call.Segment(2));
  // The story's list numbers opponents from 1, so a 1 there picks index 0. A final takes the first
  // opponent of the story's first level.
  const OpponentLevel& level = isFinal ? content.opponents.at(story.levels.front().opponents.front() - 1)
                                       : Lookup(content.opponents, call.Segment(3), "opponent level");
  // A story without an entry counts as a fresh StoryState; the account is const here, so asking
  // for an opponent records nothing.
  const auto state = account.stories.find(story.id);
  const int round = RoundOf(story, state == account.stories.end() ? StoryState{} : state->second, progress);
  return OpponentRecord(call.world, MakeOpponent(call.world, story, level, progress, element, round));
}

const Story& ReportedStory(const Call& call) {
  return FindStory(call.world.content, call.Text("belt"), call.Text("tournamentId"));
}

// The match is settled first, and the rewards that WinMatch returns become the answer's
// collection.
Json ReportWin(Call& call) {
  return Collection(RewardRecords(call.world.content, WinMatch(call.world, call.Sender(), ReportedStory(call))));
}

Json ReportLoss(Call& call) {
  LoseMatch(call.Sender(), ReportedStory(call));
  return true;
}

// Splits at each hyphen and refuses any other number of pieces, so callers may index up to `count`
// - 1. An id that held a hyphen itself would be refused.
std::vector<std::string> Arguments(const std::string& text, size_t count) {
  std::vector<std::string> arguments = Split(text, '-');
  Require(arguments.size() == count, "That elixir cannot be used on \"" + text + "\"");
  return arguments;
}

/// As in "spark-30/rock-8".
Rewards ParseParticles(const std::string& text) {
  Rewards particles;
  for (const std::string& entry : Split(text, '/')) {
    const std::vector<std::string> arguments = Arguments(entry, 2);
    // "spark-30/rock-8" becomes {spark, 30} and {rock, 8}, in the order sent.
    particles.push_back({arguments[0], ParseCount(arguments[1])});
  }
  return particles;
}

// The meaning of "parrams" depends on the elixir's type, so the text is parsed only in the branch
// that uses it. PayForElixir runs before that, and nothing here takes it back when a later step
// throws.
Json ActivateElixir(Call& call) {
  const World& world = call.world;
  Account& account = call.Sender();
  const std::string text = call.Text("parrams");
  const Elixir& elixir = PayForElixir(world, account, call.Text("elixirId"));
  // This type and the next answer with the record of what they made; the types further down share
  // the plain `true` at the end.
  if (elixir.type == "UPGRADE_CHEST") return ChestRecord(world.content, UpgradeChest(world, account, text));
  if (elixir.type == "REROLL_ITEM") {
    const std::vector<std::string> arguments = Arguments(text, 2);
    return RewardRecord(world.content, RerollPrize(world, account, arguments[0], ParseCount(arguments[1])));
  }

  if (elixir.type == "WIN_BONUS") {
    MultiplyWinnings(world, account, ParseParticles(text), elixir.bonus);
  } else if (elixir.type == "LOSE_RETRY") {
    const std::vector<std::string> arguments = Arguments(text, 3);
    // The text runs story, count, belt, while FindStory wants the belt first, hence index 2 before
    // 0. Unlocking below likewise sends the story before the belt.
    RetryMatch(account, FindStory(world.content, arguments[2], arguments[0]), ParseCount(arguments[1]));
  } else if (elixir.type == "UNLOCK_TOURNAMENT") {
    const std::vector<std::string> arguments = Arguments(text, 2);
    UnlockStory(world, account, FindStory(world.content, arguments[1], arguments[0]));
  } else {
    throw Refusal("That elixir cannot be used here");
  }
  return true;
}

/// Takes the belt's word or the id of its skin.
Account& AddBelt(Call& call, bool withRewards) {
  const std::string belt = call.Text("beltId");
  const Content& content = call.world.content;
  // A known belt word is turned into that belt's skin; other text is looked up as a skin id. Both
  // forms thus meet in one skin.
  const Skin& skin = content.SkinOf(Contains(kBeltWords, belt) ? content.BeltOf(belt).skin : belt);
  // Skins of other slots are found by id too, and must not pass for a belt.
  Require(skin.slot == kBeltSlot, "Unknown belt: " + belt);
  Account& account = call.Sender();
  SkipToBelt(call.world, account, skin.belt, withRewards);
  return account;
}

Json AddBeltAlone(Call& call) {
  AddBelt(call, false);
  return true;
}

// AddBelt changes the account before Bundle reads it, so the answer already shows the new belt.
Json AddBeltWithRewards(Call& call) { return Bundle(call.world, AddBelt(call, true)); }

// The record describes the reward as asked for, and is built after it has been granted.
Json Give(Call& call, Account& account, const Reward& reward) {
  Grant(call.world, account, reward);
  return RewardRecord(call.world.content, reward);
}

// The chest type is exchanged for the chest's id. No count is given, so Reward's default applies,
// as for the medal below.
Json AddChest(Call& call) { return Give(call, call.Sender(), {call.world.content.ChestOf(call.Text("chestType")).id}); }

Json AddMedal(Call& call) { return Give(call, call.Player(call.Text("id")), {"medal"}); }

/// Any currency or item, so many of it: "id" names the player, "reward" the thing.
Json AddReward(Call& call) {
  return Give(call, call.Player(call.Text("id")), {call.Text("reward"), call.Count("count")});
}

}  // namespace

void AddPlayOperations(Operations& operations) {
  // A map's insert leaves a key that is already present unchanged, so a name must not be
  // registered twice: the later operation would be dropped silently.
  operations.insert({
      {"GET ai/getai", GetOpponent},
      {"POST tournament/wonmatch", ReportWin},
      {"POST tournament/losematch", ReportLoss},
      {"POST elixir/activate", ActivateElixir},
      {"POST debug/addbelt", AddBeltAlone},
      {"POST init/addbeltwithrewards", AddBeltWithRewards},
      {"POST debug/addchest", AddChest},
      {"POST debug/addmedal", AddMedal},
      {"POST debug/addreward", AddReward},
  });
}

}  // namespace standin
