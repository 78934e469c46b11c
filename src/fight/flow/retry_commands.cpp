/*
 * Carries out what follows a lost or abandoned bout. The player can replay it against the same
 * opponent, leave for the menus, or start over from the losing screen, which books the loss and
 * fetches an opponent before the fighters restart on the same stage. The last event books a loss
 * for a match that the device's record still holds as open. The first three work on the running
 * fight's objects, while the last has only the record and the tournament cache to go by.
 */
#include "fight/flow/retry_commands.h"

#include <fmt/format.h>

#include "app/scenes/main_menu.h"
#include "app/scenes/ui_updater.h"
#include "chests/views/chest_slots.h"
#include "domain/constants/translation_defaults.h"
#include "domain/domain_cache.h"
#include "domain/player_prefs.h"
#include "fight/commands/get_ai.h"
#include "fight/end_screens/endless_screens.h"
#include "fight/engine/bout/fight_resolver.h"
#include "fight/engine/fighter/fighter_controller.h"
#include "fight/flow/after_retry_offer.h"
#include "fight/flow/match_reports.h"
#include "fight/flow/menu_return.h"
#include "fight/model/ai.h"
#include "fight/presentation/fight_scene.h"
#include "fight/presentation/hud/fight_ui.h"
#include "fight/presentation/panels/additional_fight_ui.h"
#include "framework/widgets/popups/screen_message.h"
#include "net/loaders/collection_loaders.h"
#include "progression/model/belt_tournaments.h"
#include "progression/views/active_stories.h"

EVENT_LOSE_RETRY::EVENT_LOSE_RETRY(host::Handle<FightResolver> resolver, Ref<PPlayer> playerL, Ref<PPlayer> playerR,
                                   Ref<Tournament> tournament, Ref<PFightUI> fightUI, Ref<PAfterRetryOffer> retryOffer)
    : resolver(resolver),
      playerL(std::move(playerL)),
      playerR(std::move(playerR)),
      tournament(std::move(tournament)),
      fightUI(std::move(fightUI)),
      retryOffer(std::move(retryOffer)) {}

// Nothing is booked or fetched, so the bout goes on with the same opponent and tournament. The
// offer may be null.
void EVENT_LOSE_RETRY::ScriptedEvent() {
  if (retryOffer) retryOffer->Hide();
  resolver->RestartPlayers(/*restartFight=*/true);
}

EVENT_MAIN_MENU_AFTER_RETRY::EVENT_MAIN_MENU_AFTER_RETRY(Ref<PAfterRetryOffer> offer, Ref<Tournament> tournament)
    : offer(std::move(offer)), tournament(std::move(tournament)) {}

// Closes the device's record of the match before leaving. Unlike the replay above, it needs an
// offer that is not null.
void EVENT_MAIN_MENU_AFTER_RETRY::ScriptedEvent() {
  MPlayerPrefs::Instance().SetGameEnded(tournament->getId(), tournament->getBelt());
  offer->Hide();
  SFight::Instance().StopMusic();
  // No end screen has put it away, and its scores would show through the next versus screen.
  SFight::Instance().fightUI->Hide();
  ReturnToMenus(nullptr, MUIUpdater::UPDATE_AFTER_LOSE);
}

EVENT_LOSE_TRY_AGAIN::EVENT_LOSE_TRY_AGAIN(host::Handle<FightResolver> resolver, Ref<PPlayer> playerL,
                                           Ref<PPlayer> playerR, Ref<Tournament> tournament, Ref<PFightUI> fightUI,
                                           Ref<APAdditionalFightUI> additionalFightUI, Ref<APEndScreen> pLosingScreen)
    : resolver(resolver),
      playerL(std::move(playerL)),
      playerR(std::move(playerR)),
      tournament(std::move(tournament)),
      fightUI(std::move(fightUI)),
      additionalFightUI(std::move(additionalFightUI)),
      pLosingScreen(std::move(pLosingScreen)) {}

// The screen is locked and the rescue armed before anything is booked, since the restart waits on
// the server. A reload meanwhile returns to the menus and destroys this losing screen. The rescue
// stays armed for the new bout.
void EVENT_LOSE_TRY_AGAIN::ScriptedEvent() {
  pLosingScreen->LockActions();
  FightRescue::Arm(pLosingScreen);
  CatchUpWithReload();
  RecordLoss(tournament);
  playerL->ResetPerfectBlocks();
  playerL->ResetHitsWith();
  // Both fighters start from nothing, so a match lost by one round to two begins again at nil to
  // nil.
  for (const Ref<PPlayer>& fighter : {playerL, playerR}) {
    fighter->Reveal().Score = 0;
    fighter->Reveal().RoundWins = 0;
  }
  if (additionalFightUI) additionalFightUI->Reset();
  MCoroutine::Instance().Init(iRestart());
}

// A reload replaces the cached tournaments, so the same id can belong to another object. The
// resolver and the panel must then move to it as well, or they would go on with the outdated one.
// Without a reload, or when the cache no longer has the id, the copy is the tournament itself and
// nothing changes.
void EVENT_LOSE_TRY_AGAIN::CatchUpWithReload() {
  const Ref<Tournament> current = CurrentCopyOf(tournament);
  if (current == tournament) return;
  tournament = current;
  resolver->SetTournament(tournament);
  if (additionalFightUI) additionalFightUI->SetSharedData(tournament);
}

// The losing screen stays up until the opponent has arrived, because a failed call still has to
// hand it to AbortFight.
Routine EVENT_LOSE_TRY_AGAIN::iRestart() {
  if (const auto run = pLosingScreen.As<APLSEndless>(); run && run->WonAChest()) {
    const auto chests = New<SERVER_EVENT_GET_MY_CHESTS>();
    if (!co_await chests->Run()) co_return AbortFight(pLosingScreen);
    // The way back after a loss leaves the chest row as it is, so the chest won on the way shows now.
    if (SMainMenu::IsBuilt()) SMainMenu::Instance().ActiveChests->SetSharedData(MDomainCache::myChests).Update();
  }
  const auto opponent = New<SERVER_EVENT_GET_AI>(tournament);
  if (!co_await opponent->Run()) co_return AbortFight(pLosingScreen);
  // Reads the opponent that the call above has put in the cache, and has to come before the
  // fighters restart.
  playerR->SetSharedData(MDomainCache::currentAi, tournament).Update();
  pLosingScreen->Destroy();
  resolver->RestartPlayers(/*restartFight=*/true);
  SFight::Instance().PlayMusic();
}

// Does nothing unless the record says that a match is to be lost and the cache knows its
// tournament.
void EVENT_HACK_EXIT::ScriptedEvent() {
  MPlayerPrefs& prefs = MPlayerPrefs::Instance();
  if (!prefs.ShouldLoseMatch()) return;
  const Ref<Tournament> tournament = MDomainCache::myTournaments->tryFind(prefs.GetMatchID());
  if (!tournament) return;

  tournament->loseMatch();
  // The call takes its own copies of id and belt, so the record can be reset right after without
  // waiting for the answer.
  New<SERVER_EVENT_LOSE>(prefs.GetMatchID(), prefs.GetMatchBelt(), /*outcome=*/true)->Execute();
  prefs.MatchResetValues();
  const std::string warning =
      fmt::format("{} \n {}", TranslationDefaults::msgTrueWarriors, TranslationDefaults::msgDontLeaveTheFight);
  New<EVENT_SHOW_MESSAGE>(warning, 0, 0)->Execute();
  // Redraws the stories' box, which would otherwise still show the tournament as it was before the
  // loss.
  SMainMenu::Instance().ActiveStories->UpdateForceBoxUpdate();
}
