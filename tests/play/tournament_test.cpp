/*
 * Takes a scenario through a tournament by taps, from its card to the end screen, after seeding
 * medals and wins on the test server. The grants are posted under the account's id, so they need a
 * signed-up account, and the launch then loads what they changed. A fight starts with a tap on a
 * card and on FIGHT, and bouts are played with the current scene's two fighters. The waits for the
 * stage and for the end buttons share one loop that taps a comic away when it finds one.
 */
#include "play/tournament_test.h"

#include "chests/model/my_chests.h"
#include "domain/domain_cache.h"
#include "fight/engine/fighter/fighter_controller.h"
#include "fight/presentation/fight_scene.h"
#include "framework/entities/camera.h"
#include "host/scene/node.h"
#include "host/ui/button.h"
#include "play/guide_follower.h"
#include "progression/model/belt_tournaments.h"
#include "shop/elixirs/elixir_offer.h"

namespace {

constexpr const char* kComic = "beforeBossComic";
constexpr const char* kHomeButton = "EndScreen/MainMenu";

}  // namespace

Ref<Tournament> TournamentTest::Find(const std::string& id) { return MDomainCache::myTournaments->find(id); }

void TournamentTest::GrantMedals(int count) {
  for (int medal = 0; medal < count; ++medal) server.Post("debug/addmedal", Json().Set("id", account.id));
}

void TournamentTest::GrantWins(const std::string& id, int count) {
  const Json belt = server.Get("player/getmy/" + account.id)["parram"]["belt"];
  const Json match = Json().Set("playerId", account.id).Set("tournamentId", id).Set("belt", belt);
  // A refused win ends the loop, but the fatal assertion returns from this function only, not from
  // the scenario.
  for (int win = 0; win < count; ++win) ASSERT_TRUE(server.Post("tournament/wonmatch", match)["parram"].IsObject());
}

void TournamentTest::StartWithMedals(const std::string& belt, int medals) {
  SignUp(belt);
  GrantMedals(medals);
  Launch();
  UntilMainMenu();
}

void TournamentTest::TapFight(const std::string& id) {
  // A white belt's tutorial chest locks FIGHT until it is opened the guide's way, and may start a lesson.
  const host::Node* const fight = game->Find("fightBtn");
  // Only a locked FIGHT with tutorial chests left needs the guide; a button disabled for another
  // reason is left as it is.
  if (fight && !fight->Require<host::Button>().IsEnabled() && !MDomainCache::myChests->noTutorialChests()) {
    GuideFollower(*game).FollowUntil("FIGHT", [&] {
      const host::Node* const button = game->Find("fightBtn");
      return MCamera::Main()->GetCameraPosition().x == 0 && button && button->Require<host::Button>().IsEnabled() &&
             !game->Find("Sensei/InfoBox");
    });
  }
  // A closure that ends meanwhile selects its own card, so the card is tapped again until the box shows its story.
  const std::string card = Find(id)->getName() + "/storyAction";
  const auto isSelected = [&] {
    const Ref<Tournament>& selected = MDomainCache::myTournaments->SELECTED_TOURNAMENT;
    return selected && selected->getId() == id;
  };
  // The first tap is made even if the tournament is already selected. After three taps FIGHT is
  // tapped whatever is selected.
  for (int tap = 0; tap < 3 && (tap == 0 || !isSelected()); ++tap) {
    game->Tap(card);
    game->Seconds(0.6f);
  }
  game->Tap("fightBtn");
}

void TournamentTest::Fight(const std::string& id) {
  TapFight(id);
  UntilOnStage();
}

void TournamentTest::UntilOnStage() {
  // The versus screen must be seen first, or its absence before loading would pass for its end.
  game->Until("LoadingScreen");
  UntilPastComic("the versus screen is gone", [&] { return !game->Find("LoadingScreen"); });
}

BoutPlayer TournamentTest::Fighter() { return {*game, SFight::Instance().playerL, SFight::Instance().playerR}; }

void TournamentTest::UntilEndButtons() {
  UntilPastComic("the end screen's buttons are in", [&] {
    const host::Node* const button = game->Find(kHomeButton);
    // The button can be in the tree at scale 0, before it has popped up.
    return button && button->Scale().x > 0;
  });
  // An offer may come after the buttons, and cover them.
  game->Seconds(1);
  game->UntilTrue("the offer is over",
                  [] { return !PElixirOffer::Exists() || !PElixirOffer::Instance().IsTimerRunning(); });
  game->Seconds(0.5f);
}

void TournamentTest::LeaveEndScreen() {
  UntilEndButtons();
  game->Tap(kHomeButton);
  UntilMainMenu();
}

void TournamentTest::FightOn() {
  UntilEndButtons();
  game->Tap("EndScreen/FightAgain");
  game->UntilGone("EndScreen");
}

void TournamentTest::UntilPastComic(std::string_view what, const std::function<bool()>& done) {
  constexpr float kGlanceSeconds = 0.1f;
  for (float waited = 0; !done(); waited += kGlanceSeconds) {
    // An exception also leaves the calling helpers, which a fatal assertion would not.
    if (waited > Driver::kPatienceSeconds) throw std::runtime_error("It never came true that " + std::string(what));
    if (game->Find(kComic)) game->Tap(kComic);
    game->Seconds(kGlanceSeconds);
  }
}
