/*
 * Renders the item and ability cards, the item panel and the stat gauges against the whole
 * catalogue, and checks what is shown by the paths of the nodes. A test builds a view for one
 * item, changes the item or the player, and calls Update, since the views do not follow a change
 * by themselves. Buttons are tried with real taps whose callbacks write into happened, and
 * animations by letting seconds pass. The player and the catalogue pools come from MDomainCache,
 * so a move is copied before it is enchanted.
 */
#include "customization/customization_scene.h"
#include "host/assets/material.h"
#include "host/skeleton/skeleton_player.h"
#include "items/model/abilities.h"
#include "items/views/ability_card.h"
#include "items/views/ability_view.h"
#include "items/views/cust_stats.h"
#include "items/views/item_card_view.h"
#include "items/views/item_info.h"
#include "support/catalogue_view_test.h"
#include "support/records/cards.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class CardViews : public CatalogueViewTest {
 protected:
  static Ref<Skin> Gloves(int level = 1) {
    // The doubled braces are fmt's escape for the single braces of the JSON; the last pair takes
    // the level.
    return MakeSkin("sk_31", "gloves", fmt::format(R"({{"icon": "Belt_Red", "fireCoef": 1, "lvl": {}}})", level));
  }

  /// A fresh copy of a move of the catalogue.
  static Ref<Ability> Move(std::string_view moveId) {
    // Searches pool by pool for the move's own id, without a copy number. The result is a copy, so
    // enchanting it leaves the catalogue as it is.
    for (const Ref<Abilities>& pool : *MDomainCache::poolAbilities) {
      for (const Ref<Ability>& move : *pool) {
        if (move->getIdAbility() == moveId) return New<Ability>(move, 0)->calculateOther();
      }
    }
    // An id that no pool holds gives an empty reference, so callers pass ids of the catalogue.
    return nullptr;
  }

  void SetBalance(const char* particle, int amount) {
    // addParticle changes a balance by an amount, so the difference is added: from 1000 to 200 it
    // adds -800.
    player.addParticle(amount - player.getParticlesByType(particle), particle);
  }

  bool IsGrey(const std::string& path) const {
    const Ref<host::Material> material = ImageAt(path)->GetGraphic().GetMaterial();
    // An image without a material of its own counts as not grey.
    return material && material->IsGrey();
  }

  // Bound to the player that the cache held when the fixture was made. After a test puts in
  // another player, read MDomainCache::player instead, as the last lines of the gauge test do.
  Player& player = *MDomainCache::player;
};

TEST_F(CardViews, EveryItemOfTheCatalogueCanBeShownAndEveryGemGrowsToTheLastLevel) {
  const auto info = BuildFor<PItemInfo>(Gloves(), "info");
  for (const Ref<Skins>& pool : *MDomainCache::poolSkins) {
    // One panel is used for all the items, so parts left over from the item before would also come
    // to light.
    for (const Ref<Skin>& skin : *pool) info->SetSharedData(skin).Update().PlayUpgradeParticle();
  }
  for (const auto& pool : *MDomainCache::poolCharacters) {
    for (const Ref<Character>& character : *pool) info->SetSharedData(character).Update().AnimateStatsBars();
  }
  const auto card = BuildFor<PAbilityCard>(Move("ab_11"));
  for (const Ref<AbilitySlot>& slot : *MDomainCache::myAbilities) {
    for (const char* element : {"fire", "wind", "water"}) {
      // Starts from an unenchanted copy for each element, since the loop below takes it to the
      // maximum level.
      const Ref<Ability> move = Move(slot->getId());
      while (!move->isMaximumLevel()) {
        move->enchant(element);
        // calculateOther comes first, because the card draws values that are derived from the new
        // level.
        card->SetSharedData(move->calculateOther()).Update().UpdateGem().ShowGemGlow(element).PlayUpgradeParticle();
        // ASSERT stops at the first gem that is too slow, instead of repeating the failure for the
        // levels after it.
        ASSERT_LE(card->GetGemAnimDuration(), 2);
      }
    }
  }
  // Lets the effects started above run, so that an error inside an animation shows up here.
  Seconds(1);
}

TEST_F(CardViews, ARedrawnCardFollowsItsNewItemAndKeepsOneCardsBar) {
  const auto card = BuildFor<PItemCard>(MakeSkin("sk_31", "gloves", R"({"icon": "Belt_Red", "name": "icon"})"));
  EXPECT_FALSE(Has("view/icon/CardsBar"));
  card->ShowAdditionalData(true).Update();
  // Counted with the cards bar already there; the same count after the redraw means that no part
  // was added twice.
  const int parts = At("view/icon").ChildCount();

  const char* legendary = R"({"icon": "Belt_Blue", "rareness": "LEGENDARY", "lvl": 3, "nextLevelCards": 10})";
  card->SetModel(MakeSkin("sk_32", "feet", legendary)).Update();
  EXPECT_EQ(SpriteAt("view/icon"), "Belt_Blue");
  EXPECT_EQ(ImageAt("view/icon")->GetRectTransform().Size(), Vec2(512));
  EXPECT_EQ(TextAt("view/icon/lvl"), "3");
  EXPECT_EQ(At("view/icon/lvl").Position(), Vec3(145, -120, 0));
  EXPECT_EQ(TextAt("view/icon/CardsBar/amount"), "1/10");
  EXPECT_EQ(At("view/icon").ChildCount(), parts);
}

TEST_F(CardViews, UseWorksAgainAfterAWornDefaultSkinAndNothingWorksWhileLocked) {
  const auto info = BuildFor<PItemInfo>(Gloves());
  const auto tapAll = [&] {
    // Cleared so that the result holds the taps of this call alone.
    happened.clear();
    for (const char* button : {"view/Use", "view/Upgrade"}) {
      // A hidden button cannot be tapped, so it is left out and its name does not appear in the
      // result.
      if (IsShown(button)) Tap(At(button));
    }
    return happened;
  };
  info->SetEvents(Note("use"), Note("upgrade")).SetUseOnly(true);
  // SetUseOnly(true) stands for a default skin that is already worn: neither button reacts.
  EXPECT_THAT(tapAll(), ElementsAre());
  info->SetUseAndUpgrade(true, true);
  EXPECT_THAT(tapAll(), ElementsAre("use", "upgrade"));

  info->LockActions();
  EXPECT_THAT(tapAll(), ElementsAre());
  // A tap beside the panel normally closes it. The same tap is tried twice, locked and unlocked,
  // so the lock is the one difference.
  pointer.Tap(Vec2(20, 20));
  EXPECT_TRUE(info->IsActive());
  info->UnlockActions();
  pointer.Tap(Vec2(20, 20));
  EXPECT_FALSE(info->IsActive());
}

TEST_F(CardViews, TheUpgradeButtonTellsWhatIsMissing) {
  const std::string button = "view/Upgrade/middleRoot/button";
  // One short of the price of 201.
  SetBalance("spark", 200);
  const auto info = BuildFor<PItemInfo>(Gloves());
  info->SetUseAndUpgrade(false, false);
  EXPECT_TRUE(IsGrey(button));
  info->SetUseAndUpgrade(true, false);
  // The button keeps its colour when the particles are missing and shows the price in red instead;
  // grey is for an upgrade that is not possible at all.
  EXPECT_FALSE(IsGrey(button));
  EXPECT_THAT(TextAt(button + "/text"), HasSubstr("<color=#FF1E1EFF>201"));

  SetBalance("spark", 201);
  // The panel does not watch the balance, so the price is drawn again on request.
  info->UpdatePrice();
  EXPECT_EQ(TextAt(button + "/text"), "Upgrade\n201>");
  EXPECT_EQ(SpriteAt(button), "Cards_Button_Green");

  // Level 4 is the last for a skin, and then the text replaces the price.
  info->SetSharedData(Gloves(4)).Update().SetUpgradeOnly(true, true);
  EXPECT_TRUE(IsGrey(button));
  EXPECT_EQ(TextAt(button + "/text"), "Max level");
}

TEST_F(CardViews, TheBlockHasAnArrowWhileItsNextLevelCanBePaidAndNeverACardsBar) {
  const auto card = BuildFor<PAbility>(New<Ability>(player.getBlockLvl()));
  const auto showsArrowWith = [&](int rocks) {
    SetBalance("rock", rocks);
    // The arrow is decided at Update, so the balance has to be set before it.
    card->ShowAdditionalData(true).Update();
    return IsShown("view/blockParent/arrow");
  };
  EXPECT_TRUE(showsArrowWith(player.getBlockCost()));
  // The exact cost is enough and one rock less is not.
  EXPECT_FALSE(showsArrowWith(player.getBlockCost() - 1));
  while (!player.isBlockMax()) player.enchantBlock();
  // At the maximum there is no next level, so no balance brings the arrow back.
  EXPECT_FALSE(showsArrowWith(1'000'000));
  EXPECT_FALSE(Has("view/abFrame/CardsBar"));
}

TEST_F(CardViews, TheLargeCardShowsEachHitsPointsAndAGemOnceItHasAnElement) {
  const auto gemOrder = [&] { return At("view/card/Gem/gemRoot").Require<host::Canvas>().SortingOrder(); };
  const auto card = BuildFor<PAbilityCard>(Move(CONSTANTS_ABILITY::KIZAMI_TSUKI_ID));
  EXPECT_EQ(SpriteAt("view/card/points1"), "Ability_Card_1");
  EXPECT_FALSE(IsShown("view/card/points2"));
  EXPECT_TRUE(IsShown("view/card/EnchParticles/bg"));
  // Without an element the gem is sorted behind the card; with one it moves to 5, in front.
  EXPECT_EQ(gemOrder(), -1);

  const Ref<Ability> combination = Move(CONSTANTS_ABILITY::GYAKU_MAWASHI_ID);
  combination->enchant("water");
  card->SetSharedData(combination->calculateOther()).Update().UpdateGem();
  EXPECT_TRUE(IsShown("view/card/points2"));
  EXPECT_EQ(SpriteAt("view/card/points2"), "Ability_Card_1");
  // A combination has two hits with points of their own: 3 on the first badge and 1 on the second.
  EXPECT_EQ(SpriteAt("view/card/points1"), "Ability_Card_3");
  EXPECT_FALSE(IsShown("view/card/EnchParticles/bg"));
  EXPECT_EQ(gemOrder(), 5);
  // The gem's animation is chosen by level, so its name has to follow the level of the enchanted
  // move.
  EXPECT_EQ(At("view/card/Gem/gemRoot/gem").Require<host::SkeletonPlayer>().CurrentEntry().animation->name,
            fmt::format("lvl_{}", combination->getLevel()));
}

TEST_F(CardViews, AGaugeWaitsForItsPageThenShowsTheDifferenceAndLaterTheNewValue) {
  const std::string gauge = "view/EarthStat/btnBloop/";
  const std::string bar = gauge + "Customization_Stat_earth/fillable";
  const int before = player.getFinalBonus("earth");
  const auto stats = Build<PCustStats>();
  // The bar does not start empty: 0 is drawn at 0.35 and 1600 fills it, so a bonus of 800 gives
  // 0.675.
  EXPECT_FLOAT_EQ(FillAt(bar), 0.35f + 0.65f * float(before) / 1600);
  stats->Update();
  // Without a change in the bonus, Update starts no animation.
  EXPECT_EQ(Routines(), 0);

  player.enchantBlock();
  const int after = player.getFinalBonus("earth");
  SCustomization& scene = SCustomization::Create("Customization").SetupRoot();
  // The page is hidden during the update and for three seconds after it; the animation must wait,
  // or the player would miss it.
  scene.Root()->Disable();
  stats->Update();
  Seconds(3);
  scene.Root()->Enable();
  Seconds(1);
  // One second after the page is back, the difference is shown beside the old value; a second
  // later the new value takes over.
  EXPECT_EQ(TextAt(gauge + "toAdd"), fmt::format("+{}", after - before));
  EXPECT_EQ(At(gauge + "toAdd").Require<host::Label>().GetColor(), (Color{0, 255, 0}));
  EXPECT_EQ(TextAt(gauge + "baseValue"), std::to_string(before));
  Seconds(1);
  EXPECT_EQ(TextAt(gauge + "baseValue"), std::to_string(after));
  // Once animated, the bar runs from 0.305 instead of 0.35, so 800 would give 0.6525; 1600 still
  // fills it.
  EXPECT_FLOAT_EQ(FillAt(bar), 0.305f + 0.695f * float(after) / 1600);

  MDomainCache::player = MakePlayer();
  stats->Update();
  // The new player's bonus is lower, so the number brings its own minus sign and the colour has
  // full red.
  EXPECT_EQ(TextAt(gauge + "toAdd"), std::to_string(MDomainCache::player->getFinalBonus("earth") - after));
  EXPECT_EQ(At(gauge + "toAdd").Require<host::Label>().GetColor().r, 255);
}

}  // namespace
