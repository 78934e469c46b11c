#include "fight/flow/load_commands.h"

#include "app/analytics/analytics_events.h"
#include "domain/constants/constants.h"
#include "domain/constants/constants_fight.h"
#include "domain/constants/constants_sounds.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "domain/player_prefs.h"
#include "fight/commands/get_ai.h"
#include "fight/end_screens/end_screen.h"
#include "fight/engine/bout/fight_camera.h"
#include "fight/engine/bout/fight_resolver.h"
#include "fight/engine/fighter/fighter_controller.h"
#include "fight/engine/fighter/player_vfx.h"
#include "fight/flow/boss_comic.h"
#include "fight/flow/match_reports.h"
#include "fight/flow/menu_return.h"
#include "fight/flow/versus_screen.h"
#include "fight/model/ai.h"
#include "fight/presentation/challenges/hit_with_popup.h"
#include "fight/presentation/fight_scene.h"
#include "fight/presentation/fight_vfx.h"
#include "fight/presentation/hud/fight_ui.h"
#include "fight/presentation/stage/stage_layers.h"
#include "framework/audio/audio_player.h"
#include "framework/effects/spine_customization.h"
#include "framework/entities/asset_caches.h"
#include "framework/entities/camera.h"
#include "host/input/input.h"
#include "host/skeleton/skeleton_data.h"
#include "items/model/character.h"
#include "items/model/skin.h"
#include "progression/commands/comic_commands.h"
#include "progression/model/comic.h"
#include "progression/model/tournament_challenge.h"
#include "progression/views/comic_view.h"
#include "progression/views/tournament_scroll.h"

namespace {

/// The seconds that the versus screen's halves take to close, and to part again.
constexpr float kCloseSeconds = 0.3f;
constexpr float kPartSeconds = 0.5f;

Routine iIntroduceFighters() {
  SLoadingScreen::Instance().AnimateShowPlayers();
  co_await WaitSeconds(3);
  SLoadingScreen::Instance().AnimateHidePlayers();
  co_await WaitSeconds(0.5f);
}

void TurnCameraToStage() {
  MCamera::Main()->ToPerspectiveFULL();
  FightCamera::ENABLED = true;
}

void OpenMatchRecord(const Tournament& tournament) {
  MPlayerPrefs::Instance().SetGameStarted(tournament.getId(), tournament.getBelt());
}

void TrackStart(const Tournament& tournament) {
  MAnalyticsEvents::Instance().A_TournamentStarted(tournament.getId(), tournament.getFinishedCount(),
                                                   tournament.getProgress());
}

/// The stage shows as soon as the fight scene is prepared, behind the versus screen, and its layers are the largest
/// pictures of a bout: they are taken in over the frames of the screen's closing and the opponent's coming.
void PreloadStage(const Tournament& tournament) {
  using namespace stage_layers;
  for (const char* layer : {kThirdPlan, kSecondPlan, kFirstPlan, kForeground}) {
    MSpriteCache::GetPreloaded(tournament.getMap() + layer, /*queForUnload=*/true);
  }
}

/// The fighters' body parts are decoded behind the versus screen too, as soon as both fighters are known.
void PreloadFighters(const Ai& opponent) {
  const Ref<host::SkeletonData> skeleton = MSpineCache::Get("character/newHeavy");
  for (const Ref<Character>& character : {MDomainCache::player->getCharacter(), opponent.getCharacter()}) {
    MSpineCustomization::Preload(
        *skeleton,
        {character->getEquipName(), character->getKimono()->getEquipName(), character->getGloves()->getEquipName(),
         character->getFeet()->getEquipName(), character->getEquipedBelt()->getEquipName()});
  }
}

Ref<Comic> ComicBefore(const Tournament& tournament) {
  // The green belt has a comic for its second boss too.
  const bool hasComic = tournament.isFirstBoss() || (tournament.isBoss() && tournament.getBelt() == "green");
  if (!hasComic) return nullptr;
  return MDomainCache::myComics->getComicBeforeByBelt(tournament.getBelt(), tournament.isFirstBoss());
}

}  // namespace

Ref<PChallengeHitWithPopup> PIPELINE_LOAD_FIGHT::hitWithPopup;

PIPELINE_LOAD_FIGHT::PIPELINE_LOAD_FIGHT(Ref<PTournamentScroll> tournamentBox, Ref<Tournament> tournament)
    : tournamentBox(std::move(tournamentBox)), tournament(std::move(tournament)) {}

Routine PIPELINE_LOAD_FIGHT::iPipeline() {
  if (WarnOfMissingMoves()) co_return;

  tournamentBox->LockFight();
  const ScopeExit unlock([box = tournamentBox] {
    if (box) box->UnlockFight();
  });
  MCamera::Main()->DisableSwipe(/*toZero=*/false);
  host::input::SetMultiTouch(true);
  FightRescue::Arm();
  const auto opponent = New<SERVER_EVENT_GET_AI>(tournament);
  opponent->Execute();
  SLoadingScreen& versus = SLoadingScreen::Instance();
  versus.SetSharedData(tournament).RefreshPlayerL().Show();
  versus.AnimateShowBackground();
  SetUnseenMenusAside();
  PreloadStage(*tournament);
  MAudioPlayer::DecodeAhead({CONSTANTS_SOUNDS::LOADFIGHT});
  // The fight scene makes its effects as it is prepared, behind this screen.
  PFightVFX::ReadEffectsAhead();
  PPlayerVFX::ReadEffectsAhead();
  co_await WaitSeconds(kCloseSeconds);
  versus.HideBehind();
  // Closed, the screen hides the menus, so their pictures are let go of before most of the stage is taken in rather
  // than after, and the two are not held at once.
  HideMenus();
  SetMenusAside();

  MAudioPlayer::Play(CONSTANTS_SOUNDS::LOADFIGHT);
  if (!co_await opponent->Finished()) co_return AbortFight(nullptr);
  versus.RefreshPlayerR();
  PreloadFighters(*MDomainCache::currentAi);
  // The fighters' trails are made with the fight scene, below.
  PPlayer::ReadTrailsAhead(*MDomainCache::player);
  PPlayer::ReadTrailsAhead(*MDomainCache::currentAi);
  MAudioPlayer::Stop(CONSTANTS_SOUNDS::MAIN_MENU);
  co_await WaitSeconds(0.5f);

  MAudioPlayer::Play(CONSTANTS_SOUNDS::DASHFORWARD2, /*delay=*/0.4f, /*loop=*/false, 1);
  PrepareFightScene();
  SFight::Instance().fightUI->PreloadPictures();
  co_await WaitSeconds(0.1f);
  co_await iIntroduceFighters();
  co_await iComicBeforeBoss();

  MButton::DisableEvents();
  TurnCameraToStage();
  versus.AnimateHideBackground();
  co_await WaitSeconds(kPartSeconds);

  SFight::Instance().InitControllers();
  versus.Hide();
  SetVersusAside();
  // Only once the stage is in, so that the two are not taken in at once; the bout gives it time enough.
  MCoroutine::Instance().Init(APEndScreen::iPreloadArtInTurn(tournament));
  TrackStart(*tournament);
}

bool PIPELINE_LOAD_FIGHT::WarnOfMissingMoves() {
  if (!tournament->isChallenge()) return false;
  std::vector<std::string> missing = tournament.To<TournamentChallenge>()->getHithWithIds();
  std::erase_if(missing, [](const std::string& id) { return MDomainCache::player->hasActiveAbility(id); });
  if (missing.empty()) return false;

  if (hitWithPopup) {
    hitWithPopup->SetSharedData(missing).Update().Animate().Show();
  } else {
    const Ref<MCanvas> canvas = MFactory::NULL_WORLD(nullptr)->OverrideSorting(5).AddRaycaster();
    hitWithPopup = New<PChallengeHitWithPopup>(canvas)->SetSharedData(missing).Render().Animate();
    hitWithPopup->SetName("ChallengeWarning");
  }
  return true;
}

void PIPELINE_LOAD_FIGHT::PrepareFightScene() {
  SFight& fight = SFight::Instance();
  fight.SetSharedData(MDomainCache::player, MDomainCache::currentAi, tournament);
  if (fight.IsInitialized()) {
    fight.Show();
    fight.Update();
  } else {
    fight.SetupRoot().Initialize();
  }
}

Routine PIPELINE_LOAD_FIGHT::iComicBeforeBoss() {
  const Ref<Comic> comic = ComicBefore(*tournament);
  if (!comic) co_return;
  const Ref<PComic> view = PlayBossComic(comic);
  view->SetScriptedEvent(New<EVENT_COMIC_LOAD_FIGHT>(view));
  co_await iUntilComicIsLeft(view);
}

PIPELINE_LOAD_NEXT_MATCH::PIPELINE_LOAD_NEXT_MATCH(Ref<Tournament> tournament, Ref<Ai> ai)
    : tournament(std::move(tournament)), ai(std::move(ai)) {}

Routine PIPELINE_LOAD_NEXT_MATCH::iPipeline() {
  FightRescue::Arm();
  SLoadingScreen& versus = SLoadingScreen::Instance();
  versus.SetSharedData(tournament).RefreshPlayerR().Show();
  versus.AnimateShowBackground();
  PreloadFighters(*ai);
  co_await WaitSeconds(kCloseSeconds);
  versus.HideBehind();

  MAudioPlayer::Play(CONSTANTS_SOUNDS::LOADFIGHT);
  co_await WaitSeconds(0.7f);
  SFight::Instance().SetSharedData(MDomainCache::player, ai, tournament).Update();
  // The end screen's pictures were preloaded for the first bout only; asked for again, they are not set aside.
  APEndScreen::PreloadArt(*tournament);
  SetMenusAside();
  co_await iIntroduceFighters();

  TurnCameraToStage();
  host::input::SetMultiTouch(true);
  OpenMatchRecord(*tournament);
  versus.AnimateHideBackground();
  co_await WaitSeconds(kPartSeconds);
  versus.Hide();
  SetVersusAside();
  co_await WaitSeconds(0.5f);

  SFight::Instance().InitControllers();
  TrackStart(*tournament);
}

EVENT_LOAD_FIGHT_NO_LOADING::EVENT_LOAD_FIGHT_NO_LOADING(Ref<Tournament> tournament, Ref<PPlayer> playerR,
                                                         Ref<PPlayer> playerL, host::Handle<FightResolver> resolver)
    : tournament(std::move(tournament)), playerR(std::move(playerR)), playerL(std::move(playerL)), resolver(resolver) {}

void EVENT_LOAD_FIGHT_NO_LOADING::ScriptedEvent() {
  MDomainCache::player->increaseWins();
  tournament->wonMatch();
  MCoroutine::Instance().Init(iLoadFight());
}

Routine EVENT_LOAD_FIGHT_NO_LOADING::iLoadFight() {
  co_await WaitSeconds(0.7f);
  New<SERVER_EVENT_WIN_MATCH>(nullptr, tournament, nullptr, nullptr, /*endless=*/true)->Execute();
  const auto opponent = New<SERVER_EVENT_GET_AI>(tournament);
  if (!co_await opponent->Run()) co_return AbortFight(nullptr);

  resolver->RestartPlayers(/*restartFight=*/true);
  // By then the halo has taken the beaten opponent out of sight.
  co_await WaitSeconds(CONSTANTS_FIGHT::HALO_WAIT_SIX);
  playerR->SetSharedData(MDomainCache::currentAi, tournament).Update().ShowAbility();
  playerL->ShowAbility();
  OpenMatchRecord(*tournament);
}
