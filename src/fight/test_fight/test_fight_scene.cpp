/*
 * Builds the test fight's stage once and replays bouts on it. `iLoad` fetches an opponent, then
 * either composes the scene and calls `InitControllers`, or shows the existing scene and calls
 * `Update`. Both ways go through `InitAiControllers`, which completes the pair of computer
 * controllers and binds the console to them, before the resolver starts a bout. The fighters'
 * records reach the scene through the domain cache, which is why `Update` binds again before it
 * refreshes anything.
 */
#include "fight/test_fight/test_fight_scene.h"

#include "domain/constants/constants_fight.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "fight/commands/get_ai.h"
#include "fight/engine/ai/ai_adapter.h"
#include "fight/engine/ai/ai_controller.h"
#include "fight/engine/bout/fight_camera.h"
#include "fight/engine/fighter/fighter_controller.h"
#include "fight/engine/fighter/input_controller.h"
#include "fight/engine/fighter/movement_controller.h"
#include "fight/engine/fighter/player_vfx.h"
#include "fight/flow/menu_return.h"
#include "fight/model/ai.h"
#include "fight/presentation/hud/fight_ui.h"
#include "fight/presentation/stage/fight_map.h"
#include "fight/test_fight/console_views.h"
#include "fight/test_fight/fight_resolver_test.h"
#include "framework/audio/audio_player.h"
#include "framework/command_kit.h"
#include "framework/entities/camera.h"
#include "framework/entities/mono_behaviour.h"
#include "framework/view_kit.h"
#include "progression/model/belt_tournaments.h"
#include "progression/model/tournament.h"

SFightTest& SFightTest::SetupRoot() {
  root = MFactory::NULL_EMPTY(nullptr)->SetName(name);
  return *this;
}

SFightTest& SFightTest::InitBackgrounds() {
  fightMap = New<PFightMap>(root)->SetSharedData(nullptr).Render();
  return *this;
}

SFightTest& SFightTest::SetSharedData(Ref<Player> newPlayer, Ref<Ai> newAi, Ref<Tournament> newTournament) {
  Bind(std::move(newPlayer), std::move(newAi), std::move(newTournament));
  return *this;
}

Ref<PFightUI> SFightTest::CreateHud(const Ref<MCanvas>& canvas) {
  // Kept under its own type as well, because binding the console and initializing the resolver
  // need more than the `PFightUI` that is returned.
  fightTestUI = New<PFightTestUI>(canvas);
  return fightTestUI;
}

void SFightTest::Compose() {
  // `InitBackgrounds` rendered the map without a tournament; this gives it the one that has been
  // bound since.
  fightMap->SetSharedData(tournament).Update();
  ComposeFightersAndHud(root);
  fightUI->Hide();
  fightUI->EnableCamera();
  ComposeFighterEffects();
  aiL = New<PAi>(nullptr)->SetSharedData(ai);
  inputController = New<MMonoBehaviour<InputController>>("InputController", root);
  playerLMovment = New<MMonoBehaviour<MovementController>>("PlayerLMovment", root);
  playerRMovment = New<MMonoBehaviour<MovementController>>("PlayerRMovment", root);
  // Only made here. No bout starts until `InitControllers` initializes it, but it must exist by
  // then, as `BindConsole` hands it to the console.
  fightResolverTest = New<MMonoBehaviour<FightResolverTest>>("FightResolverTest", root);
  PlayMusic();
}

void SFightTest::InitAiControllers() {
  // A controller that a mode removed is made again, or a mode typed later would be reported done and change nothing.
  if (!aiControllerRight) aiControllerRight = New<MMonoBehaviour<AIController>>("AIControllerRight", root);
  if (!aiControllerLeft) aiControllerLeft = New<MMonoBehaviour<AIController>>("AIControllerLeft", root);
  pAI->SetSharedData(ai).SetAI(playerR);
  // The left fighter plays by the opponent's weights until the console gives him a difficulty.
  aiL->SetSharedData(ai).SetAI(playerL);
  // Each controller gets the adapter of the fighter it drives and, beside it, the other fighter:
  // the right one drives `playerR` through `pAI` against `playerL`.
  aiControllerRight->Controller().Initialize(pAI, playerL);
  aiControllerLeft->Controller().Initialize(aiL, playerR);
  // Repeated on every pass, since either controller may have just been replaced and the console
  // would go on holding the old one.
  BindConsole();
}

void SFightTest::BindConsole() {
  fightTestUI->BindControllers({aiControllerLeft, aiControllerRight, fightResolverTest});
}

SFightTest& SFightTest::InitControllers() {
  inputController->Controller().Initialize(playerL, playerR);
  playerLMovment->Controller().Initialize(playerL, playerR, edgeL);
  playerRMovment->Controller().Initialize(playerR, playerL, edgeR);
  // Must precede the resolver's `Initialize`, which takes both controllers and starts the first
  // bout at once.
  InitAiControllers();
  fightResolverTest->Controller().Initialize(playerL, playerR, pAI, aiL, fightVFX, fightTestUI, aiControllerRight,
                                             aiControllerLeft);
  return *this;
}

SFightTest& SFightTest::Update() {
  // Closing the console lands here: without a re-bind and a new bout the changes would go unseen and the bout stay
  // stopped. The console may also have loaded another record into the cache.
  Bind(MDomainCache::player, MDomainCache::currentAi, tournament);
  // Ends what is left of the previous bout; otherwise its routine could run on beside the one that
  // `StartFight` adds below and switch the controls off in the middle of the new bout.
  fightResolverTest->Controller().StopAllRoutines();
  // Takes the computer's play off both sides while the fighters are reset. The resolver calls
  // `ReviveSelf` on the controllers it holds after the next countdown.
  for (const auto& controller : {aiControllerLeft, aiControllerRight}) {
    if (controller) controller->Controller().DestroySelf();
  }
  playerL->SetSharedData(player, tournament).Update().ResetPosition();
  playerR->SetSharedData(ai, tournament).Update().ResetPosition();
  fightUI->SetSharedData(player, tournament).UpdateAbilityQue().ResetScores().UpdateNextAbility(player, ai);
  fightUI->UpdateControls();
  // Done after both fighters have taken their new records, as each side is set up against the
  // other.
  playerL->UpdateConflictResolver(playerR).UpdateCollisionControllers(playerR);
  playerR->UpdateConflictResolver(playerL).UpdateCollisionControllers(playerL);
  vfxL->Update();
  InitAiControllers();
  // The resolver holds its own references, so it needs the current pair before `StartFight`; the
  // settings would otherwise be applied to controllers that were replaced.
  fightResolverTest->Controller().SetAiControllers(aiControllerRight, aiControllerLeft);
  fightResolverTest->Controller().StartFight();
  return *this;
}

// Each part is tested first, because the scene may be closed before `Compose` or `InitControllers`
// has made it. The music is stopped by name, as its source belongs to the audio player and not to
// this scene.
void SFightTest::Cleanup() {
  for (const auto& behaviour : {aiControllerLeft, aiControllerRight}) {
    if (behaviour) behaviour->Destroy();
  }
  if (fightResolverTest) fightResolverTest->Destroy();
  if (fightCamera) fightCamera->Destroy();
  if (playerLMovment) playerLMovment->Destroy();
  if (playerRMovment) playerRMovment->Destroy();
  if (inputController) inputController->Destroy();
  if (tournament) MAudioPlayer::Stop(tournament->getMusic());
}

// The loading is handed to the shared coroutine runner. `iLoad` is static and so uses nothing of
// the event object, which need not outlive the waits.
void EVENT_LOAD_FIGHT_TEST::ScriptedEvent() { MCoroutine::Instance().Init(iLoad()); }

Routine EVENT_LOAD_FIGHT_TEST::iLoad() {
  MCamera::Main()->DisableSwipe(/*toZero=*/false);
  co_await WaitSeconds(CONSTANTS_FIGHT::LOAD_FIGHT_WAIT_ONE);

  const Ref<Tournament> tournament = MDomainCache::myTournaments->getFirst();
  if (!tournament) throw std::runtime_error("The belt has no tournament to take an opponent from");
  const auto opponent = New<SERVER_EVENT_GET_AI>(tournament);
  // `currentAi` is read further down, only after this call has finished successfully.
  opponent->Execute();
  // Without an opponent there is no one to fight; the failed call has said why.
  if (!co_await opponent->Finished()) co_return AbortFight(nullptr);

  HideMenus();
  SFightTest& scene = SFightTest::Instance();
  if (scene.IsInitialized()) {
    // A second opening plays on the stage that the first one built, rather than on a second one beside it.
    scene.Show();
    scene.SetSharedData(MDomainCache::player, MDomainCache::currentAi, tournament).Update();
  } else {
    scene.SetupRoot().InitBackgrounds().SetSharedData(MDomainCache::player, MDomainCache::currentAi, tournament);
    scene.Initialize();
  }
  MCamera::Main()->ToPerspectiveFULL();
  FightCamera::ENABLED = true;
  // True on the first opening only. On a later one `Update` has already started a bout, and
  // `InitControllers` would start a second one beside it.
  if (!scene.fightResolverTest->Controller().IsInitialized()) scene.InitControllers();
}
