/*
 * Plays comics in the running game and checks the step counter against game time, taps and the end
 * of the view. Open binds a comic to a new view named "comic", the name that every tap path starts
 * from, so it has to come before a tap. The counter is read from the comic, while the view gives
 * the length of the current animation. BossEnd takes the place of the fight's end, so that a test
 * can count what is reported to it.
 */
#include <fmt/format.h>

#include "domain/domain_cache.h"
#include "fight/flow/fight_end_interface.h"
#include "play/game_test.h"
#include "progression/commands/comic_commands.h"
#include "progression/model/comic.h"
#include "progression/views/comic_view.h"
#include "support/test_commands.h"

namespace {

/// From the end of a step to the next one.
constexpr float kPause = 0.4f;

class BossEnd final : public Shared, public IMFightEnd {
 public:
  IMFightEnd& PostWinActions() override { return Count(wins); }
  IMFightEnd& PostLoseActions() override { return Count(losses); }

  int wins = 0;
  int losses = 0;

 private:
  IMFightEnd& Count(int& outcome) {
    ++outcome;
    return *this;
  }
};

class ComicsPlayed : public GameTest {
 protected:
  void SetUp() override { StartAtMainMenu(); }

  void Open(const Ref<Comic>& shown) {
    comic = shown;
    view = New<PComic>(MFactory::NULL_OVERLAY(nullptr)->OverrideSorting(15))->SetSharedData(comic).Render().Play();
    view->SetName("comic").SetScriptedEvent(New<EVENT_COMIC_LOAD_FIGHT>(view));
  }

  void TapScreen() { game->Tap("comic/comicSpine"); }

  Ref<Comic> comic;
  Ref<PComic> view;
};

TEST_F(ComicsPlayed, EachRunsToItsEndAloneAndThenWaitsForATap) {
  std::vector<Ref<Comic>> all{Comics::GetTutorialComic(4)};
  for (const Ref<Comic>& each : *MDomainCache::myComics) all.push_back(each);
  // One tutorial comic and 14 from the cache. Without this check a shorter cache would only make
  // the loop shorter.
  ASSERT_EQ(all.size(), 15);

  for (const Ref<Comic>& each : all) {
    SCOPED_TRACE(each->getId());
    Open(each);
    for (int step = 1; step <= comic->getTotalSteps(); ++step) {
      game->Seconds(view->GetAnimationDuration());
      Shot(fmt::format("comic_{}_{}", comic->getId(), step));
      ASSERT_EQ(comic->getCurrentStep(), step);
      // The limit is 0.4 + 0.1 = 0.5 s. The wait also follows the last step, so the counter has to
      // end one past the total.
      game->UntilTrue(
          "the next step", [&] { return comic->getCurrentStep() > step; }, kPause + 0.1f);
    }
    game->Seconds(2);
    ASSERT_TRUE(view->IsActive());
    TapScreen();
    ASSERT_FALSE(view->IsActive());
    view->Destroy();
  }
}

TEST_F(ComicsPlayed, ATapSpeedsItUpAndTheLastOneGoesOnWithTheWin) {
  Open(MDomainCache::myComics->getComicAfterByBelt("white"));
  const auto bossEnd = New<BossEnd>();
  // Replaces the event that Open has set, so that this comic reports to bossEnd.
  view->SetScriptedEvent(New<EVENT_COMIC_AFTER_FIGHT>(view, nullptr, bossEnd));
  const float firstStep = view->GetAnimationDuration();

  game->Seconds(firstStep);
  TapScreen();
  EXPECT_EQ(comic->getCurrentStep(), 2);
  game->Seconds(kPause);
  EXPECT_EQ(comic->getCurrentStep(), 3) << "the first step's wait still counts";

  // One tap for each step left: a total of 5 takes three taps, for steps 3, 4 and 5.
  for (int step = 3; step <= comic->getTotalSteps(); ++step) game->Tap("comic/Next/Next");
  EXPECT_EQ(bossEnd->wins, 0);
  TapScreen();
  game->Seconds(15);
  EXPECT_EQ(bossEnd->wins, 1);
  EXPECT_FALSE(game->Find("comic"));
}

TEST_F(ComicsPlayed, ADestroyedOneIsNotAdvanced) {
  Open(Comics::GetTutorialComic(4));
  view->Destroy();
  game->Seconds(15);
  EXPECT_EQ(comic->getCurrentStep(), 1);
}

TEST_F(ComicsPlayed, TheOpeningIgnoresTapsAndItsViewCanBeUsedAgain) {
  Open(Comics::GetTutorialComic(1));
  view->ManualNext();
  TapScreen();
  EXPECT_TRUE(view->IsBeforeLastStep());
  game->Seconds(4.9f);
  EXPECT_TRUE(view->IsLastStep()) << "the name box opens on it after 5 s";

  view->SetSharedData(Comics::GetTutorialComic(4)).Update();
  TapScreen();
  // The fixture's comic is still the first one, as only the view was given another.
  EXPECT_EQ(comic->getCurrentStep(), 2) << "a tap must not step the comic that was bound before";
}

}  // namespace
