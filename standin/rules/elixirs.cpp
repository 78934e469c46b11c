/*
 * Takes payment for elixirs and applies their effects, as separate calls: PayForElixir only
 * charges, and the other functions check and change the account without looking at the payment.
 * What an elixir may act on is noted in the account by the last win, and is cleared once used, so
 * that one win is multiplied or upgraded once.
 */
#include "rules/elixirs.h"

#include "catalog/refusal.h"
#include "rules/progress.h"
#include "rules/rewards.h"

namespace standin {

const Elixir& PayForElixir(const World& world, Account& account, const std::string& id) {
  const std::vector<std::string> words = Split(id, '_');
  Require(words.size() == 3 && Contains(std::array{"stock", "free", "diamond"}, words[1]), "Unknown elixir: " + id);
  // The catalogue knows each elixir by its stock id, so the middle word is replaced whichever way
  // is paid.
  const Elixir& elixir = world.content.ElixirOf(words[0] + "_stock_" + words[2]);
  Require(account.belt > kWhiteBelt, "Elixirs open with the yellow belt");

  if (words[1] == "diamond") {
    Spend(world, account, "diamond", elixir.diamonds);
  } else if (words[1] == "free") {
    Require(elixir.advertUpTo && account.belt <= *elixir.advertUpTo, "An advert does not pay for that elixir");
  } else {
    ElixirStock& stock = account.elixirs.at(elixir.id);
    Require(stock.count > 0, "You have no such elixir");
    // Only elixirs from the stock count towards the daily limit; those paid by diamonds or advert
    // leave `usedToday` alone.
    Require(stock.usedToday < elixir.dailyLimit, "You have drunk enough of that elixir today");
    --stock.count;
    ++stock.usedToday;
  }
  return elixir;
}

void MultiplyWinnings(const World& world, Account& account, const Rewards& particles, int factor) {
  for (const Reward& particle : particles) {
    // A particle that was not won gets an entry of 0 here and is refused below.
    int& won = account.doubleable[particle.id];
    Require(particle.count > 0 && particle.count <= won, "You have not just won those particles");
    won -= particle.count;
    // The factor includes the win itself: 30 particles at factor 3 add 60.
    Grant(world, account, Reward{particle.id, particle.count * (factor - 1)});
  }
  account.doubleable.clear();
}

void RetryMatch(const Account& account, const Story& story, int progress) {
  // No loss was reported, so the progress is still there and only needs to be the one that is claimed.
  Require(story.belt == account.belt && progress <= account.StateOf(story).progress, "That progress is not yours");
}

void UnlockStory(const World& world, Account& account, const Story& story) {
  const Progress progress(story, account.StateOf(story), world.now);
  Require(story.belt == account.belt && progress.IsLocked() && !progress.IsFinished(),
          "That tournament is not waiting to reopen");
  // Only the lock goes; rounds and progress stay as they were.
  account.stories.at(story.id).locked = false;
}

const Chest& UpgradeChest(const World& world, Account& account, std::string_view queue) {
  const auto chest = std::ranges::find(account.chests, account.upgradeableChest, &Chest::id);
  Require(chest != account.chests.end(), "You have not just won a chest");
  const ChestType& type = world.content.ChestOf(chest->type);
  Require(type.queue == queue && !type.upgrade.empty() && !chest->opened, "That chest cannot be upgraded");

  // `type` belongs to the catalogue and stays valid after this. Grant then has to append the new
  // chest, since the last one is returned.
  account.chests.erase(chest);
  Grant(world, account, Reward{type.upgrade});
  // Cleared after Grant, so that the new chest cannot be upgraded in turn.
  account.upgradeableChest.clear();
  return account.chests.back();
}

}  // namespace standin
