// The fixture of the end screens: the real game on a stage where no bout runs, so that a test decides the outcome.
#pragma once

#include <gmock/gmock.h>

#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "fight/commands/get_ai.h"
#include "fight/end_screens/spawn_pipelines.h"
#include "fight/engine/bout/fight_resolver.h"
#include "fight/engine/fighter/fighter_controller.h"
#include "fight/flow/match_reports.h"
#include "fight/flow/menu_return.h"
#include "fight/presentation/fight_scene.h"
#include "fight/presentation/hud/fight_ui.h"
#include "fight/presentation/panels/additional_fight_ui.h"
#include "framework/entities/camera.h"
#include "framework/entities/mono_behaviour.h"
#include "play/tournament_test.h"
#include "progression/model/belt_tournaments.h"
#include "support/node_contents.h"

class EndScreenTest : public TournamentTest {
 protected:
  static SFight& Stage() { return SFight::Instance(); }

  /// Starts the game on that belt, with the fighters facing each other in one of its tournaments.
  void Enter(const std::string& belt, const std::string& id, int earlierWins = 0) {
    SignUp(belt);
    GrantMedals(id.ends_with("_final") ? kMedalsToRevealFinals : kMedalsToRevealAll);
    GrantWins(id, earlierWins);
    Launch();
    UntilMainMenu();
    tournament = Find(id);
    const auto opponent = New<SERVER_EVENT_GET_AI>(tournament);
    opponent->Execute();
    game->UntilTrue("the opponent has come", [&] { return opponent->CallFinished(); });
    HideMenus();
    Stage().SetSharedData(MDomainCache::player, MDomainCache::currentAi, tournament).SetupRoot().Initialize();
    MCamera::Main()->DisableSwipe(false).ToPerspectiveFULL();
    game->Frames(2);
  }

  /// Wins matches of an endless run on the server and in the client, without a screen.
  void WinUnseen(int matches) {
    for (int i = 0; i < matches; ++i) {
      const auto report = New<SERVER_EVENT_WIN_MATCH>(nullptr, tournament, nullptr, nullptr, /*endless=*/true);
      report->Execute();
      game->UntilTrue("the win is reported", [&] { return report->CallFinished(); });
      tournament->wonMatch();
      MDomainCache::player->increaseWins();
    }
  }

  /// These run until the screen has just come up, which is the time 0 of `At`.
  void Win(int scoreL = 8, int scoreR = 3) {
    SetScores(scoreL, scoreR);
    New<SERVER_EVENT_WIN_MATCH>(Stage().fightUI, tournament, Stage().playerL, Stage().playerR, false)->Execute();
    UntilScreen();
  }

  void Lose(int scoreL = 2, int scoreR = 6) {
    SetScores(scoreL, scoreR);
    New<PIPELINE_SPAWN_LOSE_SCREEN>(Stage().fightUI, Stage().additionFightUI, tournament, Stage().playerL,
                                    Stage().playerR, Stage().fightResolver->Controller())
        ->Execute();
    UntilScreen();
  }

  void UntilScreen() {
    game->Until("EndScreen");
    frames = 0;
  }

  /// Runs on until the screen is that many seconds old.
  void At(float seconds) {
    const int due = int(std::lround(seconds * 60));
    game->Frames(due - std::exchange(frames, due));
  }

  std::string SpriteOf(std::string_view path) { return SpriteOn(game->Get(path)); }
  Color ColorOf(std::string_view path) { return game->Get(path).Require<host::Label>().GetColor(); }
  bool HasButtons() { return game->Get("EndScreen/MainMenu").Scale().x > 0; }
  int WinsOnServer() { return server.Get("player/getmy/" + account.id)["parram"]["wins"].AsInt(); }

  Ref<Tournament> tournament;

 private:
  static constexpr int kMedalsToRevealAll = 80;
  static constexpr int kMedalsToRevealFinals = 2000;

  static void SetScores(int scoreL, int scoreR) {
    Stage().playerL->Reveal().Score = scoreL;
    Stage().playerR->Reveal().Score = scoreR;
  }

  int frames = 0;
};
