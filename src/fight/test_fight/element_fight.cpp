/*
 * Loads an element tournament's bout behind the versus screen, and offers a direct start and a
 * first-time explanation for the ordinary fight scene. The pipeline asks for an opponent, composes
 * or re-binds SFightChakra under cover, then turns the camera and uncovers the stage.
 * EVENT_START_FIGHT does the same for SFight without cover, and EVENT_TOURNAMENT_EXPLANATION then
 * starts the bout. Both loaders read the player and opponent from MDomainCache, so the opponent
 * must have been fetched first.
 */
#include "fight/test_fight/element_fight.h"

#include "domain/constants/constants_sounds.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "fight/commands/get_ai.h"
#include "fight/engine/ai/ai_adapter.h"
#include "fight/engine/ai/ai_controller.h"
#include "fight/engine/bout/fight_camera.h"
#include "fight/engine/bout/fight_resolver.h"
#include "fight/engine/fighter/fighter_controller.h"
#include "fight/engine/fighter/input_controller.h"
#include "fight/engine/fighter/movement_controller.h"
#include "fight/engine/fighter/player_vfx.h"
#include "fight/flow/menu_return.h"
#include "fight/flow/versus_screen.h"
#include "fight/model/ai.h"
#include "fight/presentation/fight_scene.h"
#include "fight/presentation/hud/fight_ui.h"
#include "fight/presentation/stage/fight_map.h"
#include "framework/audio/audio_player.h"
#include "framework/command_kit.h"
#include "framework/entities/camera.h"
#include "framework/entities/mono_behaviour.h"
#include "framework/view_kit.h"
#include "host/input/input.h"
#include "progression/model/tournament.h"

namespace {

void TurnCameraToStage() {
  MCamera::Main()->ToPerspectiveFULL();
  FightCamera::ENABLED = true;
}

// The size and height vary with the length of the text: the long survival text uses 55 and -20,
// the others 60 and 0.
struct Explanation {
  std::string title;
  std::string text;
  int textSize;
  float y;
};

/// What the narrator says before the first bout of that kind; nothing once the player has heard it.
std::optional<Explanation> ExplanationFor(const Tournament& tournament, const Player& player) {
  if (tournament.isChallenge() && player.getFirstTimeChallenge()) {
    return Explanation{"FIGHT WITH FOCUS!", "Complete certain challenge and beat opponent to win match.", 60, 0};
  }
  if (tournament.isSurvival() && player.getFirstTimeSurvival()) {
    return Explanation{"FIGHT UNTIL YOU CAN'T ENDURE!",
                       "Round lasts 15 seconds or until score difference is 4. You get reward\nevery time you surpass "
                       "your highscore",
                       55, -20};
  }
  if (tournament.isBoss() && player.getFirstTimeBoss()) {
    return Explanation{"FIGHT FOR NEXT BELT!", "First who wins two rounds, wins the match", 60, 0};
  }
  return std::nullopt;
}

// It is told the tournament but not which text was shown. A new kind of explanation therefore
// needs a branch here as well, or it would be given before every bout of that kind.
void CheckOff(const Tournament& tournament, Player& player) {
  if (tournament.isChallenge()) {
    player.checkFirstTimeChallenge();
  } else if (tournament.isSurvival()) {
    player.checkFirstTimeSurvival();
  } else if (tournament.isBoss()) {
    player.checkFirstTimeBoss();
  }
}

}  // namespace

SFightChakra& SFightChakra::SetupRoot() {
  // Each call makes another root, so PrepareScene comes here only while the scene is
  // uninitialized.
  root = MFactory::NULL_EMPTY(nullptr)->SetName(name);
  return *this;
}

SFightChakra& SFightChakra::SetSharedData(Ref<Player> newPlayer, Ref<Ai> newAi, Ref<Tournament> newTournament) {
  Bind(std::move(newPlayer), std::move(newAi), std::move(newTournament));
  return *this;
}

// The map, fighters and display come first, as the later steps work on them. The five behaviours
// are only created here and are given no fighters or data.
void SFightChakra::Compose() {
  ComposeMap(root);
  ComposeFightersAndHud(root);
  fightUI->Hide();
  fightUI->EnableCamera();
  ComposeFighterEffects();
  inputController = New<MMonoBehaviour<InputController>>("InputController", root);
  playerLMovement = New<MMonoBehaviour<MovementController>>("PlayerLMovment", root);
  playerRMovement = New<MMonoBehaviour<MovementController>>("PlayerRMovment", root);
  aiController = New<MMonoBehaviour<AIController>>("AIController", root);
  fightResolver = New<MMonoBehaviour<FightResolver>>("FightResolver", root);
  PlayMusic();
}

SFightChakra& SFightChakra::Update() {
  // The same fighters serve one bout after another, so they are revealed and their challenge flag
  // is cleared before they take new data.
  for (const Ref<PPlayer>& fighter : {playerL, playerR}) fighter->Reveal().IsChallengeUI = false;
  playerL->SetSharedData(player, tournament).Update().ResetPosition();
  playerR->SetSharedData(ai, tournament).Update().ResetPosition();
  pAI->SetSharedData(ai);
  fightMap->SetSharedData(tournament).Update();
  fightUI->SetSharedData(player, tournament).UpdateAbilityQue().ResetScores().UpdateNextAbility(player, ai);
  fightUI->UpdateControls().SetTimer(fightUI->MatchTime());
  // Each fighter is paired with the other, in both directions, once both have taken the new bout's
  // data and gone back to their places.
  playerL->UpdateConflictResolver(playerR).UpdateCollisionControllers(playerR);
  playerR->UpdateConflictResolver(playerL).UpdateCollisionControllers(playerL);
  PlayMusic();
  vfxL->Update();
  return *this;
}

// The fixed waits add up to 0.3 + 0.5 + 0.1 + 3 + 0.5 + 0.5 = 4.9 seconds, to which comes whatever
// time the opponent still needs.
Routine PIPELINE_LOAD_FIGHT_EVENT_CHAKRA::iPipeline() {
  MCamera::Main()->DisableSwipe(/*toZero=*/false);
  const auto opponent = New<SERVER_EVENT_GET_AI>(tournament);
  // Started before the versus screen and awaited only further down, so the opening animation fills
  // part of the wait.
  opponent->Execute();
  SLoadingScreen& versus = SLoadingScreen::Instance();
  // Only the left side can be filled in yet; the right one waits for the opponent.
  versus.SetSharedData(tournament).RefreshPlayerL().Show();
  versus.AnimateShowBackground();
  co_await WaitSeconds(0.3f);
  versus.HideBehind();

  MAudioPlayer::Play(CONSTANTS_SOUNDS::LOADFIGHT);
  // Without an opponent there is no one to put on the stage; the failed call has said why.
  if (!co_await opponent->Finished()) co_return AbortFight(nullptr);
  versus.RefreshPlayerR();
  // The menu's music stops only past the point where loading can still be given up.
  MAudioPlayer::Stop(CONSTANTS_SOUNDS::MAIN_MENU);
  co_await WaitSeconds(0.5f);

  MAudioPlayer::Play(CONSTANTS_SOUNDS::DASHFORWARD2, /*delay=*/0.4f, /*loop=*/false, 1);
  HideMenus();
  // This reads the cached opponent, so it must follow the wait for him, and it runs while the
  // versus screen still covers the stage.
  PrepareScene();
  co_await WaitSeconds(0.1f);
  versus.AnimateShowPlayers();
  co_await WaitSeconds(3);
  versus.AnimateHidePlayers();
  co_await WaitSeconds(0.5f);

  // The camera turns before the background goes, so the change happens under cover.
  TurnCameraToStage();
  versus.AnimateHideBackground();
  co_await WaitSeconds(0.5f);
  SFightChakra::Instance().InitControllers();
  versus.Hide();
}

void PIPELINE_LOAD_FIGHT_EVENT_CHAKRA::PrepareScene() {
  SFightChakra& scene = SFightChakra::Instance();
  // The scene instance is kept between bouts. A composed one is shown and updated; a new one gets
  // its data before Initialize, so that it is there for composing.
  if (scene.IsInitialized()) {
    scene.Show();
    scene.SetSharedData(MDomainCache::player, MDomainCache::currentAi, tournament).Update();
  } else {
    scene.SetupRoot().SetSharedData(MDomainCache::player, MDomainCache::currentAi, tournament).Initialize();
  }
}

void EVENT_START_FIGHT::ScriptedEvent() {
  SFight& fight = SFight::Instance();
  fight.SetSharedData(MDomainCache::player, MDomainCache::currentAi, tournament);
  // A second root would leave the first stage standing beside it, so a composed scene is only re-bound.
  if (fight.IsInitialized()) {
    fight.Show();
    fight.Update();
  } else {
    fight.SetupRoot().Initialize();
  }
  TurnCameraToStage();
}

void EVENT_TOURNAMENT_EXPLANATION::ScriptedEvent() {
  // Execute returns before the bout has started. The routine is static and takes its arguments by
  // value, so it does not depend on this event staying alive.
  MCoroutine::Instance().Init(iExplain(tournament, resolver, fightUI));
}

Routine EVENT_TOURNAMENT_EXPLANATION::iExplain(Ref<Tournament> tournament, host::Handle<FightResolver> resolver,
                                               Ref<PFightUI> fightUI) {
  const Ref<Player> player = MDomainCache::player;
  const std::optional<Explanation> explanation = ExplanationFor(*tournament, *player);
  if (explanation) {
    // The box lies on the display, which is hidden until the countdown would show it.
    fightUI->Show(0);
    fightUI->MoveInNarator();
    co_await WaitSeconds(0.3f);
    fightUI->PrepareInfoBox(explanation->title, explanation->text, explanation->textSize, 0, explanation->y, 60, 1);
    fightUI->ShowInfoBox();
    // A press is looked for only after this wait, so a tap made while the box comes in does not
    // dismiss it.
    co_await WaitSeconds(0.6f);
    co_await WaitUntil(&host::input::AnythingWentDown);
    // Marked as heard only after the press, so a player who leaves earlier is told again next
    // time.
    CheckOff(*tournament, *player);
  }
  // Both paths meet here, so this also runs when no box was prepared, and the countdown starts
  // whether or not the narrator spoke.
  fightUI->DestroyInfoBox();
  resolver->StartFight();
}
