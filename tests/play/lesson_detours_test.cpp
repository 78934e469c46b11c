// The dojo's lessons off their straight road: a lesson the player has not the means for, and a card tapped in a
// catalogue instead of where the hand points.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/scenes/main_menu.h"
#include "app/scenes/static_objects.h"
#include "customization/customization_scene.h"
#include "customization/model/set.h"
#include "customization/model/set_section.h"
#include "customization/views/active_abilities.h"
#include "customization/views/card_options.h"
#include "customization/views/cb_chooser.h"
#include "customization/views/content_box/content_box.h"
#include "customization/views/content_box/set_sections.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "domain/player_prefs.h"
#include "framework/entities/button.h"
#include "framework/entities/camera.h"
#include "framework/entities/image.h"
#include "framework/entities/scroll_view.h"
#include "framework/widgets/buttons/button_text.h"
#include "host/scene/node.h"
#include "host/ui/button.h"
#include "host/ui/hit_test.h"
#include "items/model/ability.h"
#include "items/model/ability_slot.h"
#include "items/model/character.h"
#include "items/model/my_abilities.h"
#include "items/views/ability_view.h"
#include "items/views/block_info.h"
#include "items/views/equip_background.h"
#include "play/game_test.h"
#include "play/guide_follower.h"
#include "play/lesson_test.h"
#include "tutorial/guide/mask.h"
#include "tutorial/guide/sequence.h"

namespace {

class LessonDetours : public LessonTest {
 protected:
  /// A white belt who has won the tutorial tournaments up to that one and opened their chests, at the main menu, with
  /// no step stored yet.
  void AtMainMenuAfter(int tournament, int rock = 0) {
    WinTutorialsUpTo(tournament, rock);
    if (HasFatalFailure()) return;
    preferences.Set("TutorialVersion", "1");
    Launch();
    UntilMainMenu();
    game->Seconds(1);
  }

  /// Whether a tap at the node's centre reaches it.
  bool IsUncovered(std::string_view path) const {
    const host::Node& node = game->Get(path);
    for (const host::Node* hit = host::HitTest(host::ScreenRect(node).Center()); hit; hit = hit->Parent()) {
      if (hit == &node) return true;
    }
    return false;
  }

  /// Whether the dojo's swap box of moves is open.
  static bool Swapping() {
    return SCustomization::IsBuilt() && SCustomization::Instance().ActiveAbilities->IsSwappingActive();
  }

  /// As a start-up with that step stored would.
  static void Resume(const std::string& step) {
    MPlayerPrefs::Instance().SetTutorialStep("1_" + step);
    PIPELINE_TUTORIAL_SEQUENCE::ResumeAtStartUp();
  }
};

struct OutOfMeans {
  const char* name;
  int tournament;
  const char* step;
  /// Takes from the client what the lesson would need.
  void (*take)();
};

void PrintTo(const OutOfMeans& lesson, std::ostream* out) { *out << lesson.name; }

class LessonOutOfMeans : public LessonDetours, public testing::WithParamInterface<OutOfMeans> {};

// It ends as its gate ends it, without waiting for the dojo: back to the fight step, with FIGHT to be tapped.
TEST_P(LessonOutOfMeans, GoesBackToTheFightAtOnce) {
  const OutOfMeans& lesson = GetParam();
  AtMainMenuAfter(lesson.tournament);
  lesson.take();
  Resume(lesson.step);
  EXPECT_EQ(Step(), "1_FIGHT");
  game->Seconds(2);
  EXPECT_TRUE(FightIsOpen());
}

INSTANTIATE_TEST_SUITE_P(
    , LessonOutOfMeans,
    testing::Values(OutOfMeans{"MoveNotOwned", 1, "ABILITY", [] { MDomainCache::myAbilities->remove("ab_23"); }},
                    OutOfMeans{"NoCardsForAnEquippedMove", 2, "PARTICLES",
                               [] {
                                 for (const Ref<Ability>& move : MDomainCache::player->getAbilities()) {
                                   const Ref<AbilitySlot> slot = MDomainCache::myAbilities->find(move->getIdAbility());
                                   slot->takeCards(slot->getCards());
                                 }
                               }},
                    OutOfMeans{"OneParticleShort", 3, "CHARACTER",
                               [] {
                                 Player& player = *MDomainCache::player;
                                 const Ref<Character> character = player.getCharacter();
                                 const std::string element = character->getElement();
                                 const int spare = player.getParticlesByType(element) - character->getEnchantCost() + 1;
                                 player.takeMoney(double(spare), element);
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

// Tapped in the catalogue, a move whose equipped copy can still be enchanted gets the hand onto its options' INFO,
// which leads into the move's screen; following the hand from there ends the lesson.
TEST_F(LessonDetours, TheEnchantLessonPointsAtTheInfoOfACatalogueCard) {
  AtMainMenuAfter(2);
  Resume("PARTICLES");
  GuideFollower(*game).FollowUntil("the dojo", [] { return MCamera::Main()->GetCameraPosition().x < -1110; });
  game->Seconds(1);
  game->Tap("ContentBoxes/abilityCB");
  game->Seconds(1);
  game->Tap("setItems/ability");
  game->Seconds(1);
  const PCBOptions& options = *SCustomization::Instance().PCBOptions;
  ASSERT_EQ(options.GetItemId(), "ab_11-0");
  Shot("enchant_catalogue_card");

  const host::Node& hand = SStaticObjects::Instance().Mask->Hand()->GetNode();
  const host::Node& info = options.Info()->Button()->GetNode();
  bool onInfo = false;
  for (const host::Node* node = host::HitTest(host::LocalToScreen(hand, {0, 0})); node; node = node->Parent()) {
    onInfo = onInfo || node == &info;
  }
  EXPECT_TRUE(onInfo) << "the fingertip rests on the options' INFO";

  GuideFollower(*game).FollowUntil("the lesson's end", [] { return Step() == "1_FIGHT"; });
  const Player& player = *MDomainCache::player;
  EXPECT_TRUE(player.doesntHaveAny(200) || player.activeEnchanted() >= 3);
}

// Lifted for the lesson, the block card would stand above every later popup of the dojo, its own included.
TEST_F(LessonDetours, TheBlockCardGoesBackAmongTheOthersOnceTheBlockIsUpgraded) {
  AtMainMenuAfter(4, 200);
  Resume("BLOCK");
  const int level = MDomainCache::player->getBlockLvl();
  GuideFollower(*game).FollowUntil("the upgrade", [&] { return MDomainCache::player->getBlockLvl() != level; });
  game->Seconds(1);
  ASSERT_TRUE(SStaticObjects::Instance().BlockInfo->IsActive());
  Shot("block_card_after_the_lesson");

  const host::Node& card = SCustomization::Instance().ActiveAbilities->BlockCard()->Root()->GetNode();
  for (const host::Node* node = host::HitTest(host::LocalToScreen(card, {0, 0})); node; node = node->Parent()) {
    EXPECT_NE(node, &card) << "the card takes the taps on its place above the open popup";
  }
}

// A move won before the lesson comes ahead of the lesson's own in the swap box: the hand shows the lesson's move, and
// does not lead the pupil into equipping the other one again and again.
TEST_F(LessonDetours, TheMoveLessonPointsAtItsOwnMoveInAFullerSwapBox) {
  WinTutorialsUpTo(1);
  server.Post("debug/addreward", Json().Set("id", account.id).Set("reward", "ab_13").Set("count", 1));
  preferences.Set("TutorialVersion", "1").Set("tutorialStep", "1_ABILITY");
  Launch();
  UntilMainMenu();
  game->Seconds(1);

  GuideFollower(*game).FollowUntil("the swap box", Swapping);
  game->Seconds(1);
  Shot("move_lesson_swap_box");
  GuideFollower(*game).FollowUntil(
      "the lesson's end", [] { return Step() == "1_FIGHT"; }, 12);
  EXPECT_TRUE(MDomainCache::player->hasActiveAbility("ab_23"));
}

/// The move lesson's swap box as the pupil finds it. It lists each owned copy of a move that is not equipped, as a
/// tile of its own, and draws three tiles at first and more as it is scrolled down.
struct SwapBoxAsFound {
  const char* name;
  /// Moves won besides the lesson's, with their cards: cards beyond what the copies can use bring a further copy.
  /// Copies of the starter's moves come ahead of the lesson's move in the box, the others after it.
  std::vector<std::pair<std::string, int>> won;
  /// The pupil has been in the box before, scrolled it to its end and closed it there: it opens again at that end,
  /// with the lesson's card far above the view.
  bool leftAtItsEnd;
  /// The box's clip runs this much slower than it is made to.
  float slowerIn;
};

void PrintTo(const SwapBoxAsFound& box, std::ostream* out) { *out << box.name; }

class MoveLessonSwapBox : public LessonDetours, public testing::WithParamInterface<SwapBoxAsFound> {
 protected:
  static PContentBox<Ability>& Box() { return *SCustomization::Instance().ActiveAbilities->SwapBox(); }

  void Win(const std::string& move, int count) {
    server.Post("debug/addreward", Json().Set("id", account.id).Set("reward", move).Set("count", count));
  }

  /// Whether the hand is shown with its fingertip on the card of the lesson's move.
  bool HandOnTheLessonsMove() {
    if (!GuideFollower(*game).Fingertip()) return false;
    const host::Node& hand = SStaticObjects::Instance().Mask->Hand()->GetNode();
    const host::Node* const hit = host::HitTest(host::LocalToScreen(hand, {0, 0}));
    for (const auto& section : Box().SwapHolders()) {
      for (const auto& tile : section->SetElements()) {
        const auto& copies = tile->GetSharedData()->getCollection();
        for (int row = 0; row < int(copies.size()); ++row) {
          if (copies[row]->getIdAbility() != "ab_23") continue;
          const Ref<IMCollectable> card = tile->Elements()->GetElement(row);
          for (const host::Node* node = hit; card && node; node = node->Parent()) {
            if (node == &card.To<PAbility>()->Root()->GetNode()) return true;
          }
        }
      }
    }
    return false;
  }
};

// Wherever the card lies when the box opens, drawn or not, and however long the box takes to come in, the hand ends on
// the card soon after the list shows, and following it equips the lesson's move.
TEST_P(MoveLessonSwapBox, TheHandEndsOnTheLessonsMove) {
  const SwapBoxAsFound& found = GetParam();
  WinTutorialsUpTo(1);
  for (const auto& [move, cards] : found.won) Win(move, cards);
  preferences.Set("TutorialVersion", "1").Set("tutorialStep", "1_ABILITY");
  Launch();
  UntilMainMenu();
  game->Seconds(1);
  if (found.leftAtItsEnd) {
    GuideFollower(*game).FollowUntil("the swap box", Swapping);
    game->Seconds(1);
    const Vec2 centre = game->CenterOf(Box().ScrollView()->MBaseImage()->GetNode());
    for (int drag = 0; drag < 12; ++drag) game->Drag(centre + Vec2{0, 150}, centre - Vec2{0, 250}, 4);
    game->Tap(game->CenterOf(*Box().ScrollView()->GetNode().Find("closeBG/close")));
    game->UntilTrue(
        "the box to close", [] { return !Swapping(); }, 2);
  }

  GuideFollower(*game).FollowUntil("the dojo", [] { return MCamera::Main()->GetCameraPosition().x < -1110; });
  Box().Root()->Animations().SetSpeed(1 / found.slowerIn);
  GuideFollower(*game).FollowUntil("the swap box", Swapping);
  game->UntilTrue(
      "the box's list", [] { return host::IsShown(Box().ScrollView()->GetNode()); }, 10);
  Box().Root()->Animations().SetSpeed(1);
  game->UntilTrue(
      "the hand on the lesson's move", [&] { return HandOnTheLessonsMove(); }, 1.5f);
  game->Seconds(0.5f);
  Shot("move_lesson_" + std::string(found.name));
  EXPECT_TRUE(HandOnTheLessonsMove()) << "the hand stays on the card";

  GuideFollower(*game).FollowUntil(
      "the lesson's end", [] { return Step() == "1_FIGHT"; }, 12);
  EXPECT_TRUE(MDomainCache::player->hasActiveAbility("ab_23"));
}

INSTANTIATE_TEST_SUITE_P(, MoveLessonSwapBox,
                         testing::Values(SwapBoxAsFound{"CardAboveTheView",
                                                        {{"ab_13", 1},
                                                         {"ab_31", 1},
                                                         {"ab_32", 1},
                                                         {"ab_33", 1},
                                                         {"ab_41", 1},
                                                         {"ab_42", 1},
                                                         {"ab_43", 1},
                                                         {"ab_51", 1},
                                                         {"ab_52", 1},
                                                         {"ab_53", 1},
                                                         {"ab_61", 1}},
                                                        true,
                                                        1},
                                         SwapBoxAsFound{"CardNotDrawnInABoxThatComesInLate",
                                                        {{"ab_11", 100000},
                                                         {"ab_12", 100000},
                                                         {"ab_13", 1},
                                                         {"ab_13", 100000},
                                                         {"ab_13", 100000},
                                                         {"ab_31", 1},
                                                         {"ab_32", 1}},
                                                        false,
                                                        400}),
                         [](const auto& info) { return std::string(info.param.name); });

/// Scrolls the dojo's catalogue of moves by drags beside its cards until that copy's card is drawn well inside the
/// list, and returns it; fails the test if it never is.
Ref<PAbility> CatalogueCardInView(Driver& game, const std::string& copy) {
  const PContentBox<Ability>& catalogue = *SCustomization::Instance().PCBChooser->PCBAbility();
  const host::Node& list = catalogue.ScrollView()->GetNode();
  constexpr float kMargin = 40;
  for (int drag = 0; drag < 20; ++drag) {
    const Rect view = host::ScreenRect(list);
    for (const auto& holder : catalogue.BarHolders()) {
      for (const auto& tile : holder->SetElements()) {
        if (!tile->IsOn()) continue;
        for (int row = 0; row < int(tile->GetSharedData()->size()); ++row) {
          const Ref<PAbility> card = tile->GetItem(row).As<PAbility>();
          if (!card || card->GetSharedData()->getId() != copy) continue;
          const float y = host::ScreenRect(card->Root()->GetNode()).Center().y;
          if (y > view.min.y + kMargin && y < view.max.y - kMargin) return card;
        }
      }
    }
    // Up, from just inside the list's left edge, where it has no cards; held still before the release.
    const Vec2 from{view.min.x + 8, game.CenterOf(list).y};
    game.Press(from);
    game.Frames();
    for (int step = 1; step <= 12; ++step) {
      game.Move(from - Vec2(0, 10.f * float(step)));
      game.Frames();
    }
    game.Frames(20);
    game.Release();
    game.Seconds(0.5f);
  }
  ADD_FAILURE() << copy << " never came into the catalogue's view";
  return nullptr;
}

// The lesson's move, lifted from the catalogue for a slot to be chosen, is put down by a tap beside the slots, as it is
// outside the lesson: wherever that tap lands, nothing goes into a slot. The lesson then goes on from where its hand
// points.
TEST_F(LessonDetours, TheMoveLessonsMoveLiftedFromTheCatalogueIsPutDownByATapBeside) {
  AtMainMenuAfter(1);
  Resume("ABILITY");
  GuideFollower(*game).FollowUntil("the dojo", [] { return MCamera::Main()->GetCameraPosition().x < -1110; });
  game->Seconds(1);
  game->Tap("ContentBoxes/abilityCB");
  game->Seconds(1);
  const Ref<PAbility> card = CatalogueCardInView(*game, "ab_23-0");
  ASSERT_TRUE(card);
  const PActiveAbilities& strip = *SCustomization::Instance().ActiveAbilities;
  const std::vector<std::string> equipped = MDomainCache::player->getActiveAbilities();
  for (const char* beside : {"MainOverlay/Currencies/particlesBG", "ActiveSkins/Belt", "ContentBoxes/equipmentCB"}) {
    game->Tap(game->CenterOf(card->Root()->GetNode()));
    game->Seconds(0.5f);
    ASSERT_EQ(SCustomization::Instance().PCBOptions->GetItemId(), "ab_23-0") << beside;
    game->Tap("options/USE/button");
    game->Seconds(0.6f);
    ASSERT_TRUE(strip.EquipBackground()->IsChoosing()) << beside;
    Shot("move_lesson_lifted");
    game->Tap(beside);
    game->Seconds(0.5f);
    EXPECT_FALSE(strip.EquipBackground()->IsChoosing()) << beside;
    EXPECT_EQ(MDomainCache::player->getActiveAbilities(), equipped) << beside;
    EXPECT_FALSE(game->Shows("ALREADY EQUIPED")) << beside;
    EXPECT_FALSE(game->Shows("already equipped")) << beside;
  }
  EXPECT_EQ(RequestsTo("ability/equip"), 0);
  EXPECT_EQ(Step(), "1_ABILITY");

  GuideFollower(*game).FollowUntil(
      "the lesson's end", [] { return Step() == "1_FIGHT"; }, 12);
  EXPECT_TRUE(MDomainCache::player->hasActiveAbility("ab_23"));
}

// A story that cannot be fought yet, chosen while the hand shows FIGHT, puts its state where FIGHT was: the hand
// then shows one that can be, and FIGHT after it.
TEST_F(LessonDetours, TheFightStepLeadsBackToAStoryThatCanBeFought) {
  AtMainMenuAfter(1);
  Resume("FIGHT");
  game->Seconds(1);
  game->Tap("storiesCasual/Last Lesson/storyAction");
  game->Seconds(1);
  ASSERT_FALSE(game->Find("fightBtn") && IsUncovered("fightBtn")) << "the story's state covers FIGHT";
  Shot("fight_step_story_that_cannot_be_fought");

  GuideFollower(*game).FollowUntil(
      "the versus screen", [&] { return game->Find("LoadingScreen") != nullptr; }, 6);
}

}  // namespace
