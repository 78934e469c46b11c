/*
 * Tests the views around upgrading: the gem the tutorial points at, the move screen's buttons, and
 * the item popup while its upgrade is shown. The fixture works on the cached player, whose
 * balances SetBalance() sets, and reads the views through their nodes. Time passes only through
 * Seconds(), so a show can be caught halfway.
 */
#include <gmock/gmock.h>

#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "host/scene/node.h"
#include "host/ui/button.h"
#include "items/commands/ability_upgrade_commands.h"
#include "items/model/ability.h"
#include "items/model/my_abilities.h"
#include "items/model/skin.h"
#include "items/views/ability_screen.h"
#include "items/views/element_panel.h"
#include "items/views/item_info.h"
#include "support/catalogue_view_test.h"
#include "support/records/cards.h"

namespace {

class UpgradeViews : public CatalogueViewTest {
 protected:
  // The player can only add, so the difference is added: from 1000 to 499 that is -501.
  void SetBalance(const char* particle, int amount) {
    player.addParticle(amount - player.getParticlesByType(particle), particle);
  }

  /// Whether a tap on the node would run its command.
  bool TakesTaps(const std::string& path) const { return At(path).Require<host::Button>().IsEnabled(); }

  static bool Shows(const Ref<PMSAbility>& screen, const std::string& path) {
    return screen->Root()->GetNode().Find(path)->IsActiveInHierarchy();
  }

  // Bound once to the player cached when the fixture is built; a test that puts another player
  // into the cache would go on changing the old one.
  Player& player = *MDomainCache::player;
};

TEST_F(UpgradeViews, TheTutorialPointsAtAGemThatLeavesAHundredOfItsParticle) {
  // Level 2 of the small table costs 400.
  const auto panel = New<PAbilityCardEnchant>(MFactory::NULL_WORLD(page));
  panel->SetSharedData(MakeAbility("ab_11", R"({"enchantmentLvl": 2})"), nullptr, nullptr);
  // Leaf, drop, spark and the expected element. At a cost of 400, 500 leaves exactly 100 and is
  // enough, while 499 leaves 99 and is not. When drop and spark both suffice, water goes before
  // fire.
  const std::tuple<int, int, int, std::optional<std::string>> cases[] = {
      {500, 50, 50, "wind"}, {499, 50, 50, std::nullopt}, {499, 500, 500, "water"}, {0, 0, 500, "fire"}};
  for (const auto& [leaf, drop, spark, element] : cases) {
    SetBalance("leaf", leaf);
    SetBalance("drop", drop);
    SetBalance("spark", spark);
    EXPECT_EQ(panel->TutorialHandElement(), element) << leaf << " " << drop << " " << spark;
  }
  // The balances are still those of the last case, 0, 0 and 500.
  panel->SetSharedData(MakeAbility("ab_11", R"({"enchantmentLvl": 2, "enchantment": "fire"})"), nullptr, nullptr);
  EXPECT_EQ(panel->TutorialHandElement(), "fire") << "only its own element upgrades a copy";
}

TEST_F(UpgradeViews, TheScreenOffersUseForACopyThatIsNotEquipped) {
  Ref<PMSAbility> screen;
  const std::string equipped = player.getActiveAbilities().front();
  // Open fills the empty reference, and the second Open below gets the same variable.
  PMSAbility::Open(screen, MDomainCache::myAbilities->findAbility(equipped), nullptr);
  EXPECT_FALSE(Shows(screen, "Equip"));
  for (const Ref<AbilitySlot>& slot : *MDomainCache::myAbilities) {
    for (const Ref<Ability>& copy : *slot) {
      if (player.hasActiveAbility(copy)) continue;
      PMSAbility::Open(screen, copy, nullptr);
      EXPECT_TRUE(Shows(screen, "Equip"));
      EXPECT_TRUE(Shows(screen, "leftAb"));
      EXPECT_TRUE(Shows(screen, "rightAb"));
      // One copy is enough; the failure below is reached only if the loops find none.
      return;
    }
  }
  FAIL() << "every copy is equipped";
}

TEST_F(UpgradeViews, AnItemsShowAfterItsUpgradeGivesItsTapsBackAlsoWhenStopped) {
  const Ref<Skin> skin = MakeSkin("sk_31", "gloves", R"({"icon": "Belt_Red", "fireCoef": 1})");
  const auto info = BuildFor<PItemInfo>(skin);
  info->SetUseAndUpgrade(true, true);
  const std::string upgrade = "view/Upgrade/middleRoot/button";

  const Routine show = New<PIPELINE_ITEM_AFTER_UPGRADE>(skin, info)->iExecute();
  // The taps are already off when iExecute returns, before any frame has run.
  EXPECT_FALSE(TakesTaps(upgrade));
  Seconds(1.1f);
  EXPECT_FALSE(show.IsRunning());
  EXPECT_TRUE(TakesTaps(upgrade));

  const Routine stopped = New<PIPELINE_ITEM_AFTER_UPGRADE>(skin, info)->iExecute();
  // Halfway through the show, which the first run proved to be over after 1.1 seconds. The
  // assertion makes sure there is something to give back.
  Seconds(0.5f);
  ASSERT_FALSE(TakesTaps(upgrade));
  // The taps return at the stop itself, with no further frame.
  stopped.Stop();
  EXPECT_TRUE(TakesTaps(upgrade));
}

}  // namespace
