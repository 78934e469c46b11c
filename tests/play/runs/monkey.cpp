#include "play/runs/monkey.h"

#include "play/guide_follower.h"
#include "play/runs/screens.h"

#include "app/scenes/main_menu.h"
#include "drive/driver.h"
#include "fight/engine/fighter/fighter_controller.h"
#include "fight/presentation/fight_scene.h"
#include "host/render/screen.h"
#include "host/scene/frame_time.h"
#include "host/scene/scene.h"
#include "host/ui/hit_test.h"
#include "host/ui/pointer_handlers.h"
#include "shop/elixirs/elixir_offer.h"
#include "tutorial/fight/tutorial_fight_scene.h"

namespace {

constexpr const char* kFightButton = "fightBtn";
constexpr const char* kNameBox = "UsernameChoose/inputBox";
constexpr const char* kHand = "TutorialIndicator/handTutorial";
constexpr const char* kKeys[] = {"escape", "return", "backspace", "a", "d", "w", "left", "right"};
// Among them the stand-in's redeem codes, one for diamonds and one for a chest.
constexpr const char* kTexts[] = {
    "Kestrel",         "x", " ", "<b>", "Žž/../?%", "a name that is far too long to be one", "QUILL2026MARCODE",
    "QUILLCHESTCODE01"};
/// What closes a pop-up or leaves a middle screen, the innermost first.
constexpr const char* kWaysOut[] = {"TermsAndPrivacy/bg/OK",
                                    "ExitYesNo/RootAnimation/frame/No",
                                    "EndScreen/MainMenu",
                                    "background/X",
                                    "Warning/Back",
                                    "OfferOldAccount/frame/X",
                                    "FB_INVITE/frame/X",
                                    "HelpAndSupportPopup/Close",
                                    "PMissingParticles/blocker",
                                    "AbilityMiddleScreen/close/back",
                                    "LegendartyContentPreview/close",
                                    "ShopOfferChest/frame/ScaledCanvas/close",
                                    "ShopOfferCard/blocker/blocker",
                                    "ItemBoughtMiddleScreen/Back",
                                    "PlayerMedals/bg/scaledCanvas/back",
                                    "PlayerProfile/bg/scaledCanvas/back",
                                    "PlayerProfile/bg/scaledCanvas/close",
                                    "PlayerProfileMiddleScreen/close",
                                    "TopPrevious/bg/scaledCanvas/close",
                                    "RankingsPopup/bg/close",
                                    "SettingsPopup/scaledCanvas/close",
                                    "ProgressCards/close",
                                    "AllProgress/close",
                                    "ChestUnlocker/Blocker",
                                    "ChestMiddleScreen/uiElements/tap",
                                    "DailyRewards/close"};
constexpr int kPauseFrames[] = {0, 0, 1, 3, 10, 20, 45};
constexpr int kWayHomeSeconds = 600;
constexpr const char* kDojoButton = "ChooseCust/action";
constexpr const char* kDojoTabs[] = {"abilityCB", "equipmentCB", "characterCB", "elixirCB"};
constexpr const char* kDojoCards[] = {"ActiveAbilities/abOne", "ActiveAbilities/abThree", "ActiveAbilities/block",
                                      "ActiveSkins/Kimono",    "ActiveSkins/Feet",        "ActiveSkins/Character",
                                      "ActiveSkins/Belt",      "Presets/Preset1/button"};
/// A page, its tab, a node that is on the screen while it is, and what opens its pop-ups and middle screens.
struct Page {
  const char* tab;
  const char* anchor;
  std::vector<const char*> openers;
};
const Page kPages[] = {
    {"ChooseMainMenu/action",
     "Settings/settings",
     {"Settings/settings", "Rankings/rankBtn", "PlayerInfo/bg", "DailyRewardsBtn/PositionRoot/button", "FreeChest/bg",
      "MedalChest/bg", "SilverSlot/bgGlass", "GoldSlot/bgGlass", "EpicSlot/bgGlass", "LegendarySlot/bgGlass",
      "level1/bgHolder/ItemsCollectedBar", "Currencies/diamondMedalBG", "MedalHolder/medal", "storyAction"}},
    {"ChooseShop/action",
     "ShopNew",
     {"ShopChests/contMedium/node/Samurai Chest", "ShopParticles/contMedium/node/60", "Redeem/input",
      "Currencies/diamondMedalBG"}},
};
/// What opens more from those pop-ups and middle screens. A name alone stands for any node of that name.
constexpr const char* kInnerOpeners[] = {"story",
                                         "Country/Button/button",
                                         "GooglePlay/Button/button",
                                         "Facebook/Button/button",
                                         "HelpAndSupport/button",
                                         "Privacy/button",
                                         "Sounds/Button/button",
                                         "Controls/Button/button",
                                         "PlayerProfile/Recover",
                                         "OfferOldAccount/frame/connect",
                                         "Choose/choose",
                                         "Triggers/topPlayers",
                                         "Triggers/countries",
                                         "TopPrevious/topPrevious",
                                         "PlayerProfile/bg/scaledCanvas/achievements",
                                         "Medals/content/medal",
                                         "PlayerProfile/DailyRewards/PositionRoot/button",
                                         "ChestUnlocker/frame/Keys",
                                         "UseDiamonds",
                                         "ChestMiddleScreen/uiElements/tap",
                                         "ShopOfferChest/frame/ScaledCanvas/ShowItems/middleRoot/button",
                                         "ShopOfferChest/frame/ScaledCanvas/Buy/middleRoot/button",
                                         "ShopOfferCard/frame/buy/middleRoot/button",
                                         "ShopOfferParticle/frame/buy/middleRoot/button",
                                         "SocialOffer/frame/Action"};
constexpr const char* kOptionsButtons[] = {"options/USE/button", "options/INFO/button"};
/// What lies behind the options: the ability's element panel, its upgrades and conversions, and the shortfall's offer.
constexpr const char* kDojoScreenButtons[] = {"AbilityMiddleScreen/abilityCard/card",
                                              "abilities/abFire",
                                              "abilities/abWater",
                                              "abilities/abWind",
                                              "abilities/abEarth",
                                              "enchantContainer/Upgrade/middleRoot/button",
                                              "Convert/frame/Confirm/middleRoot/button",
                                              "pivotRoot/exitButton",
                                              "PItemInfo/Upgrade/middleRoot/button",
                                              "PBlockInfo/frame/Use/middleRoot/button",
                                              "PMissingParticles/bg/buy/middleRoot/button",
                                              "PMissingParticles/bg/watchAd/middleRoot/button"};

/// Gives a test of whether that time has passed.
auto After(int seconds) {
  return [end = host::time::Frame() + seconds * host::time::kFramesPerSecond] { return host::time::Frame() >= end; };
}

/// The scene whose fighters are on the stage, or null.
const FightParts* Stage() {
  if (SFight::IsBuilt() && SFight::Instance().IsActive()) return &SFight::Instance();
  if (STutorialFight::IsBuilt() && STutorialFight::Instance().IsActive()) return &STutorialFight::Instance();
  return nullptr;
}

bool IsOnScreen(const host::Node& node) {
  const Vec2 centre = host::ScreenRect(node).Center();
  const Vec2 size = host::screen::Size();
  return centre.x >= 0 && centre.y >= 0 && centre.x < size.x && centre.y < size.y;
}

bool IsUncovered(const host::Node& node) {
  const host::Node* hit = IsOnScreen(node) ? host::HitTest(host::ScreenRect(node).Center()) : nullptr;
  while (hit && hit != &node) hit = hit->Parent();
  return hit;
}

void CollectScreens(const host::Node& node, std::set<std::string>& seen) {
  static const std::set<std::string> names(std::begin(kScreens), std::end(kScreens));
  if (!host::IsShown(node)) return;
  if (names.contains(node.Name()) && IsOnScreen(node)) seen.insert(node.Name());
  for (const Ref<host::Node>& child : node.Children()) CollectScreens(*child, seen);
}

void CollectNamed(const host::Node& node, std::string_view name, std::vector<const host::Node*>& named) {
  if (!host::IsShown(node)) return;
  if (node.Name() == name && IsOnScreen(node)) named.push_back(&node);
  for (const Ref<host::Node>& child : node.Children()) CollectNamed(*child, name, named);
}

void CollectTargets(const host::Node& node, std::vector<const host::Node*>& targets) {
  if (!node.IsActive()) return;
  if (node.Get<host::PointerDownHandler>() && host::IsShown(node) && IsOnScreen(node)) targets.push_back(&node);
  for (const Ref<host::Node>& child : node.Children()) CollectTargets(*child, targets);
}

}  // namespace

void Monkey::PlayFor(int seconds) {
  for (const auto isOver = After(seconds); !isOver(); game.Frames(dice.OneOf(kPauseFrames))) Act();
}

void Monkey::PlayInTheDojo(int seconds) {
  for (const auto isOver = After(seconds); !isOver(); game.Frames(dice.OneOf(kPauseFrames))) {
    NoteTheScreens();
    NoteTheDojo();
    const host::Node* const deck = game.Find(kDojoCards[0]);
    if (!deck || !IsOnScreen(*deck)) {
      if (!TryTap(kDojoButton)) StepHomewards();
      continue;
    }
    const int roll = dice.Below(100);
    // What he has not had open yet draws him twice as much: the lists first, then what lies behind the options.
    const bool lists = !dojoSeen.list;
    const bool screens = dojoSeen.list && !dojoSeen.screen;
    if (roll < (lists ? 30 : 15)) {
      TryTap(std::string("ContentBoxes/") + dice.OneOf(kDojoTabs));
    } else if (roll < 30) {
      TryTap(dice.OneOf(kDojoCards));
    } else if (roll < (screens ? 50 : 40)) {
      if (!TryTap(dice.OneOf(kDojoScreenButtons))) TryTap(dice.OneOf(kOptionsButtons));
    } else if (roll < 50) {
      // Up or down the lists, which lie in the upper half.
      const Vec2 size = host::screen::Size();
      const Vec2 from{float(dice.Below(int(size.x))), size.y * (0.15f + 0.3f * dice.Below(2))};
      game.Drag(from, {from.x, size.y * 0.3f}, 1 + dice.Below(20));
    } else {
      Act();
    }
  }
}

void Monkey::PlayOnTheMenus(int seconds) {
  for (const auto isOver = After(seconds); !isOver(); game.Frames(dice.OneOf(kPauseFrames))) {
    NoteTheScreens();
    const int roll = dice.Below(100);
    if (roll < 45) {
      // A list of many is tried a few at a time, as a player looks for what he knows: first what lies in front of him.
      bool tapped = false;
      for (int tries = 0; tries < 4 && !tapped; ++tries) tapped = TryTap(dice.OneOf(kInnerOpeners));
      const Page& page = dice.OneOf(kPages);
      const host::Node* const anchor = game.Find(page.anchor);
      if (!tapped && (!anchor || !IsOnScreen(*anchor))) {
        if (!TryTap(page.tab)) StepHomewards();
      } else {
        for (int tries = 0; tries < 4 && !tapped; ++tries) tapped = TryTap(dice.OneOf(page.openers));
        if (!tapped && dice.Chance(50)) StepHomewards();
      }
    } else if (roll < 55) {
      // Up or down the shop, a list or a pop-up's rows.
      const Vec2 size = host::screen::Size();
      const Vec2 from{float(dice.Below(int(size.x))), size.y * (0.2f + 0.6f * dice.Below(2))};
      game.Drag(from, {from.x, size.y * 0.5f}, 1 + dice.Below(20));
    } else if (roll < 65) {
      TapSomething();
    } else {
      Act();
    }
  }
}

void Monkey::NoteTheDojo() {
  dojoSeen.list |= game.Find("closeBG/close") != nullptr;
  dojoSeen.options |= game.Find(kOptionsButtons[0]) != nullptr;
  dojoSeen.screen |=
      game.Find("AbilityMiddleScreen/close/back") || game.Find("PItemInfo/bg") || game.Find("PBlockInfo/frame");
}

bool Monkey::FindsTheWayToAFight() {
  for (const auto isOver = After(kWayHomeSeconds); !isOver(); game.Frames(10)) {
    NoteTheScreens();
    if (TryTap(kFightButton)) {
      game.Seconds(0.5f);
      if (game.Find("LoadingScreen")) return true;
    }
    StepHomewards();
    // The guide's hand may have led him to FIGHT.
    if (game.Find("LoadingScreen")) return true;
  }
  return false;
}

void Monkey::NoteTheScreens() {
  for (const Ref<host::Node>& node : host::Scene::Current().TopLevel()) CollectScreens(*node, screensSeen);
}

void Monkey::Act() {
  NoteTheScreens();
  const int roll = dice.Below(100);
  if (roll < 45) {
    TapSomething();
  } else if (roll < 55) {
    game.Tap(AnyPoint());
  } else if (roll < 65) {
    const Vec2 from = AnyPoint();
    const Vec2 to = dice.Chance(70) ? AnyPoint() : from;
    game.Drag(from, to, 1 + dice.Below(40));
  } else if (roll < 70) {
    game.Key(dice.OneOf(kKeys));
  } else if (roll < 73) {
    game.Type(dice.OneOf(kTexts));
  } else if (roll < 80) {
    // Most of the game lies behind a fight, and behind a won one.
    if (TryTap(kFightButton) || TryTap("EndScreen/FightAgain") || dice.Chance(5)) wantsToWin = dice.Chance(65);
  } else {
    Fight(wantsToWin ? BoutPlayer::Aim::Win : BoutPlayer::Aim::Lose);
  }
}

void Monkey::Fight(BoutPlayer::Aim aim) {
  const FightParts* const stage = Stage();
  if (!stage || !stage->playerL || !stage->playerR) return;
  const Ref<PPlayer> own = stage->playerL;
  const auto isOver = After(2);
  BoutPlayer(game, own, stage->playerR).PlayUntil(aim, [&] {
    return isOver() || !own || own->Properties().EndFightInput;
  });
}

namespace {

bool OnScreen(const std::optional<Vec2>& point) {
  const Vec2 size = host::screen::Size();
  return point && point->x >= 0 && point->y >= 0 && point->x < size.x && point->y < size.y;
}

}  // namespace

void Monkey::StepHomewards() {
  // A retry that is taken would keep him in the fight.
  if (PElixirOffer::Exists() && PElixirOffer::Instance().IsTimerRunning()) return;
  // The guide's hand shows the way to FIGHT, through the chest and the lesson that come first. He lets a hand that has
  // just moved settle, as a player would, and mostly closes nothing that the lesson opened; a hand that points off
  // the screen, behind what he has opened, he leaves be.
  if (OnScreen(GuideFollower(game).Target()) && dice.Chance(80)) {
    game.Seconds(0.6f);
    if (const std::optional<Vec2> point = GuideFollower(game).Target(); OnScreen(point)) game.Tap(*point);
    return;
  }
  // A chest that a lesson waits for locks FIGHT until it is opened, so an offer to open one is taken as often as not.
  if (game.Find("ChestUnlocker") && dice.Chance(50) && (TryTap("ChestUnlocker/frame/Keys") || TryTap("UseDiamonds"))) {
    return;
  }
  for (const char* wayOut : kWaysOut) {
    if (TryTap(wayOut)) return;
  }
  if (game.Find(kNameBox) && dice.Chance(50)) {
    game.Tap(kNameBox);
    for (int erased = 0; erased < 20; ++erased) game.Key("backspace");
    game.Type("Kestrel" + std::to_string(dice.Below(1000)));
    game.Key("return");
  }
  if (game.Find(kHand)) game.Tap(kHand);
  // A pop-up that hides the bar of tabs may be left open on another page, and only a swipe leads back to it.
  if (dice.Chance(10)) {
    const Vec2 size = host::screen::Size();
    const float side = dice.Chance(50) ? 0.15f : 0.85f;
    return game.Drag({size.x * side, size.y * 0.5f}, {size.x * (1 - side), size.y * 0.5f}, 10);
  }
  dice.Chance(80) ? TapSomething() : game.Tap(AnyPoint());
  // The first fight ends only when it is won, and an endless run only when it is lost.
  Fight(SMainMenu::IsBuilt() ? BoutPlayer::Aim::Lose : BoutPlayer::Aim::Win);
}

void Monkey::TapSomething() {
  std::vector<const host::Node*> targets;
  for (const Ref<host::Node>& node : host::Scene::Current().TopLevel()) CollectTargets(*node, targets);
  // Looking for every uncovered one would take most of the run's time.
  for (int tries = 0; tries < 10 && !targets.empty(); ++tries) {
    const host::Node& target = *dice.OneOf(targets);
    if (IsUncovered(target)) return game.Tap(game.CenterOf(target));
  }
  game.Tap(AnyPoint());
}

bool Monkey::TryTap(std::string_view path) {
  if (path.find('/') == std::string_view::npos) {
    std::vector<const host::Node*> named;
    for (const Ref<host::Node>& node : host::Scene::Current().TopLevel()) CollectNamed(*node, path, named);
    if (named.empty()) return false;
    const host::Node& chosen = *dice.OneOf(named);
    if (!IsUncovered(chosen)) return false;
    game.Tap(game.CenterOf(chosen));
    return true;
  }
  const host::Node* const node = game.Find(path);
  if (!node || !IsUncovered(*node)) return false;
  game.Tap(game.CenterOf(*node));
  return true;
}

Vec2 Monkey::AnyPoint() {
  const Vec2 size = host::screen::Size();
  return {dice.Below(int(size.x)), dice.Below(int(size.y))};
}
