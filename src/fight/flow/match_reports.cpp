/*
 * Reports a won or lost match to the server and settles what follows on the device. The three Call
 * methods of a win differ only in the API they ask; all hand their request to Report, which sorts
 * refusals from wins and passes a win on to iResolveRewards. That routine closes the device's
 * record of the match, then either puts the rewards aside for an endless run or books them and
 * opens the win screen. A loss is booked on the device first and reported afterwards, without
 * waiting for the answer.
 */
#include "fight/flow/match_reports.h"

#include "app/scenes/main_menu.h"
#include "chests/model/my_chests.h"
#include "domain/domain_access.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "domain/player_prefs.h"
#include "fight/end_screens/endless_screens.h"
#include "fight/end_screens/spawn_pipelines.h"
#include "fight/flow/menu_return.h"
#include "framework/command_kit.h"
#include "net/call_kit.h"
#include "net/calls/retry.h"
#include "net/loaders/collection_loaders.h"
#include "net/socket/socket_api.h"
#include "progression/model/tournament.h"

namespace {

/// A win's rewards, sorted by where the win screen shows them.
struct Winnings {
  RewardList particles;
  // Medals, belt and chest hold one reward each, null when the win has none; a later one of the
  // same kind replaces the earlier here, though both have been booked.
  Ref<Reward> medals;
  Ref<Reward> belt;
  Ref<Reward> chest;

  // The chest goes first: particles a and b with chest c give c, a, b. It works on a copy, since
  // the win screen gets the bare particles as well.
  RewardList ChestAndParticles() const {
    RewardList rewards = particles;
    if (chest) rewards.insert(rewards.begin(), chest);
    return rewards;
  }
};

/// A win that pays nothing leaves its rewards out. A refusal has something else in their place, and an answer without
/// even a name confirms nothing.
bool IsRefusal(MRequest<ItemCollection<Reward>>& answered) {
  // From here on there are no readable rewards. A named answer whose "parram" is absent or null is
  // a win without pay and returns false; one whose "parram" holds something that did not become
  // rewards is a refusal.
  if (answered.getParram()) return false;
  if (!answered.getResponse() || answered.getResponse()->getName().empty()) return true;
  return !Json::Parse(answered.getJson()).MemberInAnyCase("parram").IsNull();
}

// Gives an empty list for a missing answer, and drops null entries because the callers use each
// reward unchecked.
RewardList ListOfRewards(const Ref<ItemCollection<Reward>>& answer) {
  if (!answer || answer->isNull()) return {};
  RewardList rewards = answer->getCollection();
  std::erase_if(rewards, [](const Ref<Reward>& reward) { return !reward; });
  return rewards;
}

/// The server has chosen a random chest's type by now. Nothing when its slot does not tell which.
Ref<Reward> Identified(const Ref<Reward>& chest) {
  // Needs the chest's slot set and the chests fetched anew beforehand, as the type is read from
  // the chest stored in that slot.
  if (!chest->isRandomChest()) return chest;
  const Ref<Chest> stored = MDomainCache::myChests->findChest(chest->getSlotId());
  if (!stored) return nullptr;
  chest->setType(stored->getType());
  return chest;
}

// Taking the call by Ref keeps it alive for as long as this routine waits on it.
Routine iUntilFinished(Ref<SERVER_EVENT_WIN_MATCH> call) {
  co_await WaitUntil([&] { return call->CallFinished(); });
}

}  // namespace

SERVER_EVENT_WIN_MATCH::SERVER_EVENT_WIN_MATCH(Ref<PFightUI> fightUI, Ref<Tournament> tournament, Ref<PPlayer> playerL,
                                               Ref<PPlayer> playerR, bool endless)
    : fightUI(std::move(fightUI)),
      tournament(std::move(tournament)),
      playerL(std::move(playerL)),
      playerR(std::move(playerR)),
      endless(endless) {}

void SERVER_EVENT_WIN_MATCH::CallRest() { Report(ApiRest::wonMatch(tournament->getId(), tournament->getBelt())); }

void SERVER_EVENT_WIN_MATCH::CallServerOld() {
  Report(ApiServerOld::wonMatch(tournament->getId(), tournament->getBelt()));
}

void SERVER_EVENT_WIN_MATCH::CallServer() { Report(ApiServer::wonMatch(tournament->getId(), tournament->getBelt())); }

void SERVER_EVENT_WIN_MATCH::Report(const Ref<MRequest<ItemCollection<Reward>>>& request) {
  // Started before the request goes out, so that a routine no longer running when the answer comes
  // means that it was stopped, not that the call had finished.
  const Routine pending = MCoroutine::Instance().iStart(iUntilFinished(*this));
  Send(request, [this, pending](auto& answered) {
    // A reload has ended the fight meanwhile. Only another one can tell whether its state holds this win already.
    if (!pending.IsRunning()) return Refused("");
    // A newcomer has no menus to fall back on, and is refused when an earlier report got through unanswered.
    if (IsRefusal(answered) && SMainMenu::IsBuilt()) return Refused(answered.getMessage());
    MCoroutine::Instance().Init(iResolveRewards(answered.getParram()));
  });
}

Routine SERVER_EVENT_WIN_MATCH::iResolveRewards(Ref<ItemCollection<Reward>> answer) {
  MPlayerPrefs::Instance().SetGameEnded(tournament->getId(), tournament->getBelt());
  const RewardList rewards = ListOfRewards(answer);
  // Must return before the win screen below, because an endless run may pass no display and no
  // fighters. The rewards are not added to the player's balances here.
  if (endless) {
    if (tournament->isSurvival()) PLSSurvival::addRewards(rewards);
    if (tournament->isGoldenEndless()) PLSGolden::addRewards(rewards);
    co_return CallDone();
  }

  Winnings won;
  for (const Ref<Reward>& reward : rewards) {
    MDomainAccess::Instance().addRewards({reward});
    if (reward->isParticle()) {
      won.particles.push_back(reward);
    } else if (reward->isMedal()) {
      won.medals = reward;
    } else if (reward->isBelt()) {
      won.belt = reward;
    } else if (reward->isChest()) {
      // The slot comes first, then the fetch, then the lookup: Identified finds the chest by this
      // slot in the freshly loaded chests.
      reward->setSlotId(MyChests::getSlot(reward->getType()));
      co_await iRepeatUntilAnswered<SERVER_EVENT_GET_MY_CHESTS>();
      won.chest = Identified(reward);
    }
  }
  CallDone();

  // Stays without a value unless the tournament has main rewards, which differs from an empty
  // list, a main win that paid nothing. The chest reaches the win screen only through this list.
  std::optional<RewardList> mainRewards;
  if (tournament->isMainRewards()) mainRewards = won.ChestAndParticles();
  if (won.medals) MDomainAccess::Instance().SetShouldSortRanks();
  // The end screen is due now, so a reload must no longer abort the fight.
  FightRescue::Disarm();
  New<PIPELINE_SPAWN_WIN_SCREEN>(fightUI, tournament, won.belt, won.medals, won.particles, mainRewards, playerL,
                                 playerR)
      ->Execute();
}

SERVER_EVENT_LOSE::SERVER_EVENT_LOSE(const Ref<Tournament>& tournament, bool outcome)
    : SERVER_EVENT_LOSE(tournament->getId(), tournament->getBelt(), outcome) {}

// Takes plain id and belt, so a loss can be reported from the device's record alone, without a
// tournament at hand.
SERVER_EVENT_LOSE::SERVER_EVENT_LOSE(std::string id, std::string belt, bool outcome)
    : AMServerCallBoolEvent(outcome), id(std::move(id)), belt(std::move(belt)) {}

void SERVER_EVENT_LOSE::CallRest() { Confirm(ApiRest::loseMatch(id, belt)); }
void SERVER_EVENT_LOSE::CallServerOld() { Confirm(ApiServerOld::loseMatch(id, belt)); }

void SERVER_EVENT_LOSE::CallServer() { Confirm(ApiServer::loseMatch(id, belt)); }

void SERVER_EVENT_LOSE::onSuccess(MRequest<bool>& request) {
  AMServerCallBoolEvent::onSuccess(request);
  MPlayerPrefs::Instance().SetGameEnded(id, belt);
}

// After a reload the given tournament may be an outdated object, so the loss is booked on the
// cache's copy. The report needs only id and belt, for which the given one will do.
void RecordLoss(const Ref<Tournament>& tournament) {
  CurrentCopyOf(tournament)->loseMatch();
  MDomainCache::player->increaseLosses();
  New<SERVER_EVENT_LOSE>(tournament, /*outcome=*/true)->Execute();
}
