/*
 * Builds the first fight in hidden form and later hands its parts to the two controllers that run
 * the lessons. The root comes first, as the map and the bout hang from it; the background follows,
 * and Compose adds fighters, HUD, narrator and hint. The controllers are created there but get
 * their parts only in InitControllers, by which time the real player can have replaced the
 * placeholder. Cleanup takes the controllers and the camera down again.
 */
#include "tutorial/fight/tutorial_fight_scene.h"

#include "domain/constants/constants_fight.h"
#include "domain/player/player.h"
#include "fight/engine/bout/fight_camera.h"
#include "fight/engine/fighter/fighter_controller.h"
#include "fight/model/ai.h"
#include "fight/presentation/hud/fight_ui.h"
#include "fight/presentation/stage/fight_map.h"
#include "framework/audio/audio_player.h"
#include "framework/entities/camera.h"
#include "framework/entities/mono_behaviour.h"
#include "framework/entities/physics_bodies.h"
#include "framework/view_kit.h"
#include "framework/widgets/narrator/info_box.h"
#include "framework/widgets/narrator/sensei.h"
#include "progression/model/tournament.h"
#include "tutorial/fight/tutorial_controller.h"
#include "tutorial/fight/tutorial_indicator.h"
#include "tutorial/fight/tutorial_resolver.h"
#include "tutorial/first_run/second_stage.h"

namespace {

/// The narrator floats this far above the fighters, whose heads would otherwise cover his words.
constexpr float kNarratorLift = 355;
/// Over the opponent's head, in the units of his skeleton.
constexpr Vec2 kSpeechPlace{13, 41.5f};
/// In front of the stage's foreground.
constexpr int kSpeechOrder = 5;

}  // namespace

STutorialFight& STutorialFight::SetUpRooParent(const Ref<MEntity>& parent) {
  root = MFactory::NULL_EMPTY(parent)->SetName(name);
  return *this;
}

STutorialFight& STutorialFight::SetSharedData(Ref<Player> newPlayer, Ref<Ai> newAi, Ref<Tournament> newTournament) {
  Bind(std::move(newPlayer), std::move(newAi), std::move(newTournament));
  return *this;
}

STutorialFight& STutorialFight::InitBackground() {
  ComposeMap(root);
  // Readies the map for the fade that TutorialController::FadeInForeground starts later.
  fightMap->PrepareForTutorialFade();
  return *this;
}

void STutorialFight::Compose() {
  ComposeBout(root);
  // Must follow ComposeBout, so that this place replaces the regular one.
  playerR->UpdatePosition(CONSTANTS_FIGHT::START_POSITION_R_X_TUTORIAL, CONSTANTS_FIGHT::START_POSITION_Y);
  fightUI->HideAllElements();
  ComposeTeachingAids();
  playerL->UnbindUINextAbility().HidePlayer();
  playerR->UnbindUINextAbility().HidePlayer();
  tutorialController = New<MMonoBehaviour<TutorialController>>("TutorialController", root);
  tutorialResolver = New<MMonoBehaviour<TutorialResolver>>("TutorialResolver", root);
  PlayMusic();
}

void STutorialFight::ComposeTeachingAids() {
  sensei = New<PSenseiNew>(MFactory::NULL_WORLD(root))->Render().SetName("Sensei").SetPosition(0, kNarratorLift);
  // His box is drawn over him, so he sits a little lower than in the menus.
  sensei->SetLayer(kSpeechOrder).SetSenseiPosition(128, -102).Hide();

  // Sorted at 6, one above the value that the speech boxes use.
  indicatorAnim = New<PTutorialIndicator>(MFactory::NULL_WORLD(fightUI->Root())->OverrideSorting(6));
  indicatorAnim->Render().SetName("TutorialIndicator").Hide();

  // The opponent's body is mirrored, so his words are mirrored back.
  playerRInfoBox = New<PInfoBoxNew>(MFactory::NULL_WORLD(playerR->BodyBox())->OverrideSorting(kSpeechOrder));
  // The box hangs from the opponent's body, so it moves along with him, and its place and scale
  // are measured in the body's units.
  playerRInfoBox->Render().SetName("InfoBox").SetPosition(kSpeechPlace).SetScale(0.065f).FlipX();
  // Leaves the box closed, ready for ShowPlayerRBox to play the clip forwards.
  playerRInfoBox->ReverseAnimation("infoBoxAppear");
}

STutorialFight& STutorialFight::RefreshPlayer(const Ref<Player>& created) {
  playerL->SetSharedData(created, tournament).Update();
  fightUI->SetSharedData(created, tournament).UpdateAbilityQue();
  return *this;
}

STutorialFight& STutorialFight::InitControllers() {
  // The last two arguments are the player and opponent bound in SetSharedData. SetVelocities
  // writes to them as well as to the cached ones.
  tutorialController->Controller().Initialize(playerL, playerR, pAI, edgeL, edgeR, indicatorAnim, fightVFX, fightUI,
                                              fightMap, sensei, tournament, playerRInfoBox, player, ai);
  // Comes second, because the resolver is given a tutorialController that should already have its
  // parts.
  tutorialResolver->Controller().Initialize(tutorialController, tournament, playerL, playerR, fightUI, fightVFX);
  return *this;
}

void STutorialFight::DisableAudio(const Ref<Tournament>& played) { MAudioPlayer::Stop(played->getMusic()); }

Routine STutorialFight::iDisableAudio() {
  co_await WaitSeconds(0.8f);
  // The tournament is read only after the wait, so the scene has to live until then.
  DisableAudio(tournament);
}

void STutorialFight::Cleanup() {
  // Its OnDestroy takes the AI controller along.
  tutorialController->Destroy();
  tutorialResolver->Destroy();
  fightCamera->Destroy();
  // The main camera outlives the scene, so its mode is set here explicitly.
  MCamera::Main()->DisableSwipe(false).ToOrthographicFULLComic();
  if (SECOND_STAGE || NOOB_PLAYER) TutorialInit(/*initAll=*/true);
}
