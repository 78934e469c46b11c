// The country chooser as the settings open it, and the popup that suggests a country.
#include <gmock/gmock.h>

#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "host/assets/assets.h"
#include "host/scene/node.h"
#include "host/ui/hit_test.h"
#include "play/game_test.h"
#include "social/identity/country_commands.h"
#include "social/identity/country_suggestion.h"
#include "social/model/country.h"

namespace {

// SetUp leaves the chooser open, and Confirm opens it again after each choice, so a test can go
// from one choice straight to the next.
class CountryChooser : public GameTest {
 protected:
  void SetUp() override {
    StartAtMainMenu();
    Open();
  }

  void Open() {
    New<EVENT_COUNTRY_SELECT>()->Execute();
    game->Seconds(0.5f);
  }

  host::Node& List() { return game->Get("CountryChoose/Scroll/viewport/content"); }
  void TapRow(int position) { game->Tap(game->CenterOf(List().Child(position))); }

  /// Drags the index until the letter is wholly in sight: the index shows fewer pixels on a narrower screen.
  void TapLetter(std::string_view letter) {
    // The buttons stand in the order of Letter_Countries, so a letter's index there is also the
    // index of its button.
    const auto position = std::ranges::find(Countries::Letter_Countries, letter) - Countries::Letter_Countries.begin();
    const host::Node& button = game->Get("Alphabet/Scroll/viewport/content").Child(position);
    const Vec2 middle = game->CenterOf("Alphabet/Scroll");
    // How far the button's middle may lie from the window's middle with the whole button still
    // inside. A window 300 high and a button 60 high give 120.
    const float inSight =
        (host::ScreenRect(game->Get("Alphabet/Scroll")).Size().y - host::ScreenRect(button).Size().y) / 2;
    constexpr float kReach = 220;
    // The button's place is read again after each drag, as the pause lets the list come to rest
    // somewhere else. A button above the middle is pulled down and one below it up, and 20 drags
    // are the limit, so the loop ends in any case.
    for (int drags = 0; drags < 20 && std::abs(game->CenterOf(button).y - middle.y) > inSight; ++drags) {
      game->Drag(middle, middle + Vec2(0, game->CenterOf(button).y > middle.y ? -kReach : kReach), 40);
      game->Seconds(2);
    }
    game->Tap(game->CenterOf(button));
  }

  // Returns soon after the release, when the list may still be moving. Confirm does the waiting.
  void Hold(std::string_view arrow, float seconds) {
    game->Press(game->CenterOf(arrow));
    game->Seconds(seconds);
    game->Release();
    game->Frames();
  }

  /// Taps "Next", and gives the player's country then.
  std::string Confirm() {
    // Lets a move that is still under way end, so that a row stands in the middle when the button
    // is tapped.
    game->Seconds(0.5f);
    game->Tap("Choose/choose");
    EXPECT_FALSE(game->Find("CountryChoose"));
    // The chooser is open again for the next choice, and the list position that a test reads
    // afterwards is that of the new opening.
    Open();
    return MDomainCache::player->getCountryName();
  }
};

TEST_F(CountryChooser, ConfirmsTheRowInTheMiddleHereAndOnTheServer) {
  Shot("country_top");
  EXPECT_EQ(List().Position().y, 0);
  EXPECT_EQ(Confirm(), "United States");
  EXPECT_EQ(MDomainCache::player->getFlag(), "United-States");
  EXPECT_EQ(server.Get("player/getmy/" + account.id)["parram"]["countryName"].AsString(), "United States");

  TapRow(1);
  TapRow(5);
  EXPECT_EQ(Confirm(), "Russia");
  EXPECT_EQ(List().Position().y, 220);

  game->Tap("back");
  EXPECT_FALSE(game->Find("CountryChoose"));
}

TEST_F(CountryChooser, AnArrowStepsWhileItIsHeldAndStopsAtTheEnd) {
  // 0.1 s is less than the first step's 0.25 s, but a step once begun is finished, so the list
  // still moves on from the United States.
  Hold("arrowDown", 0.1f);
  EXPECT_EQ(Confirm(), "Italy");
  Hold("arrowDown", 2);
  EXPECT_EQ(Confirm(), "Mexico");
  // The steps last 0.25, 0.19 and 0.15 seconds.
  Hold("arrowUp", 0.52f);
  // Two steps end after 0.25 + 0.19 = 0.44 s, and the third would end at 0.59 s. The release at
  // 0.52 s falls into the third, which is finished too.
  EXPECT_EQ(Confirm(), "Spain");
}

TEST_F(CountryChooser, EveryLetterCanBeReachedAndBringsItsCountries) {
  TapLetter("B");
  Hold("arrowDown", 0.8f);
  game->Seconds(0.5f);
  Shot("country_b");
  EXPECT_TRUE(game->Shows("Bosnia and ..."));

  // Each case has the letter, the country that stands in the middle after it, and the list's
  // position once Confirm has opened the chooser again.
  const std::tuple<const char*, const char*, float> cases[] = {{"O", "Oman", -330},
                                                               {"S", "Saint Lucia", 0},
                                                               {"W", "Western Sahara", -110},
                                                               {"Z", "Zimbabwe", -220},
                                                               {"Top", "United States", 0}};
  for (const auto& [letter, country, scroll] : cases) {
    TapLetter(letter);
    EXPECT_EQ(Confirm(), country);
    EXPECT_EQ(List().Position().y, scroll) << letter;
    Shot(std::string("country_") + letter);
  }
}

TEST_F(CountryChooser, ALetterEndsTheMoveThatIsUnderWay) {
  TapRow(6);
  TapLetter("D");
  EXPECT_EQ(Confirm(), "Dominica");
  EXPECT_EQ(List().Position().y, 0);

  // The release comes long before the step's 0.25 s are over, so the letter is picked while the
  // list is still on its way.
  Hold("arrowUp", 0.05f);
  TapLetter("A");
  EXPECT_EQ(Confirm(), "Algeria");
  // The same short hold with no letter after it: the step is finished and leads from Algeria to
  // Albania.
  Hold("arrowUp", 0.05f);
  EXPECT_EQ(Confirm(), "Albania");

  // A second finger picks a letter while the first still holds an arrow.
  game->Press(game->CenterOf("arrowDown"));
  game->Seconds(0.05f);
  const auto d = std::ranges::find(Countries::Letter_Countries, "D") - Countries::Letter_Countries.begin();
  // The button is notified directly, because the game's pointer is still down on the arrow.
  game->Get("Alphabet/Scroll/viewport/content").Child(d).Require<host::Button>().onClick.Notify();
  // The arrow stays pressed for another second, time enough for several steps, so Dominica can
  // only be the result if the letter has ended the hold as well.
  game->Seconds(1);
  game->Release();
  EXPECT_EQ(Confirm(), "Dominica");
}

using CountrySuggestion = GameTest;

TEST_F(CountrySuggestion, CanBeConfirmedWithoutAChooserAndAsksBeforeItCloses) {
  StartAtMainMenu();
  const auto suggestion = New<PCountrySuggest>(MFactory::NULL_WORLD(nullptr)->OverrideSorting(9).AddRaycaster());
  suggestion->SetSharedData(Countries::Serialize()->findByName("Democratic Republic of the Congo"));
  suggestion->Render().SetName("CountrySuggest").Animate();
  game->Seconds(0.5f);
  Shot("country_suggestion");
  game->Tap("Confirm");
  EXPECT_EQ(MDomainCache::player->getPreviewCountryName(), "Democratic Rep...");

  // A tap beside the popup brings up the question, and only its "Yes" closes the popup.
  game->Tap(Vec2(20, 200));
  game->Seconds(0.5f);
  game->Tap("Yes");
  EXPECT_FALSE(game->Find("CountrySuggest"));
}

TEST_F(CountrySuggestion, EveryCountryHasAFlag) {
  Launch();
  const Ref<Countries> countries = Countries::Serialize();
  for (const Ref<CountryRegion>& country : *countries) {
    EXPECT_TRUE(host::assets::Exists("textures/flags/" + country->getIcon() + ".png")) << country->getName();
  }
}

}  // namespace
