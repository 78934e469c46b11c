/*
 * Builds the pieces of a bout and connects them to each other. `Bind` comes first, because the
 * later steps read the player, the opponent and the tournament from the fields it fills. The
 * fighters are made before the edges and the camera that take them, the camera before the HUD, and
 * the fighters' effects last. Music is started and stopped by the name that the bound tournament
 * gives.
 */
#include "fight/presentation/fight_parts.h"

#include "domain/player/player.h"
#include "fight/engine/ai/ai_adapter.h"
#include "fight/engine/bout/fight_camera.h"
#include "fight/engine/fighter/fighter_controller.h"
#include "fight/engine/fighter/player_vfx.h"
#include "fight/model/ai.h"
#include "fight/presentation/fight_vfx.h"
#include "fight/presentation/hud/fight_ui.h"
#include "fight/presentation/stage/edge.h"
#include "fight/presentation/stage/fight_map.h"
#include "framework/audio/audio_player.h"
#include "framework/entities/mono_behaviour.h"
#include "framework/view_kit.h"
#include "progression/model/tournament.h"

namespace {

// The name is taken by value because the coroutine outlives its caller; a reference could dangle
// during the wait.
Routine iStopMusic(std::string music) {
  co_await WaitSeconds(0.8f);
  MAudioPlayer::Stop(music);
}

Ref<PPlayerVFX> CreateFighterEffects() {
  return New<PPlayerVFX>(MFactory::NULL_WORLD(nullptr)->OverrideSorting(1))->Render();
}

}  // namespace

void FightParts::Bind(Ref<Player> newPlayer, Ref<Ai> newAi, Ref<Tournament> newTournament) {
  player = std::move(newPlayer);
  ai = std::move(newAi);
  tournament = std::move(newTournament);
}

void FightParts::ComposeMap(const Ref<MEntity>& stage) {
  fightMap = New<PFightMap>(stage)->SetSharedData(tournament).Render();
}

// The effects need the camera and both fighters, so this order must stay.
void FightParts::ComposeBout(const Ref<MEntity>& stage) {
  ComposeFightersAndHud(stage);
  ComposeFighterEffects();
}

void FightParts::ComposeFightersAndHud(const Ref<MEntity>& stage) {
  ComposeFighters(stage);
  // Each edge gets the fighter of its own side first and the other one second.
  edgeL = PEdge::Create(stage, StageSide::Left, playerL, playerR);
  edgeR = PEdge::Create(stage, StageSide::Right, playerR, playerL);
  fightVFX = New<PFightVFX>(stage)->Render();
  fightVFX->PreloadFor(*tournament);
  fightCamera = New<MMonoBehaviour<FightCamera>>("FightCamera", stage);
  fightCamera->Controller().Initialze(playerL, playerR);
  warningL = PEdge::CreateWarning(stage, StageSide::Left);
  warningR = PEdge::CreateWarning(stage, StageSide::Right);
  ComposeHud(stage);
}

void FightParts::ComposeFighters(const Ref<MEntity>& stage) {
  playerL = New<PPlayer>(stage)->SetSharedData(player, tournament).Render();
  playerR = New<PPlayer>(stage)->SetSharedData(ai, tournament).Render();
  pAI = New<PAi>(nullptr)->SetSharedData(ai);
  // Each fighter needs the other one here, so both must be made before either is linked.
  playerL->InitConflictResolver(playerR).AddCollisionControllers(playerR);
  playerR->InitConflictResolver(playerL).AddCollisionControllers(playerL);
}

Ref<PFightUI> FightParts::CreateHud(const Ref<MCanvas>& canvas) { return New<PFightUI>(canvas); }

void FightParts::ComposeHud(const Ref<MEntity>& stage) {
  fightUI = CreateHud(MFactory::NULL_OVERLAY(stage));
  fightUI->SetSharedData(player, tournament).Render().SetName("FightUI");
  // The link goes both ways: the HUD learns of the camera and the fighters, then each fighter gets
  // the HUD. It has to be rendered before that.
  fightUI->InitializeCamera(fightCamera->Controller()).BindToPlayerL(playerL).BindToPlayerR(playerR);
  playerL->SetFightUI(fightUI);
  playerR->SetFightUI(fightUI);
}

void FightParts::ComposeFighterEffects() {
  vfxL = CreateFighterEffects()->BindToCamera(fightCamera->Controller());
  vfxR = CreateFighterEffects();
  playerL->EnableVfx(vfxL);
  playerR->EnableVfx(vfxR);
  fightVFX->BindParticlesToCamera(fightCamera->Controller());
}

void FightParts::PlayMusic() { MAudioPlayer::Play(tournament->getMusic(), true, 0.5f); }

// The name is read now, not after the 0.8 seconds, so binding another tournament meanwhile does
// not change which track stops.
void FightParts::DisableAudio() { MCoroutine::Instance().Init(iStopMusic(tournament->getMusic())); }
