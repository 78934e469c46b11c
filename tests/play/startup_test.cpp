#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/scenes/main_menu.h"
#include "app/scenes/main_overlay.h"
#include "app/startup/init.h"
#include "app/startup/load_app.h"
#include "customization/customization_scene.h"
#include "customization/views/active_abilities.h"
#include "customization/views/active_skins.h"
#include "customization/views/cb_chooser.h"
#include "domain/config.h"
#include "domain/constants/constants.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "domain/player_prefs.h"
#include "fight/flow/versus_screen.h"
#include "framework/entities/button.h"
#include "host/assets/sprite.h"
#include "host/services/device.h"
#include "host/storage/files.h"
#include "host/ui/image.h"
#include "host/ui/label.h"
#include "play/game_test.h"
#include "shop/shop_scene.h"
#include "support/logged_errors.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

using Answer = std::optional<host::HttpResponse>;

constexpr const char* kTip = "SplashScreen/tip";

class Startup : public GameTest {
 protected:
  /// Has the game believe in the production server, which alone is asked for the server lists.
  void LaunchInProduction() {
    Launch();
    Config::Current().dev = Config::Current().localhost = false;
    game->Network().intercept = [this](const host::HttpRequest& request) { return Forward(request); };
  }

  Answer Forward(const host::HttpRequest& request) {
    constexpr std::string_view kBase = "/webapi/";
    const std::string operation = request.url.substr(request.url.find(kBase) + kBase.size());
    const Json answer =
        request.body.empty() ? server.Get(operation) : server.Post(operation, Json::Parse(request.body));
    return Answered(answer.Dump());
  }

  void ExpectStoppedOnSplash(const std::string& tip) {
    game->Seconds(6);
    EXPECT_THAT(game->TextOf(kTip), HasSubstr(tip));
    EXPECT_FALSE(MInit::Instance().ServerLoaded);
    EXPECT_FALSE(game->Find("MainMenu"));
    EXPECT_FALSE(game->Find("NeedsUpdate"));
  }
};

class StartupAtBelt : public Startup, public testing::WithParamInterface<const char*> {};

TEST_P(StartupAtBelt, ReachesTheMainMenu) {
  StartAtMainMenu(GetParam(), /*withBossRewards=*/true);
  EXPECT_EQ(MDomainCache::player->getBelt(), GetParam());
  EXPECT_TRUE(EVENT_LOAD_APP::APP_LOADED);
  EXPECT_EQ(game->TextOf("ChooseMainMenu/name"), "World");
  game->Seconds(1);
  Shot(std::string("main_menu_") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Each, StartupAtBelt, testing::ValuesIn(CONSTANTS::BELTS),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(Startup, AsksTheServerInOrderAndCountsToAHundred) {
  SignUp();
  LaunchInProduction();
  game->UntilTrue("60%", [&] { return game->Shows("60%"); });
  Shot("splash");
  EXPECT_FALSE(MButton::EventsEnabled());
  game->UntilTrue("100%", [&] { return game->Shows("100%"); });
  UntilMainMenu();

  EXPECT_THAT(game->Network().Urls(),
              ElementsAre(HasSubstr("server/ping"), HasSubstr("server/list"), HasSubstr("server/alllist"),
                          HasSubstr("debug/needsupdate/ReleaseRest-2.1"), HasSubstr("playerexists/" + account.id),
                          HasSubstr("player/getmy/"), HasSubstr("init/")));
}

// The splash's waits are the start-up's own: a second once it shows, then, from the frame after the one that has the
// player's state in the cache, 95 counts and the wait after the main menu, a frame each at 60 a second, and the
// second of its fading. Building the menus behind it may take none of them longer.
TEST_F(Startup, BuildsTheMenusWithinTheSplashsOwnWaits) {
  SignUp();
  Launch();
  int frames = 0;
  const auto until = [&](const std::function<bool()>& holds) {
    for (frames = 1; frames < 1000; ++frames) {
      game->Frames();
      if (holds()) return;
    }
  };
  until([&] { return !game->Network().Urls().empty(); });
  EXPECT_EQ(frames, 61);
  until([&] { return MInit::Instance().ServerLoaded; });
  until([&] { return !game->Find("SplashScreen"); });
  EXPECT_EQ(frames, 1 + 95 + 1 + 60);
  EXPECT_TRUE(MButton::EventsEnabled());
}

// The scenes are built a step a frame behind the splash, in their order: the main menu is begun in the frame after the
// one that shows 80 % and the overlay after it, the dojo in the frame after the one that shows 95 % and the shop and
// the fight's loading screen after it, and all is whole in the frame at 100 %, which looks at what was built before the
// splash fades; the dojo's closed swap boxes and catalogues are whole by the 50th frame of its fading, which lasts 60.
TEST_F(Startup, BuildsTheScenesInTheirOrderAStepAFrameFromTheirOwnPercentages) {
  SignUp();
  Launch();
  const auto whole = [](const AMSceneBase& scene) { return scene.Root() && scene.IsInitialized(); };
  const std::vector<std::pair<std::string, std::function<bool()>>> moments{
      {"main menu begun", [] { return bool(SMainMenu::Instance().Root()); }},
      {"main menu whole", [&] { return whole(SMainMenu::Instance()); }},
      {"overlay begun", [] { return bool(SMainOverlay::Instance().Root()); }},
      {"overlay whole", [&] { return whole(SMainOverlay::Instance()); }},
      {"dojo begun", [] { return bool(SCustomization::Instance().Root()); }},
      {"dojo whole", [&] { return whole(SCustomization::Instance()); }},
      {"shop begun", [] { return bool(SShop::Instance().Root()); }},
      {"shop whole", [&] { return whole(SShop::Instance()); }},
      {"loading screen whole", [&] { return whole(SLoadingScreen::Instance()); }},
      {"catalogues whole",
       [&] { return whole(SCustomization::Instance()) && SCustomization::Instance().PCBChooser->WorkLeft() == 0; }},
      {"swap boxes whole",
       [&] {
         const SCustomization& dojo = SCustomization::Instance();
         return whole(dojo) && dojo.ActiveSkins->BoxWorkLeft() == 0 && dojo.ActiveAbilities->BoxWorkLeft() == 0;
       }},
  };
  // Each as it first holds, with the count then shown and how many frames before it was first shown.
  std::vector<std::string> seen;
  std::string shownBefore;
  int framesShown = 0;
  for (int frame = 0; frame < 1000 && seen.size() < moments.size(); ++frame) {
    game->Frames();
    const std::string shown = game->TextOf("SplashScreen/status");
    framesShown = shown == shownBefore ? framesShown + 1 : 0;
    shownBefore = shown;
    for (const auto& [name, holds] : moments) {
      const bool known = std::ranges::any_of(seen, [&](const std::string& each) { return each.starts_with(name); });
      if (!known && holds()) seen.push_back(fmt::format("{} {} +{}", name, shown, framesShown));
    }
  }
  EXPECT_THAT(seen, ElementsAre("main menu begun 80% +1", HasSubstr("main menu whole 8"), HasSubstr("overlay begun 8"),
                                HasSubstr("overlay whole"), "dojo begun 96% +0", "dojo whole 97% +0",
                                "shop begun 98% +0", "shop whole 99% +0", "loading screen whole 100% +0",
                                HasSubstr("catalogues whole 100% +"), HasSubstr("swap boxes whole 100% +")));
  // The boxes are whole by the 50th frame of the fade, which begins in the frame after the one at 100 %.
  ASSERT_EQ(seen.size(), moments.size());
  EXPECT_LE(std::stoi(seen.back().substr(seen.back().rfind('+') + 1)), 51);
}

// The dojo's swap boxes and catalogues are filled over several frames behind the splash: by the time the menus show,
// each box holds what filling them all at once gives, node for node and in what each node shows.
TEST_F(Startup, HasTheDojosCataloguesWholeOnceTheMenusShow) {
  StartAtMainMenu("green");
  const auto tree = [](const host::Node& node, std::vector<std::string>& nodes, const auto& self) -> void {
    std::string shown = node.Name() + (node.IsActive() ? "" : " (off)");
    if (const auto* label = node.Get<host::Label>()) shown += " \"" + label->Text() + "\"";
    if (const auto* image = node.Get<host::Image>())
      shown += " " + (image->GetSprite() ? image->GetSprite()->Name() : "-");
    if (const auto* graphic = node.Get<host::Graphic>()) {
      const Color color = graphic->GetColor();
      shown += fmt::format(" #{:02x}{:02x}{:02x}{:02x}", color.r, color.g, color.b, color.a);
    }
    nodes.push_back(std::move(shown));
    for (const Ref<host::Node>& child : node.Children()) self(*child, nodes, self);
  };
  const auto trees = [&] {
    std::vector<std::string> names;
    for (const char* root : {"ContentBoxes", "ActiveSkins", "ActiveAbilities"}) tree(game->Get(root), names, tree);
    return names;
  };
  const std::vector<std::string> built = trees();
  // Each of the four catalogues ends in its spacer.
  EXPECT_EQ(std::ranges::count(built, "dummySection"), 4);
  EXPECT_EQ(SCustomization::Instance().PCBChooser->WorkLeft(), 0);

  SCustomization& dojo = SCustomization::Instance();
  dojo.PCBChooser->FullUpdateCB();
  dojo.ActiveSkins->FullUpdateCB();
  dojo.ActiveAbilities->FullUpdateCB();
  game->Frames();
  EXPECT_EQ(built, trees());
}

TEST_F(Startup, HasThePicturesOfThePopUpsThatTheMenusBuildSwitchedOffDecodedBehindTheSplash) {
  StartAtMainMenu();
  std::vector<std::string> preloaded;
  for (const Ref<const host::Texture>& texture : host::Texture::TakePreloads()) {
    if (const auto* sprite = dynamic_cast<const host::Sprite*>(&*texture)) preloaded.push_back(sprite->Name());
  }
  // The dojo's boxes and their tiles, a move's card, the small stones and the rankings' sheet.
  for (const char* name : {"Customization_Popup", "Customization_Popup_Tile", "Ability_Card", "Popup_Stone_Small_1",
                           "Popup_Stone_Small_2", "Rankings_BG"}) {
    EXPECT_THAT(preloaded, Contains(name));
  }
}

TEST_F(Startup, WaitsForTheNetwork) {
  settings.Set("online", false);
  SignUp();
  Launch();
  ExpectStoppedOnSplash("No internet connection!");
  EXPECT_TRUE(game->Network().Urls().empty());
  Shot("no_network");

  game->Services().outcomes.online = true;
  game->Seconds(0.2f);
  EXPECT_EQ(game->TextOf(kTip), "");
  UntilMainMenu();
}

TEST_F(Startup, GoesOnWhateverThePingSays) {
  SignUp();
  Launch();
  AnswerWith("server/ping", Answered(R"({"parram": false})"));
  UntilMainMenu();
}

class StartupStep : public Startup, public testing::WithParamInterface<std::string> {
 protected:
  /// From the request of this step on, the server gives nothing but this answer.
  void LaunchAndBreak(const host::HttpResponse& answer) {
    SignUp();
    LaunchInProduction();
    game->Network().intercept = [this, answer](const host::HttpRequest& request) {
      return RequestsTo(GetParam()) > 0 ? answer : Forward(request);
    };
  }
};

TEST_P(StartupStep, StopsWhenTheServerDiesAndLogsWhy) {
  const LoggedLines log;
  LaunchAndBreak({.error = "SSL certificate problem: certificate has expired"});
  ExpectStoppedOnSplash("Server Maintenance!");
  EXPECT_THAT(log.Lines(), Contains(AllOf(HasSubstr(GetParam()), HasSubstr("certificate has expired"))));
  // The player's id is the key to the account, so the log must not hold it, though most addresses do.
  EXPECT_THAT(log.Lines(), Each(Not(HasSubstr(account.id))));
  EXPECT_THAT(game->Network().Urls().back(), HasSubstr(GetParam()));
  EXPECT_EQ(RequestsTo(GetParam()), 4);
  Shot("server_down");
}

TEST_P(StartupStep, StopsWithTheMaintenanceNotice) {
  LaunchAndBreak({.status = 403, .body = R"({"message": "We are back at noon."})"});
  ExpectStoppedOnSplash("We are back at noon.");
  Shot("maintenance");
}

TEST_P(StartupStep, StopsWithoutAPayload) {
  LaunchAndBreak(Answered(R"({"name": "", "message": ""})"));
  ExpectStoppedOnSplash("Server Maintenance!");
  // The ping's payload does not matter, so there it is the next step that stops.
  const std::string lastStep = GetParam() == "server/ping" ? "server/list" : GetParam();
  EXPECT_THAT(game->Network().Urls().back(), HasSubstr(lastStep));
}

INSTANTIATE_TEST_SUITE_P(Each, StartupStep,
                         testing::Values("server/ping", "server/list", "server/alllist", "debug/needsupdate",
                                         "player/playerexists", "player/getmy/", "init/"));

TEST_F(Startup, SendsAnOldVersionToTheStoreAtAnyPress) {
  SignUp();
  Launch();
  AnswerWith("debug/needsupdate", Answered(R"({"parram": false})"));
  game->Until("NeedsUpdate");
  game->Seconds(1);
  Shot("needs_update");
  host::Device& device = host::Device::Current();
  EXPECT_FALSE(device.IsQuitting());

  game->Tap(Vec2(20, 200));
  EXPECT_THAT(device.TakeRequests().urls, ElementsAre(Config::Current().googlePlayUri));
  EXPECT_TRUE(device.IsQuitting());
  EXPECT_EQ(RequestsTo("player/"), 0);
}

TEST_F(Startup, ReportsASceneThatFailsAndStaysOnTheSplash) {
  const LoggedErrors errors;
  SignUp();
  Launch();
  // Not even a report that cannot be delivered may cut the count short.
  AnswerWith("debug/loaderror", {.error = "Connection refused"});
  game->Until("MainMenu");
  MDomainCache::myAbilities = nullptr;

  game->Seconds(5);
  EXPECT_THAT(errors.Messages(), Contains(HasSubstr("Error at loading Main Overlay: ")));
  EXPECT_GT(RequestsTo("debug/loaderror"), 0);
  EXPECT_TRUE(game->Find("Shop"));
  EXPECT_EQ(game->TextOf("SplashScreen/status"), "100%");
  EXPECT_THAT(game->TextOf(kTip), HasSubstr(Config::Current().supportMail));
  EXPECT_FALSE(EVENT_LOAD_APP::APP_LOADED);
  EXPECT_FALSE(MButton::EventsEnabled());
  Shot("load_error");
}

TEST_F(Startup, KeepsTheAccountOnADesktop) {
  settings.Set("platform", "desktop");
  StartAtMainMenu();
  EXPECT_EQ(MPlayerPrefs::Instance().PlayerId(), account.id);
}

TEST_F(Startup, PlaysAsTheDevelopmentIdentityOnADesktop) {
  const StandinAccount developer = server.CreateAccount("green");
  settings.Set("platform", "desktop").Set("devPlayerId", developer.id).Set("devUserName", developer.name);
  StartAtMainMenu("yellow");
  EXPECT_EQ(MDomainCache::player->getBelt(), "green");
}

TEST_F(Startup, IgnoresTheDevelopmentIdentityOnAPhone) {
  settings.Set("devPlayerId", "developer").Set("devUserName", "Developer");
  StartAtMainMenu();
  EXPECT_EQ(MPlayerPrefs::Instance().PlayerId(), account.id);
}

// An identity kept as anything but a text is no new player's: the file is set aside for him, the log says why, and
// the game begins as it does on a fresh install.
TEST_F(Startup, SetsAsidePreferencesWhoseIdentityIsNoTextAndBeginsAfresh) {
  const LoggedErrors errors;
  for (const char* key : {"playerId", "userName"}) {
    dataFolder.Write("preferences.json", Json().Set("playerId", "4217").Set("userName", "Ana").Set(key, 4217).Dump());
    InAnotherProcess([&] {
      Launch();
      game->Until("TermsAndPrivacy");
      EXPECT_THAT(errors.Messages(), ElementsAre(AllOf(HasSubstr(fmt::format("\"{}\" is not a text", key)),
                                                       HasSubstr("preferences.json.unreadable"))));
      EXPECT_EQ(MPlayerPrefs::Instance().PlayerId(), "NEW");
    });
    const Json kept = Json::Parse(host::files::Read(dataFolder.Path() + "/preferences.json.unreadable"));
    EXPECT_EQ(kept[key], Json(4217));
    std::filesystem::remove(dataFolder.Path() + "/preferences.json.unreadable");
  }
}

TEST_F(Startup, OnlyReadsTheSamplesWhenToldTo) {
  settings.Set("parseSamples", true);
  Launch();
  game->Seconds(2);
  EXPECT_FALSE(game->Find("SplashScreen"));
  EXPECT_TRUE(game->Network().Urls().empty());
}

}  // namespace
