/*
 * Builds the box that describes several elixirs and checks the picture and caption for each kind,
 * then the animations that open and close it.
 */
#include "shop/elixirs/info_box_multiple.h"

#include "shop/model/elixir.h"
#include "support/widget_test.h"

namespace {

class MultipleItemsBox : public WidgetTest {
 protected:
  // The bonus of 3 is what the captions 3x and -3h are made from.
  static Ref<Elixir> OfKind(ElixirType type) { return New<Elixir>(ItemInfo{}, "", /*lvl=*/1, /*bonus=*/3, type, 0); }
};

TEST_F(MultipleItemsBox, PicturesEachKindOfElixir) {
  using enum ElixirType;
  const std::pair<ElixirType, const char*> cases[] = {{WIN_BONUS, "After"},
                                                      {TIME_REDUCE, "image: Icon_Clock"},
                                                      {LOSE_RETRY, "image: Text_Fight"},
                                                      {UPGRADE_CHEST, "image: Shop_Chest_Random"},
                                                      {UNLOCK_TOURNAMENT, "Map_newyork"}};
  for (const auto& [kind, part] : cases) {
    // Naming each box after its kind keeps the paths apart.
    Build<PInfoBoxMultipleItems>(ToString(kind))->SetElixirDescription(OfKind(kind));
    EXPECT_TRUE(IsShown(ToString(kind) + "/frame/" + part));
  }
  EXPECT_EQ(TextAt("WIN_BONUS/frame/1"), "3x");
  EXPECT_EQ(TextAt("TIME_REDUCE/frame/1"), "-3h");
}

TEST_F(MultipleItemsBox, ShrinksOnATapAndGoesHalfASecondLater) {
  const auto box = Build<PInfoBoxMultipleItems>();
  box->PrepareBlock().PlayScaleAnimation();
  Seconds(0.4f);
  EXPECT_FLOAT_EQ(box->Frame()->GetScale().x, 1.65f);

  Tap(box->Frame());
  Seconds(0.4f);
  EXPECT_FLOAT_EQ(box->Frame()->GetScale().x, 0);
  // A second tap while the box is closing must not put off its end: 0.6 seconds after the first
  // tap it is gone.
  Tap(box->Frame());
  Seconds(0.2f);
  EXPECT_FALSE(box);
  // Runs past the moment at which a closing started by the second tap would fall due.
  Seconds(0.5f);
}

}  // namespace
