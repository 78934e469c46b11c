/*
 * Plays the first fight by polling the screen: look, tap at most once, let a few frames run, look
 * again. The lessons end when the score display can be found, and only then does a BoutPlayer take
 * over the left fighter's side until a bout is won.
 */
#include "play/lesson_player.h"

#include <stdexcept>

#include "drive/driver.h"
#include "fight/engine/fighter/fighter_controller.h"
#include "framework/entities/mono_behaviour.h"
#include "host/scene/node.h"
#include "play/bout_player.h"
#include "tutorial/fight/tutorial_controller.h"
#include "tutorial/fight/tutorial_fight_scene.h"

namespace {

constexpr const char* kNarratorBox = "Sensei/InfoBox/frame";
constexpr const char* kHand = "TutorialIndicator/handTutorial";
constexpr int kFramesPerLook = 6;
// Counted in looks, not frames: the throw comes at look 1201, after 1201 * 6 = 7206 frames run
// here.
constexpr int kPatienceLooks = 1200;

}  // namespace

void LessonPlayer::PlayFirstFight() {
  PlayLessons();
  WinBout();
}

void LessonPlayer::PlayLessons() {
  FollowUntil([this] { return LessonsAreOver(); });
}

void LessonPlayer::FollowUntil(const std::function<bool()>& done) {
  for (int look = 0; !done(); ++look) {
    if (look > kPatienceLooks) throw std::runtime_error("The lessons do not go on");
    // The narrator goes first: with his box open, a hand shown as well gets no tap on this look.
    if (NarratorSpeaks()) {
      game.Tap(kNarratorBox);
    } else if (game.Find(kHand)) {
      game.Tap(kHand);
    }
    game.Frames(kFramesPerLook);
  }
}

void LessonPlayer::WinBout() {
  const STutorialFight& scene = STutorialFight::Instance();
  BoutPlayer fighter(game, scene.playerL, scene.playerR);
  do {
    game.UntilTrue("the bout begins", BoutIsOn);
    // A lost bout ends this too, so CheckWin decides whether to wait for another.
    fighter.PlayUntil(BoutPlayer::Aim::Win, [] { return !BoutIsOn(); });
  } while (!scene.tutorialController->Controller().CheckWin());
}

bool LessonPlayer::NarratorSpeaks() const {
  const host::Node* box = game.Find(kNarratorBox);
  // A box that is found but scaled to half or less counts as closed.
  return box && box->Scale().x > 0.5f;
}

bool LessonPlayer::LessonsAreOver() const { return game.Find("TutorialFight/FightUI/ScoreL"); }

bool LessonPlayer::BoutIsOn() {
  const STutorialFight& scene = STutorialFight::Instance();
  const TutorialController& controller = scene.tutorialController->Controller();
  return controller.EnableForwardInput && controller.EnableBackwardInput && !scene.playerL->Properties().EndFightInput;
}
