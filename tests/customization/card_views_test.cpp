/*
 * Builds the card count bar, the stat bars, the battle deck with its popup and the fighter figure
 * as live widgets and checks what they display. A test builds a view for some shared data, changes
 * that data and calls Update, then lets time pass before it reads labels, sprites and fill amounts
 * by node path. The deck tests write levels and enchantments into the lists of MDomainCache, and
 * the popup is expected to pick them up from there. Skins for the other cases come from one base
 * record with a few fields changed.
 */
#include "customization/commands/card_info_commands.h"
#include "customization/views/battle_deck.h"
#include "customization/views/card_stats.h"
#include "customization/views/cards_bar.h"
#include "customization/views/fighter_ui.h"
#include "host/skeleton/skeleton_player.h"
#include "items/model/abilities.h"
#include "items/model/ability.h"
#include "support/catalogue_view_test.h"
#include "support/records/cards.h"

namespace {

using namespace std::string_literals;

// Turns the base record into JSON and reads it back with the changes laid over it, so a test names
// just the fields it cares about.
Ref<Skin> Gloves(std::string_view changes) {
  return ReadWith<Skin>(MakeSkin("sk_31", "gloves", R"({"icon": "Belt_Red", "fireCoef": 1})")->ToJson(), changes);
}

// The counts go in through the setters after the record has been read, so a case is simply a pair
// such as 12 of 40.
Ref<Skin> GlovesWithCards(int owned, int needed) {
  const Ref<Skin> skin = Gloves("{}");
  skin->setCurrentCards(owned);
  skin->setNextLevelCards(needed);
  return skin;
}

using CardsBar = WidgetTest;
constexpr const char* kFill = "view/Fill/fillable";

TEST_F(CardsBar, ShowsTheCountInASizeThatFitsAndTurnsGreenWithEnough) {
  const auto bar = BuildFor<PCardsBarNew>(GlovesWithCards(0, 0));
  // Nothing is needed here, so the bar has to read full instead of dividing zero by zero.
  EXPECT_EQ(FillAt(kFill), 1) << "0/0";

  // The fill is owned over needed: 12/40 gives 0.3 and 1200/2400 gives 0.5. The font shrinks as
  // the text grows: the 5 characters of 12/40 keep size 100, the 7 of 120/400 take 90 and the 9 of
  // 1200/2400 take 70.
  const struct {
    int owned, needed, fontSize;
    float fill;
  } cases[] = {{12, 40, 100, 0.3f}, {40, 40, 100, 1}, {120, 400, 90, 0.3f}, {1200, 2400, 70, 0.5f}, {0, 0, 100, 1}};
  for (const auto& [owned, needed, fontSize, fill] : cases) {
    bar->SetSharedData(GlovesWithCards(owned, needed)).Update();
    Seconds(1);
    EXPECT_EQ(TextAt("view/amount"), fmt::format("{}/{}", owned, needed));
    EXPECT_EQ(At("view/amount").Require<host::Label>().FontSize(), fontSize);
    EXPECT_FLOAT_EQ(FillAt(kFill), fill);
    // Reaching the need exactly is enough, so 40 of 40 turns green and gets its arrow, as does 0
    // of 0.
    EXPECT_EQ(SpriteAt(kFill), owned >= needed ? "Cards_Bar_Fill_Green" : "Cards_Bar_Fill");
    EXPECT_EQ(IsShown("view/arrow"), owned >= needed);
  }
  EXPECT_EQ(Routines(), 0);
}

TEST_F(CardsBar, AGivenCountDecidesAfreshWhetherThereAreEnough) {
  const Ref<Skin> skin = GlovesWithCards(40, 40);
  const auto bar = BuildFor<PCardsBarNew>(skin);
  // The count passed here goes before the skin's own 40, so 39 of 40 hides the arrow although the
  // skin holds enough.
  bar->SetSharedData(skin, 39).Update();
  EXPECT_FALSE(IsShown("view/arrow"));
  // Adding one moves the text to 40/40 but does not decide again about the arrow; that happens
  // when SetSharedData is given the count.
  bar->IncreaseByOne().Update();
  EXPECT_EQ(TextAt("view/amount"), "40/40");
  EXPECT_FALSE(IsShown("view/arrow"));
  bar->SetSharedData(skin, 40).Update();
  EXPECT_TRUE(IsShown("view/arrow"));
}

TEST_F(CardsBar, MaxWinsOverLockedAndNeitherHasAFill) {
  const Ref<Skin> skin = Gloves(R"({"lvl": 4, "currentCards": 9})");
  const auto bar = BuildFor<PCardsBarNew>(skin->setLocked(true));
  EXPECT_EQ(TextAt("view/amount"), "max");
  // Lowering the level takes the maximum away, and the lock that was there all along now decides
  // the text.
  skin->setLevel(1);
  bar->SetSharedData(skin).Update();
  EXPECT_EQ(TextAt("view/amount"), "locked");
  EXPECT_FALSE(IsShown(kFill) || IsShown("view/arrow"));
  bar->SetSharedData(skin->setLocked(false)).Update();
  EXPECT_TRUE(IsShown(kFill) && IsShown("view/arrow"));
}

using CardStats = WidgetTest;

TEST_F(CardStats, ShowTheItemsElementsAndTheNextGainOnlyWithEnoughCards) {
  const auto stats = BuildFor<PCardStats>(Gloves(R"({"lvl": 2})"));
  Seconds(1);
  // A bar starts at 0.288 for level 0, and the other 0.712 is shared out by level over the maximum
  // of 4. Level 2 gives 0.288 + 0.356 = 0.644.
  EXPECT_FLOAT_EQ(FillAt("view/statsBg/Fire/fillable"), 0.288f + 0.712f / 2);
  EXPECT_FALSE(IsShown("view/statsBg/Water") || IsShown("view/statsBg/Fire/statNext"));

  stats->SetSharedData(Gloves(R"({"fireCoef": 0, "waterCoef": 1, "currentCards": 2})")).Update();
  EXPECT_FALSE(IsShown("view/statsBg/Fire"));
  EXPECT_TRUE(IsShown("view/statsBg/Water/statNext"));
  // The gain is a plus sign and a whole number, with one decimal if that is not zero: +3 and +2.5
  // match, +2.0 does not.
  EXPECT_THAT(TextAt("view/statsBg/Water/statNext"), testing::MatchesRegex(R"(\+[0-9]+(\.[1-9])?)"));
}

TEST_F(CardStats, AnItemWithoutLevelsShowsOnlyTheEmblem) {
  // With a maximum of 0 the share of level over maximum would be 0/0, so the bar has to stay at
  // its base.
  BuildFor<PCardStats>(Gloves(R"({"lvl": 0, "enchantment": {"cardsLimit": [], "cost": [], "fire": [], "water": [],
                                  "wind": [], "maxLvl": 0}})"));
  Seconds(1);
  EXPECT_FLOAT_EQ(FillAt("view/statsBg/Fire/fillable"), 0.288f);
  EXPECT_EQ(Routines(), 0);
}

class Deck : public CatalogueViewTest {
 protected:
  // The part is appended to the popup's name and so begins with a slash: "/bg" looks for
  // CardInfo/bg.
  static host::Node* Popup(const std::string& part = "") { return host::Scene::Current().Find("CardInfo" + part); }
  static std::string PopupText(const std::string& part) { return Popup(part)->Require<host::Label>().Text(); }
  host::Node& Card(int index) const { return At("view/deckBG/cards").Child(index); }

  void TapAndWait(const host::Node& node) {
    Tap(node);
    Seconds(1);
  }

  // Initialised after the base class is constructed and before SetUp runs, so the cache must hold
  // a player by then.
  Ref<Character> character = MDomainCache::player->getCharacter();
};

TEST_F(Deck, ItsCardsShareOnePopupThatClosesFromOutsideOrByItsButton) {
  BuildFor<PBattleDeck>(MDomainCache::player);
  Frames();
  TapAndWait(Card(4));
  // The node is kept so that the later checks prove that this same popup is switched off and on
  // again, whichever card was tapped.
  host::Node* const popup = Popup();
  ASSERT_TRUE(popup);
  EXPECT_EQ(PopupText("/skinName"), character->getKimono()->getDisplayTitle());
  TapAndWait(*Popup("/bg"));
  EXPECT_TRUE(popup->IsActive());
  TapAndWait(*Popup("/CloseBtn"));
  EXPECT_FALSE(popup->IsActive());

  TapAndWait(Card(7));
  EXPECT_TRUE(popup->IsActive());
  EXPECT_EQ(PopupText("/skinName"), character->getDisplayTitle());
  // A point near the corner of the screen, outside the popup. No time passes before the check, so
  // the popup has to go at once.
  pointer.Tap(Vec2(20, 20));
  EXPECT_FALSE(popup->IsActive());
}

TEST_F(Deck, ThePopupRedrawsTheStatBarsForEachItem) {
  // The full bar comes first, so the second pass must lower one already drawn: 0.288 + 0.712 = 1,
  // then 0.288 + 0.178 = 0.466.
  for (const int level : {4, 1}) {
    New<EVENT_BATTLE_DECK_CARD_SHOW_INFO>(Gloves(fmt::format(R"({{"lvl": {}}})", level)), false)->Execute();
    Seconds(1);
    const host::Image& bar = Popup("/stats/statsBg/Fire/fillable")->Require<host::Image>();
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.288f + 0.712f * float(level) / 4);
  }
}

TEST_F(Deck, APreviewShowsTheOwnCopyOrElseTheCatalogueItem) {
  const auto levelShown = [](const Ref<Item>& item) {
    New<EVENT_BATTLE_DECK_CARD_SHOW_INFO>(item, true)->Execute();
    return Popup("/Card")->Child(0).Find("lvl")->Require<host::Label>().Text();
  };
  // A separate copy, so that its level 1 can differ from the 7 given to the player's own entry
  // with the same id.
  const auto listed = New<Character>(*character);
  listed->setLevel(1);
  MDomainCache::myCharacters->find(character->getId())->setLevel(7);
  EXPECT_EQ(levelShown(listed), "7");
  // Once locked, the listed item is shown as it stands, even though an own copy exists.
  EXPECT_EQ(levelShown(listed->setLocked(true)), "1");
  EXPECT_EQ(levelShown(Gloves(R"({"id": "sk_999", "idSkin": "sk_999", "lvl": 3})")), "3");

  const Ref<Ability> listedMove = MDomainCache::poolAbilities->getFirst()->getFirst();
  const Ref<Ability> ownMove = MDomainCache::myAbilities->find(listedMove->getIdAbility())->getFirst();
  // Keeps the element the move already has and falls back to fire; the preview must then show the
  // level the own move ended up with.
  ownMove->enchant(ownMove->isEnchanted() ? ownMove->getEnchantment() : "fire");
  EXPECT_EQ(levelShown(listedMove), std::to_string(ownMove->getLevel()));
}

TEST_F(Deck, TheOverlayIsBuiltAgainWhenItsHostHasGone) {
  const auto deck = BuildFor<PBattleDeck>(MDomainCache::player);
  // The second visit counts: the first overlay went down with its root, so the deck has to build
  // another under the new one.
  for (int visit = 0; visit < 2; ++visit) {
    const Ref<MCanvas> recovery = MFactory::NULL_WORLD(page)->SetName("recovery");
    deck->OverrideCardsInfoRoot(recovery);
    Frames();
    TapAndWait(Card(0));
    EXPECT_TRUE(Has("recovery/CardInfo"));
    recovery->Destroy();
    Frames();
  }
  // The last root given to the deck is destroyed by now, and a tap must still bring up a popup.
  deck->SetQuestionMarks().Update();
  TapAndWait(Card(0));
  EXPECT_TRUE(Popup());
}

using FighterFigure = CatalogueViewTest;

TEST_F(FighterFigure, WearsWhatItIsGivenAndOtherwiseItsFightersOwn) {
  const Ref<Character> own = MDomainCache::player->getCharacter();
  const auto figure = BuildFor<PFighterUI>(MDomainCache::player);
  // Lists the pictures in drawing order without empty slots and boxes. Frames pass first so that a
  // change of clothes can reach the skeleton.
  const auto pictures = [&] {
    Frames();
    const host::Skeleton& skeleton = At("view").Child(0).Require<host::SkeletonPlayer>().GetSkeleton();
    std::string names;
    for (const int slot : skeleton.DrawOrder()) {
      const host::Attachment* shown = skeleton.AttachmentOf(slot);
      if (shown && !shown->IsBox()) names += shown->image + " ";
    }
    return names;
  };
  figure->ReloadFighter();
  EXPECT_THAT(pictures(), testing::HasSubstr(own->getEquipedBelt()->getEquipName()));
  figure->SetSkinManual("char_corvane", "", "", "");
  // The chosen character picture has to appear together with a belt and the fighter's own kimono,
  // so a single manual choice does not strip the rest.
  for (const std::string& worn : {"char_corvane"s, "belt_black"s, own->getKimono()->getEquipName()}) {
    EXPECT_THAT(pictures(), testing::HasSubstr(worn));
  }
}

}  // namespace
