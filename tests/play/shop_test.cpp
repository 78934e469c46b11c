// The shop played through taps alone: its page, its purchases, its chest previews and its redeem codes.
#include <gmock/gmock.h>

#include "app/reconnect/reconnect.h"
#include "app/scenes/static_objects.h"
#include "chests/model/reward.h"
#include "domain/constants/valute.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/entities/camera.h"
#include "framework/entities/scroll_content.h"
#include "framework/entities/scroll_view.h"
#include "host/render/drawable.h"
#include "host/render/screen.h"
#include "host/scene/node.h"
#include "host/services/local_services.h"
#include "host/ui/canvas.h"
#include "host/ui/image.h"
#include "play/game_test.h"
#include "play/scroll_to.h"
#include "shop/model/promo_code.h"
#include "shop/model/shop.h"
#include "shop/model/shop_reward.h"
#include "shop/model/shop_sections.h"
#include "shop/shop_scene.h"
#include "shop/views/page/shop_page.h"
#include "shop/views/page/shop_reload.h"

namespace {

constexpr const char* kItemBuy = "ShopOfferCard/frame/buy/middleRoot/button";
constexpr const char* kBundleBuy = "ShopOfferParticle/frame/buy/middleRoot/button";
constexpr const char* kChestBuy = "ShopOfferChest/frame/ScaledCanvas/Buy/middleRoot/button";
constexpr const char* kShowItems = "ShopOfferChest/frame/ScaledCanvas/ShowItems/middleRoot/button";
constexpr const char* kPreviewGrid = "LegendartyContentPreview/scrollView/viewport/content/ButtonsHolder";
constexpr const char* kCodeInput = "Redeem/input";
constexpr const char* kValidCode = "QUILL2026MARCODE";
constexpr const char* kChestCode = "QUILLCHESTCODE01";

class ShopScenario : public GameTest {
 protected:
  void Grant(const std::string& reward, int count) {
    server.Post("debug/addreward", Json().Set("id", account.id).Set("reward", reward).Set("count", count));
  }

  /// A bought or taken chest opens over the shop; this taps it open, through its rows, and closes it.
  void OpenTheChest() {
    game->Until("ChestMiddleScreen");
    game->Seconds(2.5f);
    for (int taps = 0; game->Find("ChestMiddleScreen") && taps < 20; ++taps) {
      game->Tap("ChestMiddleScreen/uiElements/tap");
      game->Seconds(1.6f);
    }
    EXPECT_TRUE(game->Find("ShopNew")) << "the shop comes back";
  }

  /// How much lighter the screen is, from this share of its height down, for what the path names.
  float LightOf(std::string_view path, float fromHeight) {
    const auto light = [&](const host::Pixels& picture) {
      double sum = 0;
      for (int y = int(float(picture.height) * fromHeight); y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
          const Color c = picture.At(x, y);
          sum += c.r + c.g + c.b;
        }
      }
      return sum;
    };
    const double lit = light(game->Picture());
    host::Node& effect = game->Get(path);
    effect.SetActive(false);
    game->Frames(1);
    const double dark = light(game->Picture());
    effect.SetActive(true);
    return float(lit / dark - 1);
  }

  /// On the shop page, with plenty to spend.
  void OpenShop(const std::string& belt, bool rich = true) {
    SignUp(belt);
    if (rich) {
      for (const char* particle : {"spark", "drop", "leaf"}) Grant(particle, 20000);
      Grant("diamond", 20000);
    }
    Launch();
    UntilMainMenu();
    game->Tap("ChooseShop/action");
    game->Seconds(1.5f);
  }

  static PShopNew& Page() { return *SShop::Instance().ShopNew; }
  static const Shop& TheShop() { return *MDomainCache::shop; }
  static Player& Me() { return *MDomainCache::player; }

  void ScrollTo(const std::string& path) { ::ScrollTo(*game, path); }

  /// The path of the card of a daily item.
  static std::string ItemCard(int entry) {
    return "ShopItems/contBig/node/" + TheShop().getItems()->getRewards().at(entry)->getReward()->getDisplayTitle();
  }

  /// The first daily item after the free chest whose price is, or is not, in diamonds.
  static int ItemPricedIn(bool diamonds) {
    const auto& items = TheShop().getItems()->getRewards();
    for (int i = 1; i < std::ssize(items); ++i) {
      if (items[i]->getPrice()->isDiamond() == diamonds) return i;
    }
    return -1;
  }

  void TypeCode(const std::string& code) {
    ScrollTo(kCodeInput);
    game->Tap(kCodeInput);
    game->Type(code);
    game->Key("return");
    game->Seconds(1);
  }

  void BuyItemAnswered(const host::HttpResponse& answer);
  void PreviewEachChest(const std::string& belt);

  int Balance(const std::string& currency) const {
    return server.Get("player/getmy/" + account.id)["parram"][currency].AsInt();
  }
};

TEST_F(ShopScenario, ScrollsThroughEverySectionWithTheSpecialOfferAndTheCountdowns) {
  OpenShop("orange");
  EXPECT_FALSE(Page().SpecialOfferHidden());
  const std::string countdown = game->TextOf("ShopItems/bg1/titleBg/subtitle/Timer/time");
  EXPECT_FALSE(countdown.empty());
  EXPECT_EQ(game->TextOf("shopSpecialOffer/bgWood/titleBg/subtitle/Timer/time"), countdown);
  Shot("shop_offer");
  // The offer's fighter card opens its information; a currency of the offer opens nothing.
  const auto& rewards = TheShop().getSpecialOffer()->getRewards();
  game->Tap("Content/" + rewards.front()->getIcon());
  game->Seconds(1);
  EXPECT_TRUE(game->Find("ItemInfo"));
  Shot("shop_offer_item_info");
  game->Tap(Vec2(host::screen::Size().x / 2, host::screen::Size().y * 0.05f));
  game->Seconds(0.5f);
  EXPECT_FALSE(game->Find("ItemInfo"));
  game->Tap("Content/" + rewards.back()->getIcon());
  game->Seconds(1);
  EXPECT_FALSE(game->Find("ItemInfo"));
  for (const char* section :
       {"ShopItems/contBig", "ShopChests/contMedium", "ShopDiamonds/contBig", "ShopParticles/contMedium", kCodeInput}) {
    ScrollTo(section);
    Shot(std::string("shop_") + std::string(section).substr(0, std::string(section).find('/')));
  }
  // A tap on a coin of the bar leads back to the packs.
  Page().ResetScroll();
  game->Frames();
  game->Tap("ChooseMainMenu/action");
  game->Seconds(1.5f);
  game->Tap("Currencies/diamondMedalBG");
  game->Seconds(2);
  EXPECT_EQ(MCamera::Main()->GetPosition().x, 1168);
  EXPECT_FLOAT_EQ(Page().ScrollPosition(), 3145);
  Shot("shop_diamonds_by_bar");
}

TEST_F(ShopScenario, TheDailyItemsReloadShowsTheSpecialOfferOnlyWhileItIsForSale) {
  OpenShop("orange");
  const auto reload = [&] {
    const int before = RequestsTo("shop/getmy/");
    New<PIPELINE_SHOP_ITEMS_REFRESH>(Page().Items(), Page().SpecialOffer())->Execute();
    game->Seconds(1);
    EXPECT_EQ(RequestsTo("shop/getmy/") - before, 1);
  };
  ASSERT_FALSE(Page().SpecialOfferHidden());
  Json without = server.Get("shop/getmy/" + account.id);
  for (auto& [key, member] : without.AsObject()) {
    if (key == "parram")
      std::erase_if(member.AsObject(), [](const auto& pair) { return pair.first == "specialOffer"; });
  }
  AnswerWith("shop/getmy/", Answered(without.Dump()));
  reload();
  game->Network().intercept = nullptr;
  EXPECT_TRUE(Page().SpecialOfferHidden()) << "the placeholder offer is never shown";

  reload();
  EXPECT_FALSE(Page().SpecialOfferHidden()) << "the new shop sells one again";
}

TEST_F(ShopScenario, AWhiteBeltSeesTheLockerAndStillLeavesByTheBar) {
  OpenShop("white", /*rich=*/false);
  EXPECT_TRUE(Page().HasLocker());
  EXPECT_TRUE(Page().SpecialOfferHidden());
  Shot("shop_locked");
  game->Tap("ChooseMainMenu/action");
  game->Seconds(1.5f);
  EXPECT_EQ(MCamera::Main()->GetPosition().x, 0);
}

TEST_F(ShopScenario, BuysADailyItemInParticlesAndOneInDiamonds) {
  OpenShop("orange");
  for (const bool diamonds : {false, true}) {
    const int entry = ItemPricedIn(diamonds);
    ASSERT_GT(entry, 0);
    const Ref<ShopReward> item = TheShop().getItems()->getRewards()[entry];
    const std::string currency = item->getPrice()->getValute();
    const int before = Me().getParticlesByType(currency);
    ScrollTo(ItemCard(entry));
    game->Tap(ItemCard(entry));
    game->Seconds(0.5f);
    Shot(diamonds ? "item_offer_diamonds" : "item_offer_particles");
    game->Tap(kItemBuy);
    game->Seconds(0.3f);
    game->Tap("ShopOfferCard/blocker/blocker");
    EXPECT_TRUE(game->Find("ShopOfferCard/frame")) << "a tap beside the popup closes it while the purchase holds it";
    game->Seconds(2);
    EXPECT_EQ(before - Me().getParticlesByType(currency), int(item->getPrice()->getCost()));
    EXPECT_EQ(game->TextOf(ItemCard(entry) + "/price"), "Purchased");
    EXPECT_FALSE(game->Find("ShopOfferCard/frame"));
    ExpectInStepWithServer();
    // A bought item only shakes its price.
    game->Tap(ItemCard(entry));
    game->Seconds(0.5f);
    EXPECT_FALSE(game->Find("ShopOfferCard/frame"));
  }
}

TEST_F(ShopScenario, BuysABundleTwiceFromOneOpenPopup) {
  OpenShop("orange");
  ScrollTo("ShopParticles/contMedium");
  const int sparks = Me().getSpark();
  game->Tap("ShopParticles/contMedium/node/60");
  game->Seconds(0.5f);
  Shot("bundle_offer");
  for (int bought = 1; bought <= 2; ++bought) {
    game->Tap(kBundleBuy);
    game->Seconds(1);
    EXPECT_EQ(Me().getSpark() - sparks, 200 * bought);
  }
  EXPECT_TRUE(game->Find("ShopOfferParticle/frame"));
  ExpectInStepWithServer();
}

TEST_F(ShopScenario, BuysAChestAndTakesTheFreeOneThenForAnAdvert) {
  OpenShop("orange");
  ScrollTo("ShopChests/contMedium");
  const int diamonds = Me().getDiamond();
  game->Tap("ShopChests/contMedium/node/Samurai Chest");
  game->Seconds(0.5f);
  Shot("chest_offer");
  game->Tap(kChestBuy);
  game->Seconds(1.5f);
  EXPECT_LT(Me().getDiamond(), diamonds);
  EXPECT_EQ(Me().getDiamond(), Balance("diamond"));
  EXPECT_EQ(RequestsTo("chest/buy"), 1);
  Shot("bought_chest");
  OpenTheChest();
  ExpectInStepWithServer();

  ScrollTo(ItemCard(0));
  game->Tap(ItemCard(0));
  game->Seconds(1.5f);
  EXPECT_EQ(RequestsTo("chest/buy"), 2);
  OpenTheChest();
  EXPECT_EQ(game->TextOf(ItemCard(0) + "/price"), "Watch ad");
  game->Services().outcomes.adverts = host::AdvertResult::Skipped;
  game->Tap(ItemCard(0));
  game->Seconds(1.5f);
  EXPECT_EQ(RequestsTo("chest/buy"), 2) << "a skipped advert grants nothing";
  game->Services().outcomes.adverts = host::AdvertResult::Finished;
  game->Tap(ItemCard(0));
  game->Seconds(1.5f);
  EXPECT_EQ(RequestsTo("chest/buy"), 3);
  OpenTheChest();
  ExpectInStepWithServer();
}

TEST_F(ShopScenario, AChestCardShowsTheChestThatItOffersAfterAReload) {
  OpenShop("orange");
  const std::vector<Ref<ShopReward>> before = TheShop().getChests()->getRewards();
  ASSERT_GE(before.size(), 2u);
  // The reload's bundle lists the shop's chests the other way round.
  Json reversed = server.Get("init/getallmy/" + account.id);
  const auto member = [](Json& object, std::string_view name) -> Json& {
    return std::ranges::find(object.AsObject(), name, &Json::Object::value_type::first)->second;
  };
  std::ranges::reverse(member(member(member(member(reversed, "parram"), "myShop"), "chests"), "rewards").AsArray());
  AnswerWith("init/getallmy/", Answered(reversed.Dump()));
  SStaticObjects::Instance().Reconnect->ReloadApp();
  UntilReloaded();
  game->Network().intercept = nullptr;
  game->Tap("ChooseShop/action");
  game->Seconds(1.5f);
  const Ref<ShopReward> now = TheShop().getChests()->getRewards().front();
  ASSERT_NE(now->getReward()->getType(), before.front()->getReward()->getType());

  // The first card, named after the chest that it was built for, now offers the other one.
  const std::string card = "ShopChests/contMedium/node/" + before.front()->getReward()->getDisplayTitle();
  ScrollTo("ShopChests/contMedium");
  Shot("shop_chests_after_reload");
  EXPECT_EQ(game->TextOf(card + "/title"), now->getReward()->getDisplayTitle());
  EXPECT_EQ(game->TextOf(card + "/price"), now->getPrice()->getCostFull());
  EXPECT_EQ(game->Get(card + "/icon").Require<host::Image>().GetSprite()->Name(), now->getReward()->getIconShop());
  EXPECT_EQ(game->Get(card).Require<host::Image>().GetSprite()->Name(), now->getBorderIcon());
  game->Tap(card);
  game->Seconds(0.5f);
  EXPECT_EQ(game->Get("ShopOfferChest/frame").Require<host::Image>().GetSprite()->Name(),
            "Shop_Chest_Offer_BG_" + now->getReward()->getType());
}

TEST_F(ShopScenario, ABoughtOrRedeemedChestWaitsOnItsScreenForTheServersAnswer) {
  OpenShop("orange");
  const std::vector<std::pair<std::string, std::function<void()>>> ways = {
      {"chest/buy",
       [&] {
         ScrollTo("ShopChests/contMedium");
         game->Tap("ShopChests/contMedium/node/Samurai Chest");
         game->Seconds(0.5f);
         game->Tap(kChestBuy);
       }},
      {"shop/redeemchest",
       [&] {
         server.Post("debug/redeemcode",
                     Json().Set("playerId", account.id).Set("code", kChestCode).Set("rewards", "gold:1"));
         TypeCode(kChestCode);
       }},
  };
  for (const auto& [operation, ask] : ways) {
    SCOPED_TRACE(operation);
    const int rowsTaken = RequestsTo("chest/getitem");
    // Each answer takes three seconds.
    game->Network().latency = 180;
    ask();
    game->UntilTrue("the chest is asked for", [&] { return RequestsTo(operation) == 1; });
    game->Seconds(1);
    Shot("chest_waits_" + operation.substr(0, operation.find('/')));
    ASSERT_TRUE(game->Find("ChestMiddleScreen")) << "the chest waits on its screen";
    EXPECT_TRUE(game->Find("ChestMiddleScreen/Chest_Wait_Glow")) << "with its glow";
    // Below the chest, where its glow shows around it.
    EXPECT_GT(LightOf("ChestMiddleScreen/Chest_Wait_Glow", 15.f / 16), 0.05f) << "which is seen";
    EXPECT_FALSE(game->Find("ShopNew"));
    game->Tap("ChestMiddleScreen/uiElements/tap");
    game->Seconds(0.5f);
    EXPECT_EQ(RequestsTo("chest/getitem"), rowsTaken) << "a tap before the chest has come takes nothing";
    game->Network().latency = 0;
    game->UntilTrue("the chest has come", [&] { return game->Network().IsIdle(); });
    EXPECT_FALSE(game->Find("ChestMiddleScreen/Chest_Wait_Glow"));
    game->Frames(2);
    // The screen's background hides all that is sorted beneath its canvas.
    const int screen = game->Get("ChestMiddleScreen").Require<host::Canvas>().SortingOrder();
    const std::optional<int> rays = game->Get("ChestMiddleScreen/Reward_BG").Require<host::Drawable>().SortingOrder();
    EXPECT_GE(rays.value_or(screen), screen) << "the rays are seen as the chest opens";
    OpenTheChest();
    EXPECT_GT(RequestsTo("chest/getitem"), rowsTaken);
    ExpectInStepWithServer();
  }
}

TEST_F(ShopScenario, ARefusedChestPurchaseTakesItsWaitingScreenAway) {
  OpenShop("orange");
  ScrollTo("ShopChests/contMedium");
  game->Tap("ShopChests/contMedium/node/Samurai Chest");
  game->Seconds(0.5f);
  AnswerWith("chest/buy", Answered(R"({"name": "", "message": "Not now", "parram": null})"));
  game->Network().latency = 120;
  game->Tap(kChestBuy);
  game->Seconds(1);
  ASSERT_TRUE(game->Find("ChestMiddleScreen"));
  UntilReloaded();
  game->Network().intercept = nullptr;
  game->Network().latency = 0;
  game->Seconds(1);
  EXPECT_FALSE(game->Find("ChestMiddleScreen")) << "no chest waits for a purchase that was refused";
  EXPECT_TRUE(game->Find("ShopNew"));
  EXPECT_TRUE(game->Find("Navbar"));
  ExpectInStepWithServer();
}

TEST_F(ShopScenario, ABoughtChestWhoseAnswerAReloadCutsOffOpensAfterTheReload) {
  OpenShop("orange");
  ScrollTo("ShopChests/contMedium");
  game->Tap("ShopChests/contMedium/node/Samurai Chest");
  game->Seconds(0.5f);
  // The server sells the chest at once; its answer is still out when a reload stops the purchase.
  game->Network().latency = 600;
  game->Tap(kChestBuy);
  game->Frames(2);
  game->Network().latency = 0;
  ASSERT_TRUE(game->Find("ChestMiddleScreen"));
  SStaticObjects::Instance().Reconnect->ReloadApp();
  UntilReloaded();
  game->Seconds(1);
  ASSERT_TRUE(game->Find("ChestMiddleScreen")) << "the chest that the server sold opens after the reload";
  OpenTheChest();
  ExpectInStepWithServer();
  game->UntilTrue("the purchase's own answer has come", [&] { return game->Network().IsIdle(); });
  game->Seconds(1);
  EXPECT_FALSE(game->Find("ChestMiddleScreen")) << "the answer that came too late opens nothing";
  EXPECT_EQ(RequestsTo("chest/buy"), 1);
  ExpectInStepWithServer();
}

TEST_F(ShopScenario, ABoughtChestCutOffByAReloadGoesOnAndIsPaidOnce) {
  OpenShop("orange");
  ScrollTo(ItemCard(0));
  game->Tap(ItemCard(0));
  game->Until("ChestMiddleScreen");
  game->Seconds(2.5f);
  game->Tap("ChestMiddleScreen/uiElements/tap");
  game->Seconds(1.6f);
  // The first row never reaches the server, and the reload comes while the chest is still being opened.
  AnswerWith("chest/getitem", {.status = 0, .error = "connection refused"});
  game->Tap("ChestMiddleScreen/uiElements/tap");
  UntilReloaded();
  game->Network().intercept = nullptr;
  ASSERT_TRUE(game->Find("ChestMiddleScreen")) << "a reload leaves the opening on screen";
  ExpectInStepWithServer();
  OpenTheChest();
  ExpectInStepWithServer();
}

/// Opens the preview of each chest of the shop, and the card of the first item that it shows.
void ShopScenario::PreviewEachChest(const std::string& belt) {
  OpenShop(belt);
  for (const auto& entry : TheShop().getChests()->getRewards()) {
    const std::string title = entry->getReward()->getDisplayTitle();
    SCOPED_TRACE(title);
    ScrollTo("ShopChests/contMedium");
    game->Tap("ShopChests/contMedium/node/" + title);
    game->Seconds(0.5f);
    Shot("chest_offer_" + belt + "_" + entry->getReward()->getType());
    game->Tap(kShowItems);
    game->Seconds(1);
    ASSERT_TRUE(game->Find("LegendartyContentPreview/close"));
    Shot("preview_" + belt + "_" + entry->getReward()->getType());
    const auto shown =
        std::ranges::find_if(game->Get(kPreviewGrid).Children(), [](const auto& child) { return child->IsActive(); });
    ASSERT_NE(shown, game->Get(kPreviewGrid).Children().end()) << "the chest shows what it may hold";
    const std::string item = std::string(kPreviewGrid) + "/" + (*shown)->Name();
    ScrollTo(item);
    game->Tap(item);
    game->Seconds(1);
    EXPECT_TRUE(game->Find("CardInfo/bg"));
    Shot("preview_card_" + belt);
    game->Tap("CloseBtn/middleRoot/button");
    game->Seconds(0.5f);
    game->Tap("LegendartyContentPreview/close");
    game->Seconds(0.5f);
    EXPECT_TRUE(game->Find("ShopNew"));
    game->Tap("ShopOfferChest/frame/ScaledCanvas/close");
    game->Seconds(0.5f);
  }
}

TEST_F(ShopScenario, PreviewsWhatEachChestMayHold) { PreviewEachChest("red"); }

// The last belt has no prize table of its own.
TEST_F(ShopScenario, PreviewsWhatEachChestMayHoldAtTheLastBelt) { PreviewEachChest("dan2"); }

TEST_F(ShopScenario, TheCodesHintGivesWayToTheCaretWhileTheFieldIsEdited) {
  StartAtMainMenu("orange");
  game->Tap("ChooseShop/action");
  game->Seconds(1.5f);
  ScrollTo(kCodeInput);
  EXPECT_TRUE(game->Shows("Enter your code"));
  game->Tap(kCodeInput);
  game->Seconds(0.2f);
  Shot("redeem_editing");
  EXPECT_TRUE(game->Find("Redeem/input/text/caret")) << "the caret blinks in the middle";
  EXPECT_FALSE(game->Shows("Enter your code")) << "and the hint does not lie under it";
  game->Key("escape");
  EXPECT_TRUE(game->Shows("Enter your code")) << "an empty field left shows its hint again";
}

TEST_F(ShopScenario, RedeemsAValidCodeRefusesOthersAndLocksAfterThreeFailures) {
  SignUp("orange");
  server.Post("debug/redeemcode",
              Json().Set("playerId", account.id).Set("code", kValidCode).Set("rewards", "diamond:250,spark:400"));
  Launch();
  UntilMainMenu();
  game->Tap("ChooseShop/action");
  game->Seconds(1.5f);
  const int diamonds = Me().getDiamond();
  TypeCode(kValidCode);
  EXPECT_EQ(Me().getDiamond() - diamonds, 250);
  game->Seconds(1);
  EXPECT_EQ(game->TextOf("Diamond/amount"), std::to_string(diamonds + 250)) << "the bar is told of the diamonds";
  ExpectInStepWithServer();
  game->Until("ItemBoughtMiddleScreen/Back");
  Shot("items_received");
  // Each picture comes in under the shade of a locked card, which then lifts off it.
  const std::span<const Ref<host::Node>> items = game->Get("ItemBoughtMiddleScreen/holder").Children();
  ASSERT_EQ(items.size(), 2);
  for (const Ref<host::Node>& item : items) EXPECT_EQ(item->Find("icon/chain")->Require<host::Image>().GetColor().a, 0);
  game->Tap("ItemBoughtMiddleScreen/Back");
  game->Seconds(1);

  // The chest of a code is asked for on its own and opens on its screen; what comes beside it is credited at once.
  server.Post("debug/redeemcode",
              Json().Set("playerId", account.id).Set("code", kChestCode).Set("rewards", "gold:1,diamond:50"));
  const int before = Me().getDiamond();
  TypeCode(kChestCode);
  EXPECT_EQ(RequestsTo("shop/redeemchest"), 1);
  EXPECT_EQ(Me().getDiamond() - before, 50);
  EXPECT_EQ(Balance("diamond"), Me().getDiamond());
  OpenTheChest();
  ExpectInStepWithServer();
  TypeCode(kValidCode);          // tried before in this run
  TypeCode("ABCDEFGHIJKLMNOP");  // unknown to the server
  EXPECT_EQ(RequestsTo("shop/redeemcode"), 3);
  // A request that never gets an answer has no message of the server's to show, and still costs a try.
  AnswerWith("shop/redeemcode", {.status = 500});
  TypeCode("QRSTUVWXYZ123456");
  game->Seconds(6);
  EXPECT_TRUE(game->Shows("ERROR AT GETTING MESSAGE"));
  game->Network().intercept = nullptr;
  const int requests = RequestsTo("shop/redeemcode");
  EXPECT_TRUE(PromoCode::exceededLimit());
  TypeCode("ZZZZZZZZZZZZZZZZ");
  EXPECT_EQ(RequestsTo("shop/redeemcode"), requests) << "nothing is sent once the tries are spent";
  EXPECT_EQ(game->TextOf("Redeem/input/text"), "Limit exceeded!");
  Shot("redeem_locked");
}

// A phone ends the edit with its keyboard's "done" or a tap beside the box; a desktop's return and escape end it alike,
// with what was typed, so that a code too short is refused with its message whichever way the edit ended.
TEST_F(ShopScenario, EachWayOfEndingTheEditGivesARefusedCodeItsMessage) {
  OpenShop("orange", false);
  const auto tapBeside = [&] { game->Tap(Vec2(host::screen::Size().x / 2, host::screen::Size().y * 0.1f)); };
  const std::vector<std::pair<const char*, std::function<void()>>> ways{
      {"return", [&] { game->Key("return"); }}, {"escape", [&] { game->Key("escape"); }}, {"a tap beside", tapBeside}};

  ScrollTo(kCodeInput);
  game->Tap(kCodeInput);
  game->Key("escape");
  game->Seconds(0.5f);
  EXPECT_FALSE(game->Shows("Invalid code")) << "an empty box has nothing to refuse";
  EXPECT_FALSE(game->Find("ExitYesNo")) << "the escape only ended the edit";

  for (const auto& [way, end] : ways) {
    ScrollTo(kCodeInput);
    game->Tap(kCodeInput);
    game->Type("TOOSHORT");
    end();
    game->Seconds(0.5f);
    EXPECT_TRUE(game->Shows("Invalid code")) << way;
    EXPECT_EQ(game->TextOf("Redeem/input/text"), "") << way;
    Shot(std::string("redeem_refused_") + way);
    // Faded out, the message keeps its words: they go, so that the next refusal must write them again.
    game->Seconds(3);
    game->Get("ScreenMessage/msgHolder/message").Require<host::Label>().SetText("");
  }
  EXPECT_TRUE(PromoCode::exceededLimit()) << "each refusal cost a try, the empty box none";
  EXPECT_FALSE(game->Find("ExitYesNo"));
  EXPECT_THAT(game->Network().Urls(), testing::Not(testing::Contains(testing::HasSubstr("redeemcode"))));
  game->Key("escape");
  game->Seconds(0.5f);
  EXPECT_TRUE(game->Find("ExitYesNo")) << "with no box typed in, the back key asks whether to quit";
}

/// A daily item in particles that the server answers so: the page and balances must come back as the server has them,
/// and the item's card and popup must take taps again.
void ShopScenario::BuyItemAnswered(const host::HttpResponse& answer) {
  OpenShop("orange");
  const int entry = ItemPricedIn(false);
  ASSERT_GT(entry, 0);
  AnswerWith("buywithparticles", answer);
  ScrollTo(ItemCard(entry));
  game->Tap(ItemCard(entry));
  game->Seconds(0.5f);
  game->Tap(kItemBuy);
  UntilReloaded();
  game->Network().intercept = nullptr;
  game->Seconds(1);
  ExpectInStepWithServer();
  const Vec2 beside{host::screen::Size().x / 2, host::screen::Size().y * 0.2f};
  game->Tap(beside);  // closes what a stopped purchase left open
  game->Seconds(0.5f);
  EXPECT_FALSE(game->Find(kItemBuy)) << "nothing stays locked";
  EXPECT_NE(game->TextOf(ItemCard(entry) + "/price"), "Purchased");
  ScrollTo(ItemCard(entry));
  game->Tap(ItemCard(entry));
  game->Seconds(0.5f);
  EXPECT_TRUE(game->Find(kItemBuy)) << "the popup opens again";
  game->Tap(beside);
  game->Seconds(0.5f);
  EXPECT_FALSE(game->Find(kItemBuy)) << "the popup closes again";
}

TEST_F(ShopScenario, ARefusedPurchaseComesBackAsTheServerHasIt) {
  BuyItemAnswered(Answered(R"({"name": "", "message": "Not now", "parram": false})"));
}

// The reload stops the purchase while it waits, before it could release what it locked.
TEST_F(ShopScenario, APurchaseWithoutAnAnswerComesBackAsTheServerHasIt) { BuyItemAnswered({.status = 500}); }

}  // namespace

namespace {

TEST_F(ShopScenario, TheDojosElixirBoxShowsEachElixirAndItsInformation) {
  SignUp("orange");
  Grant("el_stock_11", 3);
  Launch();
  UntilMainMenu();
  game->Tap("ChooseCust/action");
  game->Seconds(1.5f);
  game->Tap("ContentBoxes/elixirCB");
  game->Seconds(1);
  Shot("dojo_elixirs");
  game->Tap("elixir");
  game->Seconds(1);
  ASSERT_TRUE(game->Find("PElixirInfo/bg/skinName"));
  EXPECT_FALSE(game->TextOf("PElixirInfo/bg/skinName").empty());
  Shot("elixir_info");
  game->Tap(Vec2(host::screen::Size().x / 2, host::screen::Size().y * 0.1f));  // beside the popup
  game->Seconds(0.5f);
  EXPECT_FALSE(game->Find("PElixirInfo/bg"));
}

}  // namespace

namespace {

/// A chest and a daily item bought over each socket transport.
class ShopOverSockets : public ShopScenario, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(, ShopOverSockets, testing::Values("socketOld", "socket"));

TEST_P(ShopOverSockets, SellsAChestAndADailyItem) {
  UseTransport(GetParam());
  OpenShop("orange");
  ScrollTo("ShopChests/contMedium");
  const int diamonds = Me().getDiamond();
  game->Tap("ShopChests/contMedium/node/Samurai Chest");
  game->Seconds(0.5f);
  game->Tap(kChestBuy);
  game->Seconds(1.5f);
  EXPECT_LT(Me().getDiamond(), diamonds);
  EXPECT_EQ(Me().getDiamond(), Balance("diamond"));
  OpenTheChest();
  ExpectInStepWithServer();

  const int entry = ItemPricedIn(true);
  ASSERT_GT(entry, 0);
  ScrollTo(ItemCard(entry));
  game->Tap(ItemCard(entry));
  game->Seconds(0.5f);
  game->Tap(kItemBuy);
  // A socket's answer comes in real time, which a busy machine makes longer than any count of frames.
  game->UntilTrue("the purchase", [&] { return game->TextOf(ItemCard(entry) + "/price") == "Purchased"; });
  EXPECT_EQ(Me().getDiamond(), Balance("diamond"));

  // Over the sockets the refusal of an unknown code stands lower than over REST. The stand-in gives it no words of
  // its own, so the game's are shown.
  TypeCode("ABCDEFGHIJKLMNOP");
  const host::Node* message = game->Find("ScreenMessage/msgHolder/message");
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->Require<host::Label>().Text(), "Invalid code!");
  EXPECT_EQ(message->Position().y, -769);
  EXPECT_THAT(game->Network().Urls(), testing::IsEmpty());
}

}  // namespace
