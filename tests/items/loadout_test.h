// The fixture of tests that equip and upgrade without the customization page: the cache holds a small player, the
// server's answers are all yes, and what is sent, said and switched is written down.
#pragma once

#include <gmock/gmock.h>

#include "customization/model/presets.h"
#include "domain/config.h"
#include "domain/domain_cache.h"
#include "domain/player_prefs.h"
#include "drive/lockstep_transport.h"
#include "framework/events/coroutine.h"
#include "framework/hooks.h"
#include "framework/widgets/popups/screen_message.h"
#include "host/scene/node.h"
#include "support/records/cards.h"
#include "support/widget_test.h"

/// Records the switches of page swiping.
struct SwiperLog final : Shared, IMPageSwiper {
  // Swiping on and off is logged by this method and the next; the remaining overrides are empty,
  // so their calls leave no trace in the log.
  void EnableSwipe() override { switches.push_back("on"); }
  void DisableSwipe(bool) override { switches.push_back("off"); }
  void DisableSwipeLeftMain() override {}
  void DisableSwipeRightMain() override {}
  void EnableSwipesMain() override {}
  void DisableSwipeCust() override {}
  void EnableSwipeCust() override {}
  void DisableShop() override {}
  void EnableShop() override {}
  void ForceSwipe(float) override {}

  // In the order of the calls: a command that blocks swiping and then frees it leaves "off", "on".
  std::vector<std::string> switches;
};

// Tests derive from this, run a command and then compare what was written down: requests through
// Paths() or sent, the floating message through Said(), and swiping through swiper->switches. The
// loadout itself is read from MDomainCache, which FillCache() fills anew for each test.
class LoadoutTest : public FrameworkTest {
 protected:
  // One request as the transport saw it; path holds the request's url.
  struct Sent {
    std::string path;
    std::string body;
  };

  LoadoutTest() : FrameworkTest(MakeTransport()) {
    // A request fails when no server is chosen, so a local port is named, although the transport's
    // intercept gives the answers.
    Config::Current().UseLocalServer(1);
    MPlayerPrefs::Instance().SetPlayerID("p1");
    // The hook reads the member at each call, so it hands out the swiper that the test looks into.
    FrameworkHooks::attachPageSwiper = [this](const Ref<MEntity>&) -> Ref<IMPageSwiper> { return swiper; };
    MCamera::Main()->InitSwipe();
    message = New<PScreenMessage>(MFactory::NULL_WORLD(page))->Render();
    FrameworkHooks::screenMessage = [this] { return message; };
    FillCache();
  }

  /// Two characters, "ch_31" in use and "ch_32", four copies of two moves, and preset "0" active with all of it.
  void FillCache() {
    // The copies get the ids "ab_11-0", "ab_11-1", "ab_12-0" and "ab_12-1". The player and the
    // presets below name them by these ids, so the copies here and the ids there must change
    // together.
    MDomainCache::myAbilities = New<MyAbilities>(MyAbilities::List{Slot("ab_11", 2), Slot("ab_12", 2)});
    MDomainCache::myCharacters = New<Characters>(Characters::List{MakeCharacter("ch_31"), MakeCharacter("ch_32")});
    MDomainCache::mySkins = New<Skins>();
    MDomainCache::myBelts = New<Skins>();
    MDomainCache::player = MakePlayer(R"({"activeAbilities": ["ab_11-0", "ab_12-0", "ab_11-1", "ab_12-1"],
                                          "activePresetId": "0", "spark": 1000, "drop": 1000, "leaf": 1000})");
    // The JSON above names the moves by id and no character. The player is therefore handed the
    // cached character and slots, which have to be in the cache before this point.
    MDomainCache::player->equipCharacter(MDomainCache::myCharacters->get(0));
    MDomainCache::player->calculateActiveAbilities(MDomainCache::myAbilities);
    // The three presets share the same four copies. Preset "1" has them in reverse order with the
    // other character; preset "2" keeps the character and only swaps the two middle moves, so a
    // switch to it changes nothing but the order.
    MDomainCache::myPresets = FromJson<Ref<Presets>>(Json::Parse(R"({"collection": [
        {"id": "0", "active": true, "characterId": "ch_31", "abilities": ["ab_11-0", "ab_12-0", "ab_11-1", "ab_12-1"]},
        {"id": "1", "characterId": "ch_32", "abilities": ["ab_12-1", "ab_11-1", "ab_12-0", "ab_11-0"]},
        {"id": "2", "characterId": "ch_31", "abilities": ["ab_11-0", "ab_11-1", "ab_12-0", "ab_12-1"]}]})"));
  }

  /// A move drawn with a real icon.
  static Ref<Ability> Move(const std::string& moveId) {
    return MakeAbility(moveId, R"({"icon": "Ability_Ashi_Gyaku_"})");
  }

  // Starts from an empty slot, so that the rows count from 0.
  static Ref<AbilitySlot> Slot(const std::string& moveId, int copies) {
    const Ref<AbilitySlot> slot = MakeSlot(moveId, 0);
    for (int row = 0; row < copies; ++row) AddCopy(slot);
    return slot;
  }

  // The slot's size before the addition is the new copy's row: a third copy of "ab_11" becomes
  // "ab_11-2". Fields such as iconFull are derived here, as no server has sent them.
  static void AddCopy(const Ref<AbilitySlot>& slot) {
    slot->add(New<Ability>(Move(slot->getId()), slot->size())->calculateOther());
  }

  // Takes the id of a copy, such as "ab_11-1", and not that of a move.
  Ref<Ability> Copy(const std::string& copyId) const { return MDomainCache::myAbilities->findAbility(copyId); }
  std::vector<std::string> Equipped() const { return MDomainCache::player->getActiveAbilities(); }
  Ref<Preset> Preset0() const { return MDomainCache::myPresets->get(0); }

  /// The floating message's text and where it stands; "" before any.
  std::string Said() const {
    const host::Node& text = *host::Handle<host::Node>(message->Root()->GetNode().Find("msgHolder/message"));
    if (text.Require<host::Label>().Text().empty()) return "";
    // Only x goes into the text, so a message that moved up or down reads the same.
    const Vec3 at = text.WorldPosition();
    return fmt::format("{} at {}", text.Require<host::Label>().Text(), at.x);
  }

  // The urls in the order of sending, for tests that don't care about the bodies.
  std::vector<std::string> Paths() const {
    std::vector<std::string> paths;
    for (const Sent& each : sent) paths.push_back(each.path);
    return paths;
  }

  // Grows by one before each answer is given, so a request is listed even if its caller ignores
  // the answer.
  std::vector<Sent> sent;
  Ref<SwiperLog> swiper = New<SwiperLog>();
  // Initialized before the constructor's body runs, which places the message on it.
  Ref<MCanvas> page = MFactory::NULL_WORLD(nullptr)->AddRaycaster();
  Ref<PScreenMessage> message;

 private:
  std::unique_ptr<host::HttpTransport> MakeTransport() {
    auto transport = std::make_unique<LockstepTransport>();
    // Called only once the fixture is whole.
    transport->intercept = [this](const host::HttpRequest& request) -> std::optional<host::HttpResponse> {
      sent.push_back({request.url, request.body});
      // A true "parram" is what a call that asks for a yes takes as success.
      return host::HttpResponse{.status = 200, .body = R"({"parram": true})"};
    };
    return transport;
  }
};
