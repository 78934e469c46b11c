/*
 * Checks the tiles that show a fight's rewards: rows of them, single chests and badges. Build puts
 * a view over the main menu, so no fight is needed, and the tests compare its texts and the
 * player's balances before and after an elixir or a multiplied count.
 */
#include "fight/end_screens/reward_tiles.h"

#include "chests/model/chest.h"
#include "fight/end_screens/reward_badge.h"
#include "fight/end_screens/reward_groups.h"
#include "framework/view_kit.h"
#include "play/end_screen_test.h"
#include "shop/model/elixir.h"

namespace {

class RewardTiles : public EndScreenTest {
 protected:
  void SetUp() override { StartAtMainMenu("red"); }

  template <class View, class Model>
  static Ref<View> Build(const std::string& name, const Model& model) {
    const auto view = New<View>(MFactory::NULL_WORLD(nullptr)->SetName(name));
    view->SetSharedData(model).Render();
    return view;
  }

  static int Balance(const char* currency) { return MDomainCache::player->getParticlesByType(currency); }

  /// The frames from now at which each tile of a new row of three appears.
  std::vector<int> PopInFrames(const std::string& name) {
    Build<PWSParticleRewards>(name, RewardList(3, New<Reward>("leaf", 4)))->Populate();
    std::vector<int> frames;
    // The number of tiles found so far is also the index of the next one sought. If a tile never
    // comes, the loop ends after frame 199 and the short list fails the comparison.
    for (int frame = 1; frames.size() < 3 && frame < 200; ++frame) {
      game->Frames();
      if (game->Find(name + "/rewards/Reward: " + std::to_string(frames.size()) + "/win_leaf")) frames.push_back(frame);
    }
    return frames;
  }
};

// Allows one frame of delay: AboutFrame(90) accepts 90 and 91.
auto AboutFrame(int frame) { return testing::AllOf(testing::Ge(frame), testing::Le(frame + 1)); }

TEST_F(RewardTiles, ARowPopsInOneByOneAndLaterRowsALittleLater) {
  EXPECT_THAT(PopInFrames("first"), testing::ElementsAre(AboutFrame(90), AboutFrame(108), AboutFrame(126)));
  // Tiles follow each other by 18 frames in both rows, but this row starts 6 frames later, at 96,
  // counted from its own Populate.
  EXPECT_THAT(PopInFrames("second"), testing::ElementsAre(AboutFrame(96), AboutFrame(114), AboutFrame(132)));
}

TEST_F(RewardTiles, AnElixirMultipliesTheRowAndTheBalances) {
  const int sparks = Balance("spark");
  const int drops = Balance("drop");
  const auto row = Build<PWSParticleRewards>("row", RewardList{New<Reward>("spark", 10), New<Reward>("drop", 5)});
  row->Populate().ElixirUpdate(New<Elixir>(ItemInfo{}, "", 1, /*bonus=*/3, ElixirType::WIN_BONUS, 1), nullptr);
  // The bonus of 3 turns the shown 10 into +30, while the balance has grown by 10 * (3 - 1) = 20,
  // the extra share alone. In the same way 5 drops add 10.
  EXPECT_EQ(Balance("spark"), sparks + 20);
  EXPECT_EQ(Balance("drop"), drops + 10);
  EXPECT_EQ(game->TextOf("Reward: 0/count"), "+30");
  EXPECT_GT(ColorOf("Reward: 1/count").g, ColorOf("Reward: 1/count").r);
}

TEST_F(RewardTiles, NeitherAnEmptyRowNorADestroyedOneOffersToDouble) {
  Build<PWSParticleRewards>("empty", RewardList())->Populate();
  Build<PWSParticleRewards>("left", RewardList{New<Reward>("rock", 3)})->Populate().DestroyNew();
  game->Seconds(2);
  EXPECT_FALSE(game->Find("ElixirOffer"));
}

TEST_F(RewardTiles, AnUpgradedChestIsRedrawnAndFetchedAlsoWhenItsTileIsGone) {
  const auto tile = Build<PWSChest>("tile", New<Reward>("silver"));
  const int fetches = RequestsTo("chest/getmy");
  tile->ElixirUpdate(nullptr, New<Chest>("gold"));
  EXPECT_EQ(game->Get("tile/silver").Position().y, New<Chest>("gold")->getWinScreenProperties().y);

  tile->DestroyNew();
  game->Frames(2);
  // The reference keeps the tile callable after its node is gone. Each of the two updates fetches
  // the chests once, hence the 2 below.
  tile->ElixirUpdate(nullptr, New<Chest>("epic"));
  game->Frames(2);
  EXPECT_EQ(RequestsTo("chest/getmy"), fetches + 2);
}

TEST_F(RewardTiles, ABadgeFlipsToItsMultipliedCount) {
  const int leaves = Balance("leaf");
  Build<PWSReward>("badge", New<Reward>("leaf", 6))->Show(0).IncreaseCount(2);
  // Only the plain 6 are added to the balance; the multiplied 6 * 2 = 12 is merely shown, once the
  // badge has flipped.
  EXPECT_EQ(Balance("leaf"), leaves + 6);
  EXPECT_EQ(game->TextOf("textBG/text"), "+6");
  game->Seconds(0.5f);
  EXPECT_EQ(game->TextOf("textBG/text"), "12");
}

}  // namespace
