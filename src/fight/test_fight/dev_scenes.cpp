/*
 * Turns a developer's request into one of three scenes. Check and Open share one parser, so a
 * request that passes Check can be turned down by Open only over the state of the menus or the
 * belt's tournaments. The test and element fights start through events of their own, while the
 * direct fight runs as a coroutine because it waits for its opponent.
 */
#include "fight/test_fight/dev_scenes.h"

#include <fmt/format.h>

#include <stdexcept>

#include "domain/domain_cache.h"
#include "fight/commands/get_ai.h"
#include "fight/engine/bout/fight_resolver.h"
#include "fight/flow/menu_return.h"
#include "fight/presentation/fight_scene.h"
#include "fight/presentation/hud/fight_ui.h"
#include "fight/test_fight/element_fight.h"
#include "fight/test_fight/test_fight_scene.h"
#include "framework/command_kit.h"
#include "framework/entities/camera.h"
#include "framework/entities/mono_behaviour.h"
#include "progression/model/belt_tournaments.h"
#include "progression/model/tournament.h"

namespace dev_scenes {
namespace {

constexpr std::string_view kTestFight = "test-fight";
constexpr std::string_view kElementFight = "element-fight";
constexpr std::string_view kDirectFight = "direct-fight";

// Both views point into the text that was parsed, so a Request must not outlive it.
struct Request {
  std::string_view scene;
  std::string_view tournamentId;
};

Request Read(std::string_view request) {
  const std::size_t colon = request.find(':');
  // "direct-fight:boss_white" splits into "direct-fight" and "boss_white"; "element-fight" has no
  // colon and gets an empty id. The test for npos is needed, since npos + 1 wraps to 0 and would
  // make the whole request the id.
  const Request read{request.substr(0, colon), colon == request.npos ? "" : request.substr(colon + 1)};
  const bool fight = read.scene == kElementFight || read.scene == kDirectFight;
  if (!fight && read.scene != kTestFight) throw std::runtime_error(fmt::format("There is no scene \"{}\"", read.scene));
  if (!fight && colon != request.npos) throw std::runtime_error(fmt::format("\"{}\" takes no tournament", read.scene));
  // "element-fight:" is refused here; the belt's first tournament is meant only when the colon is
  // left out too.
  if (colon != request.npos && read.tournamentId.empty()) throw std::runtime_error("The tournament's id is missing");
  return read;
}

Ref<Tournament> TournamentOf(std::string_view id) {
  if (!MDomainCache::myTournaments) throw std::runtime_error("The menus are not up yet");
  const Ref<Tournament> tournament =
      id.empty() ? MDomainCache::myTournaments->getFirstOrBoss() : MDomainCache::myTournaments->tryFind(id);
  if (!tournament) throw std::runtime_error(fmt::format("The belt has no tournament \"{}\"", id));
  return tournament;
}

/// The fight scene without a versus screen, and the narrator's word before its countdown.
Routine iDirectFight(Ref<Tournament> tournament) {
  const auto opponent = New<SERVER_EVENT_GET_AI>(tournament);
  opponent->Execute();
  // Stopping here leaves the menus as they were, since nothing has been hidden yet.
  if (!co_await opponent->Finished()) co_return;
  // As the usual loading does, so that taps on the stage do not slide the menus' pages under it.
  MCamera::Main()->DisableSwipe(/*toZero=*/false);
  HideMenus();
  New<EVENT_START_FIGHT>(tournament)->Execute();
  SFight& fight = SFight::Instance();
  // The scene must have been put on by the event above. The bout is held back because the
  // explanation event starts it, after the narrator.
  fight.InitControllers(/*startBout=*/false);
  New<EVENT_TOURNAMENT_EXPLANATION>(tournament, fight.fightResolver->Controller(), fight.fightUI)->Execute();
}

}  // namespace

void Check(std::string_view request) { Read(request); }

void Open(std::string_view request) {
  const Request read = Read(request);
  if (read.scene == kTestFight) {
    if (!MDomainCache::myTournaments) throw std::runtime_error("The menus are not up yet");
    New<EVENT_LOAD_FIGHT_TEST>()->Execute();
  } else if (read.scene == kElementFight) {
    New<PIPELINE_LOAD_FIGHT_EVENT_CHAKRA>(TournamentOf(read.tournamentId))->Execute();
  } else {
    // The tournament is looked up before the coroutine is made, so an unknown id throws to Open's
    // caller.
    MCoroutine::Instance().Init(iDirectFight(TournamentOf(read.tournamentId)));
  }
}

}  // namespace dev_scenes
