/*
 * Drives the customization page as a player would, by taps, drags and timed waits, and checks what
 * the page shows through the game's own singletons. The Dojo fixture holds the shared steps: open
 * the page, reload the app, try a swipe, open a card's options. Tests start from the main menu and
 * let game time pass after an action before they read the result, since movements and panels take
 * time to finish. Some states are entered by executing an event or calling a view directly instead
 * of tapping. The last two tests hand control to TourTheDojo and check its tallies.
 */
#include "app/reconnect/reconnect.h"
#include "app/scenes/main_menu.h"
#include "app/scenes/static_objects.h"
#include "customization/commands/content_box_commands.h"
#include "customization/commands/preview_commands.h"
#include "customization/customization_scene.h"
#include "customization/model/set_sections.h"
#include "customization/views/active_abilities.h"
#include "customization/views/active_skins.h"
#include "customization/views/card_options.h"
#include "customization/views/cb_chooser.h"
#include "customization/views/content_box/content_box.h"
#include "customization/views/gui_player.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "fight/model/fighter_base.h"
#include "framework/entities/camera.h"
#include "framework/entities/scroll_content.h"
#include "framework/entities/scroll_view.h"
#include "framework/hooks.h"
#include "host/scene/node.h"
#include "host/services/device.h"
#include "host/ui/scroll_rect.h"
#include "items/commands/middle_screen_commands.h"
#include "items/model/ability.h"
#include "items/model/character.h"
#include "items/model/characters.h"
#include "items/views/ability_view.h"
#include "items/views/item_card_view.h"
#include "play/dojo_tour.h"
#include "play/game_test.h"
#include "progression/model/belt_tournaments.h"
#include "progression/views/active_stories.h"
#include "progression/views/story.h"
#include "shop/elixirs/offer_commands.h"

namespace {

// The accessors ask the singleton again on each call and dereference without a check, so they may
// be used only once the customization scene exists.
class Dojo : public GameTest {
 protected:
  static SCustomization& Page() { return SCustomization::Instance(); }
  static PActiveAbilities& Strip() { return *Page().ActiveAbilities; }
  static PCBOptions& Options() { return *Page().PCBOptions; }

  void OpenDojo() {
    StartAtMainMenu();
    game->Tap("ChooseCust/action");
    // The camera must have come to rest here: Swipes compares its x with a starting value, and
    // leftover travel would pass for a followed drag.
    game->Seconds(1.5f);
  }

  void Reload() {
    SStaticObjects::Instance().Reconnect->ReloadApp();
    UntilReloaded();
    game->Seconds(0.5f);
  }

  /// Drags across the page, and tells whether the camera followed. It comes back to the dojo.
  bool Swipes() {
    // Points are fractions of the screen, so the drag works at any resolution: on a width of 1000
    // it runs from 800 to 200.
    const Vec2 size = host::screen::Size();
    const float start = MCamera::Main()->GetPosition().x;
    game->Press(size * Vec2(0.8f, 0.7f));
    game->Frames();
    game->Move(size * Vec2(0.2f, 0.7f));
    game->Frames(5);
    // Read while the finger is still down, so this measures the drag itself and not where the page
    // settles after the release.
    const bool followed = MCamera::Main()->GetPosition().x != start;
    game->Release();
    game->Seconds(1.5f);
    // Without a follow the camera has not left the dojo, so there is nothing to return from.
    if (followed) {
      game->Tap("ChooseCust/action");
      game->Seconds(1.5f);
    }
    return followed;
  }

  /// The options open on a card, and a press beside them closes them.
  void ExpectOptionsOpenAndClose(const std::string& card) {
    game->Tap(card);
    game->Seconds(0.5f);
    EXPECT_TRUE(Options().IsActive()) << card;
    game->Tap(game->CenterOf("GUI_PLAYER/GUIPlayer") + Vec2(0, -100));
    game->Seconds(0.3f);
    EXPECT_FALSE(Options().IsActive()) << card;
  }

  // Executes the opening event directly, so a box can be opened without a tab or card to tap. It
  // is a template because the boxes differ in the type they hold.
  template <class T>
  static void Open(const Ref<PContentBox<T>>& box) {
    New<EVENT_CONTENTBOX_OPEN>(box, nullptr, "")->Execute();
  }
};

TEST_F(Dojo, EveryBoxAndTheOptions) {
  OpenDojo();
  Shot("dojo");
  Page().GUI_FIGHTER->PlayHalo();
  game->Seconds(0.25f);
  Shot("dojo_halo");
  for (const char* tab : {"abilityCB", "equipmentCB", "characterCB", "elixirCB"}) {
    game->Tap(std::string("ContentBoxes/") + tab);
    game->Seconds(1);
    Shot(std::string("dojo_") + tab);
    const PCBChooser& tabs = *Page().PCBChooser;
    // A std::string makes the comparisons below compare text; two char pointers would be compared
    // by address.
    const std::string open = tab;
    // The four checks together demand that exactly one box is open. For "equipmentCB" they expect
    // false, true, false, false, so the box opened in the previous round must also have closed.
    EXPECT_EQ(tabs.PCBAbility()->IsActive(), open == "abilityCB") << tab;
    EXPECT_EQ(tabs.PCBSkin()->IsActive(), open == "equipmentCB") << tab;
    EXPECT_EQ(tabs.PCBCharacter()->IsActive(), open == "characterCB") << tab;
    EXPECT_EQ(tabs.PCBElixir()->IsActive(), open == "elixirCB") << tab;
  }
  // An elixir's card opens its information over the open box, and its close button gives the box back.
  game->Tap("setItems/elixir");
  game->Seconds(1);
  // Stops the test if the panel is absent, because the next tap needs its close button.
  ASSERT_TRUE(game->Find("PElixirInfo/blocker"));
  Shot("dojo_elixir_info");
  game->Tap("bg/CloseBtn");
  game->Seconds(0.5f);
  EXPECT_FALSE(game->Find("PElixirInfo/blocker"));
  EXPECT_TRUE(Page().PCBChooser->PCBElixir()->IsActive());
  // The loop ended on this tab, so its box is still the open one.
  game->Tap("ContentBoxes/elixirCB");
  game->Seconds(1);
  EXPECT_FALSE(Page().PCBChooser->PCBElixir()->IsActive()) << "a second tap closes its box";
  Open(Strip().SwapBox());
  game->Seconds(1);
  Shot("dojo_swap_moves");
  for (const auto& box : Page().ActiveSkins->Boxes()) {
    Open(box);
    game->Seconds(1);
    Shot("dojo_swap_" + box->Root()->GetName());
  }
  Open(Page().PCBChooser->SwapableCharacters());
  game->Seconds(1);
  Shot("dojo_swap_characters");
  Open(Page().PCBChooser->SwapableCharacters());
  game->Seconds(1);

  game->Tap("ActiveSkins/Kimono");
  game->Seconds(0.5f);
  Shot("dojo_options_kimono");
  EXPECT_EQ(PCBOptions::position.y, -584) << "the row's world y, -463 - 257, is exactly -720";
  game->Tap("ActiveAbilities/abTwo");
  game->Seconds(0.5f);
  Shot("dojo_options_move");
  // The position is static and is set anew for the card tapped last: -463 + 47 gives -416 here,
  // after -584 for the kimono.
  EXPECT_EQ(PCBOptions::position.y, -463 + 47);
  // The options lie over the cards, so this reaches them and not the card below.
  game->Tap("options/INFO/button");
  game->Seconds(0.3f);
  EXPECT_FALSE(Options().IsActive());
  // The move's own screen takes the page's place until its back button is tapped.
  EXPECT_TRUE(game->Find("AbilityMiddleScreen/abilityCard"));
  EXPECT_FALSE(game->Find("ActiveAbilities/abOne"));
  Shot("dojo_move_screen");
  game->Tap("AbilityMiddleScreen/close/back");
  game->Seconds(0.5f);

  game->Tap("ActiveAbilities/abOne");
  game->Seconds(0.5f);
  // Moved away first, so that the position check below can pass only if hiding and showing the
  // scenes puts the fighter back.
  Page().GUI_FIGHTER->SetPosition(0, 0);
  FrameworkHooks::hideMainScenes();
  EXPECT_FALSE(Options().IsActive()) << "a middle screen takes their place";
  FrameworkHooks::showMainScenes();
  EXPECT_EQ(Page().GUI_FIGHTER->Root()->GetPosition(), Vec2(PGUIPlayer::kDefaultX, PGUIPlayer::kDefaultY));
  game->Tap("ChooseMainMenu/action");
  game->Seconds(1.5f);
  EXPECT_EQ(MCamera::Main()->GetPosition().x, 0) << "the deck leaves the navigation bar free";
}

TEST_F(Dojo, AReloadBindsThePageToTheNewRecordsAndItsOptionsStillClose) {
  OpenDojo();
  // Copied by value: a reference to the static would follow it to the new record, and the
  // comparison after the reload could never differ.
  const Ref<Player> before = MDomainCache::player;
  const host::Node& list = Page().PCBChooser->PCBAbility()->ScrollView()->Content()->GetNode();
  ASSERT_GT(list.ChildCount(), 1);
  // A handle can be tested after its node is destroyed, which a plain reference could not.
  const host::Handle<host::Node> oldSection(list.Child(0));
  Reload();
  // If the record were still the old one, the comparisons below would hold without any rebinding,
  // so the test stops here.
  ASSERT_FALSE(MDomainCache::player == before);

  const Ref<Player>& player = MDomainCache::player;
  EXPECT_TRUE(Page().GUI_FIGHTER->SharedData() == player);
  for (int row = 0; row < PActiveAbilities::kSlots; ++row) {
    EXPECT_TRUE(Strip().Cards()[row]->GetSharedData() == player->getAbilities()[row]) << row;
  }
  EXPECT_TRUE(Page().ActiveSkins->CharacterCard()->GetSharedData() == player->getCharacter());
  EXPECT_TRUE(Page().ActiveSkins->Kimono()->GetSharedData() == player->getCharacter()->getKimono());
  EXPECT_FALSE(oldSection) << "the boxes were built again from the new catalogues";

  ExpectOptionsOpenAndClose("ActiveAbilities/abOne");
  ExpectOptionsOpenAndClose("ActiveSkins/Character");
}

TEST_F(Dojo, AReloadDuringAChoiceGivesBackTheCardsAndTheSwiping) {
  OpenDojo();
  const Ref<Ability> offered = MDomainCache::player->getAbilities()[0];
  Strip().OpenEquip(offered).MakeOffer().SetActiveAbilitiesChosenEvent(offered).Lock();
  game->Seconds(0.5f);
  // Establishes that the locked choice really blocks swiping; otherwise the success after the
  // reload would prove nothing.
  EXPECT_FALSE(Swipes());
  const auto& box = Page().PCBChooser->PCBSkin();
  Open(box);
  // Adds a second state for the reload to clear: an open box whose scrolling is off.
  box->ScrollView()->DisableScroll();

  Reload();
  EXPECT_FALSE(box->IsActive());
  EXPECT_TRUE(box->ScrollView()->MScrollRect().IsVertical());
  EXPECT_FALSE(Strip().IsChoosing());
  EXPECT_TRUE(Swipes());
  ExpectOptionsOpenAndClose("ActiveAbilities/abThree");
}

TEST_F(Dojo, ACancelledChoiceLeavesTheSwipingOn) {
  OpenDojo();
  // Unlike the reload test, this choice is started without OpenEquip or Lock.
  Strip().MakeOffer().SetActiveAbilitiesChosenEvent(MDomainCache::player->getAbilities()[1]);
  game->Seconds(0.2f);
  // What the cancel does to the strip.
  Strip().Update();
  Strip().StopOffer().DisableAbilitiesOrdering();
  game->Seconds(0.5f);
  EXPECT_TRUE(Swipes());
}

}  // namespace

namespace {

TEST_F(Dojo, TheFighterGoesBackToItsPlaceAndToThePlayer) {
  OpenDojo();
  PGUIPlayer& fighter = *Page().GUI_FIGHTER;
  // With x already at its default, SetDefaultPosition is expected to leave y at 40 and not to
  // restore the default y.
  fighter.SetPosition(PGUIPlayer::kDefaultX, 40).SetDefaultPosition();
  EXPECT_EQ(fighter.Root()->GetPosition(), Vec2(PGUIPlayer::kDefaultX, 40)) << "the x alone decides";

  const Ref<Character> other = MDomainCache::myCharacters->getLast();
  // Puts another character on show, so the revert has both the data and the displayed model to
  // change back.
  fighter.SetSharedData(New<FighterBase>(other->getId(), std::nullopt, other)).ReloadFighter();
  New<EVENT_GUIFIGHTER_REVERT>(nullptr)->Execute();
  EXPECT_TRUE(fighter.SharedData() == MDomainCache::player);
  EXPECT_TRUE(game->Find("GUI_PLAYER/GUIPlayer/" + MDomainCache::player->getCharacter()->getName()));

  Page().Hide();
  EXPECT_FALSE(game->Find("GUI_PLAYER/GUIPlayer"));
  Page().Show();
  EXPECT_TRUE(game->Find("GUI_PLAYER/GUIPlayer"));
}

}  // namespace

namespace {

TEST_F(Dojo, AWalkByTapsReachesEveryListAndScreenAndLeavesTheGameInStep) {
  StartAtMainMenu();
  // The callback receives the step number and names the picture after it, so step 3 is saved as
  // "tour_3".
  const DojoTourSeen seen = TourTheDojo(*game, [&](int step) { Shot("tour_" + std::to_string(step)); });
  // The four tabs' lists, the strip's and the kimono's swap boxes.
  EXPECT_EQ(seen.lists, 6);
  // A card of each catalogue but the elixirs', whose cards open their screen at once, and four cards of the deck.
  EXPECT_GE(seen.options, 6);
  // The screens of those cards, of the block and of the two cards of the deck behind "INFO".
  EXPECT_GE(seen.screens, 5);
  // An exact count, so both a swap that sent nothing and one sent twice fail.
  EXPECT_EQ(RequestsTo("ability/equip"), 1) << "the walk swaps a move";
  EXPECT_EQ(MCamera::Main()->GetPosition().x, 0) << "back on the main menu";
  ExpectInStepWithServer();
}

TEST_F(Dojo, AWalkTapsAgainWhenAnOfferThatHasJustComeOverTheMenusTookTheTap) {
  StartAtMainMenu();
  // As selecting a locked story brings it, the moment before the walk.
  const Ref<PStory> story = SMainMenu::Instance().ActiveStories->FirstFightable();
  New<EVENT_ELIXIR_MAKE_OFFER_UNLOCK>(story, MDomainCache::myTournaments->find("normal_yellow_1"))->Execute();
  // Kept short so that the walk starts while the offer has only just appeared.
  game->Seconds(0.2f);
  // The same six lists as in the undisturbed walk, so the tap lost to the offer cost none of them.
  EXPECT_EQ(TourTheDojo(*game).lists, 6);
}

}  // namespace
