/*
 * Carries out the choices offered once a match is over: on to the next match, or back to the menus
 * after a win or a loss. Each command keeps the result screen and the tournament it was made with
 * and does its work in `ScriptedEvent`. The menu commands hand the screen to `ReturnToMenus` along
 * with the set of UI updates that fits the outcome, except where the first tutorial fight is won
 * before a main menu exists. After a loss, `RecordLoss` runs before the screen is left.
 */
#include "fight/flow/return_commands.h"

#include "app/reconnect/reconnect.h"
#include "app/scenes/main_menu.h"
#include "app/scenes/ui_updater.h"
#include "fight/end_screens/losing_screen.h"
#include "fight/end_screens/winning_screen.h"
#include "fight/flow/load_commands.h"
#include "fight/flow/match_reports.h"
#include "fight/flow/menu_return.h"
#include "framework/command_kit.h"
#include "net/loaders/collection_loaders.h"
#include "progression/model/tournament.h"
#include "tutorial/fight/tutorial_fight_scene.h"
#include "tutorial/first_run/first_fight_commands.h"
#include "tutorial/guide/sequence.h"

EVENT_WIN_NEXT::EVENT_WIN_NEXT(Ref<PWinningScreen> winningScreen, Ref<Tournament> tournament, Ref<Ai> ai)
    : winningScreen(std::move(winningScreen)), tournament(std::move(tournament)), ai(std::move(ai)) {}

void EVENT_WIN_NEXT::ScriptedEvent() {
  winningScreen->Destroy();
  New<PIPELINE_LOAD_NEXT_MATCH>(CurrentCopyOf(tournament), ai)->Execute();
}

EVENT_WIN_MAINMENU::EVENT_WIN_MAINMENU(Ref<PWinningScreen> winningScreen, Ref<Tournament> tournament)
    : winningScreen(std::move(winningScreen)), tournament(std::move(tournament)) {}

void EVENT_WIN_MAINMENU::ScriptedEvent() {
  // Both conditions count: once the main menu is built, even a win in the first tutorial takes the
  // ordinary way back.
  if (tournament->isFirstTutorial() && !SMainMenu::IsBuilt()) {
    New<PIPELINE_AFTER_FIRST_TUTORIAL_FIGHT>(winningScreen)->Execute();
  } else {
    ReturnToMenus(winningScreen, MUIUpdater::UPDATE_AFTER_WIN);
  }
}

EVENT_WIN_MAIN_MENU_NOT_FINISH::EVENT_WIN_MAIN_MENU_NOT_FINISH(Ref<PWinningScreen> winningScreen,
                                                               Ref<Tournament> tournament)
    : winningScreen(std::move(winningScreen)), tournament(std::move(tournament)) {}

void EVENT_WIN_MAIN_MENU_NOT_FINISH::ScriptedEvent() {
  // Torn down before the return starts, and only if it was built at all.
  if (tournament->isFirstTutorial() && STutorialFight::IsBuilt()) STutorialFight::Instance().Destroy();
  ReturnToMenus(winningScreen, MUIUpdater::UPDATE_AFTER_WIN_NOT_FINISHED);
}

EVENT_LOSE_MAINMENU::EVENT_LOSE_MAINMENU(Ref<PLosingScreen> losingScreen, Ref<Tournament> tournament)
    : losingScreen(std::move(losingScreen)), tournament(std::move(tournament)) {}

void EVENT_LOSE_MAINMENU::ScriptedEvent() {
  RecordLoss(tournament);
  ReturnToMenus(losingScreen, MUIUpdater::UPDATE_AFTER_LOSE);
  PIPELINE_TUTORIAL_SEQUENCE::ResumeAfterLoss();
}

EVENT_LOSE_MAINMENU_CHEST_UPDATE::EVENT_LOSE_MAINMENU_CHEST_UPDATE(Ref<PLosingScreen> losingScreen,
                                                                   Ref<Tournament> tournament)
    : losingScreen(std::move(losingScreen)), tournament(std::move(tournament)) {}

void EVENT_LOSE_MAINMENU_CHEST_UPDATE::ScriptedEvent() {
  // The screen stays up while `iLeave` waits for the chests, so its actions are locked before the
  // coroutine starts.
  losingScreen->LockActions();
  MCoroutine::Instance().Init(iLeave());
}

Routine EVENT_LOSE_MAINMENU_CHEST_UPDATE::iLeave() {
  // Must stand before the `co_await`: if a reload stops the coroutine there, the lines after it
  // never run, and this callback records the loss and ends the fight instead. The lambda holds its
  // own reference to the command, so the tournament and the screen are still there when it is
  // called.
  const ScopeExit rescue = PReconnect::IfStoppedByReload([self = Ref(*this)] {
    RecordLoss(self->tournament);
    AbortFight(self->losingScreen);
  });
  const auto chests = New<SERVER_EVENT_GET_MY_CHESTS>();
  co_await chests->Run();
  RecordLoss(tournament);
  // The set of a win, as that one redraws the chests.
  ReturnToMenus(losingScreen, MUIUpdater::UPDATE_AFTER_WIN);
}
