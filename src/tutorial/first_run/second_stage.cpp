/*
 * Runs a tutorial round from the making of a TutorialInit to a built fight, with MDomainCache
 * carrying the comics and fighters between the steps. STutorialFight::SECOND_STAGE picks the path.
 * When it is set, a comic plays and its scripted event builds the fight. Otherwise the player and
 * then the opponent are fetched, and the opponent's answer builds the fight. The fight camera is
 * off from the start of the round until UseFightCamera turns it on.
 */
#include "tutorial/first_run/second_stage.h"

#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "fight/engine/bout/fight_camera.h"
#include "fight/model/ai.h"
#include "framework/entities/camera.h"
#include "items/model/characters.h"
#include "net/call_kit.h"
#include "net/socket/socket_api.h"
#include "progression/model/comic.h"
#include "progression/views/comic_view.h"
#include "tutorial/fight/tutorial_fight_scene.h"

namespace {

/// The lessons keep the usual view; the bout widens it as it counts down.
void UseFightCamera() {
  MCamera::Main()->ToPerspectiveFULL().SetViewAngle(MCamera::VIEW_ANGLE);
  // Ends the pause that iStartTutorial began. It is reached at once when there is no comic, and
  // otherwise from the comic's event.
  FightCamera::ENABLED = true;
}

}  // namespace

TutorialInit::TutorialInit(bool /*initAll*/) { InitScene(); }

void TutorialInit::InitScene() {
  // First, as the routine looks for its comic before it ever waits.
  MDomainCache::myComics = New<Comics>()->Init();
  MCoroutine::Instance().Init(iStartTutorial());
}

Routine TutorialInit::iStartTutorial() {
  // The round starts with a flat camera, no swipe and normal speed, whatever was in force before.
  FightCamera::ENABLED = false;
  MCamera::Main()->ToOrthographicFULL().DisableSwipe(/*toZero=*/false);
  host::time::SetScale(1);
  STutorialLoadingScreen& screen = STutorialLoadingScreen::Instance();
  screen.SetupRoot().Initialize();
  // Without a comic the screen has nothing to show, so it goes at once and the camera turns to the
  // fight without waiting for the fighters. With one, the flat view stays until
  // EVENT_SHOW_TUTORIAL_FIGHT changes it.
  if (!STutorialFight::SECOND_STAGE) {
    screen.Destroy();
    UseFightCamera();
  }
  // The only wait in this routine: all the steps above run in one go.
  co_await NextFrame();
}

STutorialLoadingScreen& STutorialLoadingScreen::SetupRoot() {
  root = MFactory::NULL_EMPTY(nullptr)->SetName(name);
  return *this;
}

// Compose is a plain function and cannot wait for the calls, so a routine does it.
void STutorialLoadingScreen::Compose() { MCoroutine::Instance().Init(iStartTutorialLoadingScreen()); }

Routine STutorialLoadingScreen::iStartTutorialLoadingScreen() {
  // The comic's path fetches nothing: PlayComic sets the comic going and the routine ends, leaving
  // the fight to the comic's event.
  if (STutorialFight::SECOND_STAGE) co_return PlayComic();

  const auto player = New<SERVER_EVENT_GET_TUTORIAL_FIGHT_PLAYER>();
  // One after the other, as the opponent's answer builds the fight and the player must be in the
  // cache by then. If this call fails, the opponent is never asked for and no fight is built.
  if (!co_await player->Run()) co_return;
  const auto opponent = New<SERVER_EVENT_GET_TUTORIAL_FIGHT_AI>();
  co_await opponent->Run();
}

void STutorialLoadingScreen::PlayComic() {
  MCamera::Main()->ToOrthographicFULLComic();
  MButton::EnableEvents();
  comic = New<PComic>(MFactory::NULL_WORLD(root));
  // Reads the comics that InitScene put in the cache before it started the routine.
  comic->SetSharedData(MDomainCache::myComics->getComic(Comics::BEFORE_BRENWICK)).Render().SetName("tutorialComic");
  comic->Play().SetScriptedEvent(New<EVENT_SHOW_TUTORIAL_FIGHT>(comic));
}

void EVENT_SHOW_TUTORIAL_FIGHT::ScriptedEvent() {
  // The comic goes last, so it is still there while the fight is built and the camera changes.
  STutorialFight::Instance().SetupRoot().Initialize();
  UseFightCamera();
  if (comic) comic->Destroy();
}

// The three variants differ only in the API they ask, so a change to the handling of the answer
// belongs in all of them. An answer without a player is refused with its own message and leaves
// the cache as it was.
void SERVER_EVENT_GET_TUTORIAL_FIGHT_PLAYER::CallRest() {
  Send(ApiRest::getTutorialFightPlayer(), [this](auto& answered) {
    if (!answered.getParram()) return Refused(answered.getMessage());
    MDomainCache::tutorialPlayer = answered.getParram();
    CallDone();
  });
}

void SERVER_EVENT_GET_TUTORIAL_FIGHT_PLAYER::CallServerOld() {
  Send(ApiServerOld::getTutorialFightPlayer(), [this](auto& answered) {
    if (!answered.getParram()) return Refused(answered.getMessage());
    MDomainCache::tutorialPlayer = answered.getParram();
    CallDone();
  });
}

void SERVER_EVENT_GET_TUTORIAL_FIGHT_PLAYER::CallServer() {
  Send(ApiServer::getTutorialFightPlayer(), [this](auto& answered) {
    if (!answered.getParram()) return Refused(answered.getMessage());
    MDomainCache::tutorialPlayer = answered.getParram();
    CallDone();
  });
}

void SERVER_EVENT_GET_TUTORIAL_FIGHT_AI::CallRest() {
  Send(ApiRest::getTutorialFightAi(), [this](auto& answered) {
    if (!answered.getParram()) return Refused(answered.getMessage());
    MDomainCache::tutorialAi = answered.getParram();
    // The fight is built before the call reports that it is done, so whoever waits for the call
    // finds the scene initialized. A refused answer builds nothing.
    STutorialFight::Instance().SetupRoot().Initialize();
    CallDone();
  });
}

void SERVER_EVENT_GET_TUTORIAL_FIGHT_AI::CallServerOld() {
  Send(ApiServerOld::getTutorialFightAi(false), [this](auto& answered) {
    if (!answered.getParram()) return Refused(answered.getMessage());
    MDomainCache::tutorialAi = answered.getParram();
    STutorialFight::Instance().SetupRoot().Initialize();
    CallDone();
  });
}

void SERVER_EVENT_GET_TUTORIAL_FIGHT_AI::CallServer() {
  Send(ApiServer::getTutorialFightAi(false), [this](auto& answered) {
    if (!answered.getParram()) return Refused(answered.getMessage());
    MDomainCache::tutorialAi = answered.getParram();
    STutorialFight::Instance().SetupRoot().Initialize();
    CallDone();
  });
}

void SERVER_EVENT_GET_TUTORIAL_CHARACTERS::CallRest() {
  Send(ApiRest::getTutorialCharacters(), [this](auto& answered) {
    if (!answered.getParram()) return Refused(answered.getMessage());
    // Kept in the call itself, not in the cache: the caller must hold on to the call and read
    // GetCharacters after it succeeds.
    characters = answered.getParram();
    CallDone();
  });
}

void SERVER_EVENT_GET_TUTORIAL_CHARACTERS::CallServerOld() {
  Send(ApiServerOld::getTutorialCharacters(), [this](auto& answered) {
    if (!answered.getParram()) return Refused(answered.getMessage());
    characters = answered.getParram();
    CallDone();
  });
}

void SERVER_EVENT_GET_TUTORIAL_CHARACTERS::CallServer() {
  Send(ApiServer::getTutorialCharacters(), [this](auto& answered) {
    if (!answered.getParram()) return Refused(answered.getMessage());
    characters = answered.getParram();
    CallDone();
  });
}
