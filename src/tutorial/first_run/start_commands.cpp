/*
 * Leads the first run from the splash to the question for a name. EVENT_TUTORIAL_START loads a
 * known player's state or shows the terms. PIPELINE_TUTORIAL_CONTINUE builds the first fight out
 * of sight and opens the creation scene, which in turn executes PIPELINE_PLAYER_CREATION_START.
 * Whether the player exists and whether a login is stored travel along, and only both together
 * skip the newcomer's steps.
 */
#include "tutorial/first_run/start_commands.h"

#include "app/analytics/analytics_events.h"
#include "app/legal/terms_of_service.h"
#include "app/startup/splash_progress.h"
#include "app/startup/splash_screen.h"
#include "domain/player/player.h"
#include "domain/player_prefs.h"
#include "fight/model/ai.h"
#include "framework/entities/camera.h"
#include "host/core/random.h"
#include "net/loaders/bundle_loader.h"
#include "net/loaders/collection_loaders.h"
#include "progression/model/tournament_progress.h"
#include "progression/views/comic_view.h"
#include "social/identity/username_chooser.h"
#include "tutorial/fight/tutorial_fight_scene.h"
#include "tutorial/first_run/first_fight_commands.h"
#include "tutorial/first_run/player_creation_scene.h"
#include "tutorial/model/constants_tutorial.h"

namespace {

// Where the splash's counter stands while the fight is built: at 10 for the background and at 50
// for the rest of the scene.
constexpr int kStagePercent = 10;
constexpr int kFightPercent = 50;
constexpr int kHighestNameNumber = 999;
constexpr float kOpeningComicSeconds = 5;

// Turns JSON text from the tutorial's constants into a model, so the first fight's tournament and
// fighters need no call to the server.
template <class T>
Ref<T> BuiltIn(const std::string& text) {
  return FromJson<Ref<T>>(Json::Parse(text));
}

}  // namespace

void EVENT_TUTORIAL_START::ScriptedEvent() {
  MDebug::Log("tutorial started");
  MCoroutine::Instance().Init(iStartTutorial());
}

Routine EVENT_TUTORIAL_START::iStartTutorial() {
  // A stored login without a player, or a player without a login, still gets the terms.
  if (MPlayerPrefs::Instance().PlayerLogged() && playerExists) {
    const auto player = New<SERVER_EVENT_GET_MY_PLAYER>();
    // A failed call ends the routine here, so neither the clean-up nor the camera change below
    // takes place.
    if (!co_await player->Run()) co_return;
    const auto bundle = New<SERVER_EVENT_GET_ALL_PLAYER_COLLECTIONS>();
    if (!co_await bundle->Run()) co_return;
  } else {
    ShowTerms();
  }
  // Also reached as soon as the terms are shown: ShowTerms does not wait for an answer to them.
  MFactory::DisposeAfterInit();
  MCamera::Main()->ToOrthographicFULL();
}

void EVENT_TUTORIAL_START::ShowTerms() const {
  const auto terms = New<PTermsOfService>(MFactory::NULL_WORLD(Splash().Root())->AddRaycaster());
  terms->SetSharedData(playerExists).Render().SetName("TermsAndPrivacy").Animate();
  MAnalyticsEvents::Instance().A_TutorialStarted();
}

Routine PIPELINE_TUTORIAL_CONTINUE::iPipeline() {
  const auto tournament = BuiltIn<TournamentTutorial>(CONSTANTS_TUTORIAL::FISRT_TOURNAMENT);
  const auto opponent = BuiltIn<Ai>(CONSTANTS_TUTORIAL::FIRST_AI);
  const auto dummy = BuiltIn<Player>(CONSTANTS_TUTORIAL::DUMMY_PLAYER);
  // Nobody sees this loadout: the created player takes the dummy's place before the fight is shown.
  dummy->setCharacter(opponent->getCharacter()).setAbilities(opponent->getAbilities());
  // Kept in the caches from now on, off the list that is released after a fight.
  MSpineCache::Get("chest/chest");
  MSpriteCache::Get("Win_BG_End");

  STutorialFight& fight = STutorialFight::Instance();
  SplashCounter counter(0);
  co_await counter.iCountTo(kStagePercent);
  // Each heavy step starts only when the counter has reached its mark. The shared data goes in
  // before Initialize, with the dummy standing in for a player who may not be created yet.
  fight.SetupRoot().SetSharedData(dummy, opponent, tournament).InitBackground();
  co_await counter.iCountTo(kFightPercent);
  fight.Initialize();
  co_await counter.iCountTo(100);
  // The built fight stays hidden behind the comics until PIPELINE_START_TUTORIAL_FIGHT shows it.
  fight.Hide();
  co_await WaitSeconds(0.8f);
  OpenCreation();
}

void PIPELINE_TUTORIAL_CONTINUE::OpenCreation() const {
  // The fade runs as a routine of its own, so the creation scene is set up without waiting for it
  // to end.
  MCoroutine::Instance().Init(iFadeSplashAway());
  // "Ann" with a draw of 7 is proposed as "Ann7". An empty name leaves the number alone, so the
  // proposal is never empty.
  const std::string proposal = username + std::to_string(host::random::Between(1, kHighestNameNumber));
  const bool playerLogged = MPlayerPrefs::Instance().PlayerLogged();
  SPlayerCreationNew::Instance().SetupRoot().SetSharedData(playerExists, playerLogged, proposal).Initialize();
}

PIPELINE_PLAYER_CREATION_START::PIPELINE_PLAYER_CREATION_START(Ref<PComic> comic,
                                                               Ref<PUsernameChooseNew> usernameChoose,
                                                               Ref<PComicPreFight> comicPreFight, bool playerExists,
                                                               bool playerLogged, std::string username)
    : comic(std::move(comic)),
      usernameChoose(std::move(usernameChoose)),
      comicPreFight(std::move(comicPreFight)),
      playerExists(playerExists),
      playerLogged(playerLogged),
      username(std::move(username)) {}

Routine PIPELINE_PLAYER_CREATION_START::iPipeline() {
  // A known player skips name, country and starter. The same comic panel is handed on, and the
  // next pipeline fills it with the last comic, so the opening one is not played here.
  if (playerExists && playerLogged) {
    SPlayerCreationNew::Instance().PlayTransition3();
    New<PIPELINE_START_TUTORIAL_FIGHT>(comic, comicPreFight)->Execute();
    co_return;
  }

  comic->Play();
  // A fixed wait, not tied to the comic's steps: the name panel appears after 5 seconds wherever
  // the comic stands.
  co_await WaitSeconds(kOpeningComicSeconds);
  usernameChoose->Show();
  if (!username.empty()) usernameChoose->SetText(username);
  // Focus comes after the panel is shown and filled, so the player starts out with the proposal in
  // the field.
  usernameChoose->ForceFocus();
  co_await NextFrame();
}
