/*
 * Tests the badges that AMCardPrefab puts on a card, through a minimal subclass that draws an icon
 * and a level. The badges follow two things: the switches on the card and the flags on the item,
 * which are read again at Update.
 */
#include "items/views/card_prefab.h"

#include "support/records/cards.h"
#include "support/widget_test.h"

namespace {

class PPlainCard final : public AMCardPrefab<PPlainCard> {
 public:
  using AMCardPrefab::AMCardPrefab;

  PPlainCard& SetModel(const Ref<BaseObject>& baseObject) override {
    item = baseObject.To<Item>();
    return *this;
  }
  PPlainCard& RenderAdditionalData() override { return *this; }
  void Update() override { RenderLocked().RenderNew(); }

 private:
  void RenderPipeline() override {
    // The icon and level are made before the base pipeline runs, as the badges hang under the
    // icon.
    icon = MFactory::CreateMButton(root, nullptr, "icon", nullptr, 0, 0, 1);
    level = MFactory::CreateMText(icon, "1", "level", 0, 0, 50);
    AMCardPrefab::RenderPipeline();
  }
};

using CardPrefab = WidgetTest;

TEST_F(CardPrefab, ShowsOnlyTheBadgesSwitchedOnAndFollowsItsItem) {
  const Ref<Item> item = MakeAbility("1", R"({"rareness": "EPIC"})")->setIsNew(true).setLocked(true);
  const Ref<PPlainCard> card = New<PPlainCard>(page)->SetModel(item).Render();
  EXPECT_EQ(At("icon").ChildCount(), 1);

  card->ShowNew(true).ShowLocked(true).Update();
  // A second Update must not add the badges again: the level, the new badge and the lock make
  // three children.
  card->Update();
  EXPECT_EQ(At("icon").ChildCount(), 3);
  EXPECT_EQ(ImageAt("icon/abIcon")->GetSpriteName(), "Locked_Ability_Epic_Legendary");
  EXPECT_EQ(ImageAt("icon")->GetColor().a, 96);
  EXPECT_FALSE(At("icon/level").IsActive());

  item->setIsNew(false).setLocked(false);
  card->Update();
  // Lets frames pass so that the removed badges are gone from the tree before it is searched.
  Frames();
  EXPECT_FALSE(Has("icon/new") || Has("icon/abIcon"));
  EXPECT_EQ(ImageAt("icon")->GetColor().a, 255);
  EXPECT_TRUE(At("icon/level").IsActive());
}

}  // namespace
