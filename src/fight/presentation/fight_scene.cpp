/*
 * Builds the scene of a bout once, then points the same parts at a new player, opponent and
 * tournament for each later bout. Binding comes first, as composing and updating both work from
 * what is bound. Both paths replace the panel that goes with the kind of tournament and ask for
 * the music. `InitControllers` comes last, because it hands the behaviours the parts as they then
 * stand, the new panel among them.
 */
#include "fight/presentation/fight_scene.h"

#include <array>

#include "domain/player/player.h"
#include "fight/engine/ai/ai_adapter.h"
#include "fight/engine/ai/ai_controller.h"
#include "fight/engine/bout/fight_resolver.h"
#include "fight/engine/fighter/fighter_controller.h"
#include "fight/engine/fighter/input_controller.h"
#include "fight/engine/fighter/movement_controller.h"
#include "fight/engine/fighter/player_vfx.h"
#include "fight/model/ai.h"
#include "fight/presentation/challenges/challenge_ui.h"
#include "fight/presentation/fight_vfx.h"
#include "fight/presentation/hud/fight_ui.h"
#include "fight/presentation/panels/boss_ui.h"
#include "fight/presentation/panels/endless_ui.h"
#include "fight/presentation/stage/fight_map.h"
#include "framework/audio/audio_player.h"
#include "framework/entities/mono_behaviour.h"
#include "framework/view_kit.h"
#include "progression/model/tournament.h"

namespace {

// The order is that of the cycle, and a name's place is the index that `ChangeBackground(int)`
// takes: 0 is "bridge" and 12 is "desert_dark".
constexpr std::array kBackgrounds{"bridge",  "desert",    "dojo",   "garden",     "japan", "lake",       "mountain",
                                  "newyork", "waterfall", "serbia", "dojoclosed", "arena", "desert_dark"};

template <class Panel>
Ref<APAdditionalFightUI> CreatePanel(const Ref<MEntity>& hud, const Ref<Tournament>& tournament, const char* name) {
  return New<Panel>(MFactory::NULL_WORLD(hud))->SetSharedData(tournament).Render().SetName(name);
}

/// Empty for the kinds that have none.
Ref<APAdditionalFightUI> CreatePanelOfKind(const Ref<MEntity>& hud, const Ref<Tournament>& tournament) {
  // The first kind that matches wins, so a tournament that answered to two of them would get the
  // earlier panel.
  if (tournament->isChallenge()) return CreatePanel<PChallengeUI>(hud, tournament, "ChallengeUI");
  if (tournament->isBoss()) return CreatePanel<PBossUI>(hud, tournament, "BossUI");
  if (tournament->isEndless()) return CreatePanel<PEndlessUI>(hud, tournament, "EndlessUI");
  if (tournament->isSDTournament()) {
    return CreatePanel<PScoreDifferenceProgressUI>(hud, tournament, "ScoreDifferenceProgressUI");
  }
  return nullptr;
}

}  // namespace

SFight& SFight::SetupRoot() {
  root = MFactory::NULL_EMPTY(nullptr)->SetName(name);
  return *this;
}

SFight& SFight::SetSharedData(Ref<Player> newPlayer, Ref<Ai> newAi, Ref<Tournament> newTournament) {
  Bind(std::move(newPlayer), std::move(newAi), std::move(newTournament));
  return *this;
}

// The panel hangs under the display's root and is bound to both fighters, so it can only be made
// after `ComposeFightersAndHud`.
void SFight::Compose() {
  ComposeMap(root);
  ComposeFightersAndHud(root);
  fightUI->Hide();
  ReplaceTournamentPanel();
  fightUI->EnableCamera();
  ComposeFighterEffects();
  ComposeControllers();
  PlayMusic();
}

void SFight::ComposeControllers() {
  inputController = New<MMonoBehaviour<InputController>>("InputController", root);
  playerLMovement = New<MMonoBehaviour<MovementController>>("PlayerLMovment", root);
  playerRMovement = New<MMonoBehaviour<MovementController>>("PlayerRMovment", root);
  aiController = New<MMonoBehaviour<AIController>>("AIController", root);
  fightResolver = New<MMonoBehaviour<FightResolver>>("FightResolver", root);
}

// Runs for the first bout and again on each `Update`, so the panel of the bout before is destroyed
// first. Both fighters are then given the result even if it is empty, and the challenge flag even
// if it is false, or they would keep what the last bout left them.
void SFight::ReplaceTournamentPanel() {
  if (additionFightUI) additionFightUI->DestroyNew();
  additionFightUI = CreatePanelOfKind(fightUI->Root(), tournament);
  const Ref<APChallengePanel> challenges = additionFightUI.As<APChallengePanel>();
  if (challenges) challenges->InitChallenge(playerL, playerR);
  for (const Ref<PPlayer>& fighter : {playerL, playerR}) {
    fighter->Reveal().IsChallengeUI = bool(challenges);
    fighter->SetAdditionalUI(additionFightUI);
  }
}

// The behaviours are not touched here. `InitControllers` has to follow, since the resolver was
// last given the panel that is destroyed on the way.
SFight& SFight::Update() {
  playerL->SetSharedData(player, tournament).Update().ResetPosition();
  playerR->SetSharedData(ai, tournament).Update().ResetPosition();
  pAI->SetSharedData(ai);
  fightMap->SetSharedData(tournament).Update();
  fightUI->SetSharedData(player, tournament).UpdateAbilityQue().ResetScores().UpdateNextAbility(player, ai);
  fightUI->UpdateControls().SetTimer(fightUI->MatchTime());
  ReplaceTournamentPanel();
  playerL->UpdateConflictResolver(playerR).UpdateCollisionControllers(playerR);
  playerR->UpdateConflictResolver(playerL).UpdateCollisionControllers(playerL);
  PlayMusic();
  vfxL->Update();
  fightVFX->PreloadFor(*tournament);
  return *this;
}

// Each movement controller takes its own fighter, then the other one, then the edge of its own
// side, so the two calls mirror each other.
SFight& SFight::InitControllers(bool startBout) {
  inputController->Controller().Initialize(playerL, playerR);
  playerLMovement->Controller().Initialize(playerL, playerR, edgeL);
  playerRMovement->Controller().Initialize(playerR, playerL, edgeR);
  pAI->SetAI(playerR);
  aiController->Controller().Initialize(pAI, playerL);
  fightResolver->Controller().Initialize(playerL, playerR, pAI, fightVFX, tournament, fightUI, additionFightUI,
                                         aiController, startBout);
  return *this;
}

// The track's name comes from the bound tournament. Call this before binding another, or a
// different track of the earlier bout would play on.
void SFight::StopMusic() { MAudioPlayer::Stop(tournament->getMusic()); }

/// It may have been destroyed in the middle of a move.
void SFight::BeforeHide() {
  // Released with the caches' pictures of the fight once the menus show; shown again, the scene is updated.
  if (fightMap) fightMap->LetGoOfLayers();
  // The minimap's warning pulses on the shared runner, and would go on behind the menus.
  for (const Ref<PPlayer>& fighter : {playerL, playerR}) {
    // The references are empty until the scene is composed.
    if (!fighter) continue;
    fighter->Reveal().DangerZone = false;
    fighter->ControlMiniMap();
  }
}

void SFight::Cleanup() {
  StopMusic();
  // The time scale and the two flags are not held by this scene and would outlast it, so they are
  // put back to their resting values.
  host::time::SetScale(1);
  RevealProperties::SOMEONE_SCORED = false;
  RevealProperties::SOMEONE_OVERPOWERED = false;
  for (const Ref<PPlayerVFX>& effects : {vfxL, vfxR}) effects->DestroyNew();
}

// The wrap is checked before use: with `current` at 12 the last stage shows and `current` becomes
// 13, and the next call sets it to 0 and shows the first.
void SFight::ChangeBackground() {
  if (current == int(kBackgrounds.size())) current = 0;
  ChangeBackground(current++);
}

// Leaves the cycle where it was. An index outside the list makes `at` throw.
void SFight::ChangeBackground(int index) { fightMap->Update(kBackgrounds.at(index)); }
