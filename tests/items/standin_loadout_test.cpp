// Equips and switches against the stand-in: after each, what the client holds is what a fresh load brings.
#include "customization/commands/preset_commands.h"
#include "customization/model/presets.h"
#include "domain/config.h"
#include "domain/domain_cache.h"
#include "domain/player_prefs.h"
#include "drive/lockstep_transport.h"
#include "framework/hooks.h"
#include "framework/widgets/popups/screen_message.h"
#include "host/core/clock.h"
#include "items/commands/ability_equip_commands.h"
#include "items/commands/character_commands.h"
#include "items/commands/skin_commands.h"
#include "items/views/equip_background.h"
#include "net/hooks.h"
#include "net/loaders/bundle_loader.h"
#include "net/loaders/collection_loaders.h"
#include "support/framework_test.h"
#include "support/records/cards.h"
#include "support/standin_server.h"

namespace {

using testing::IsEmpty;

/// What a loadout is made of, as text.
struct Loadout {
  std::string character;
  std::vector<std::string> abilities;
  std::string preset;
  // Ids of the skins on the character in use, in the order the character gives them.
  std::vector<std::string> worn;
  // Each preset as its character's id followed by its printed moves, so a changed order of moves
  // counts as a difference.
  std::vector<std::string> presets;
  // Spark, drop, leaf and diamond, so a price that only one side charged is noticed.
  std::vector<int> balances;

  bool operator==(const Loadout&) const = default;
};

// Found by GoogleTest when a comparison fails, so the message shows both loadouts as text.
void PrintTo(const Loadout& loadout, std::ostream* out) {
  *out << loadout.character << " " << testing::PrintToString(loadout.abilities) << " preset " << loadout.preset << " "
       << testing::PrintToString(loadout.worn) << " " << testing::PrintToString(loadout.presets);
}

// Each test runs a command and then calls ExpectAsServerHasIt(), which compares the cache before
// and after a fresh load. Requests really go to the server member, and frames advance only when
// the test asks for them.
class StandinLoadout : public FrameworkTest {
 protected:
  StandinLoadout() : FrameworkTest(MakeTransport()) {
    // Client and server share one clock, so whatever depends on the time comes out the same on
    // both sides.
    host::clock::SetSource([this] { return server.Now(); });
    Config::Current().UseLocalServer(server.Port());
    // With menus, a failed call shows a message or reloads instead of just ending. Both are
    // collected in failures, so a refusal can't pass unnoticed.
    NetHooks::menusExist = [] { return true; };
    NetHooks::reloadApp = [this] { failures.push_back("reload"); };
    NetHooks::showMessage = [this](const std::string& text, int, Vec2) { failures.push_back(text); };
    message = New<PScreenMessage>(MFactory::NULL_WORLD(nullptr))->Render();
    FrameworkHooks::screenMessage = [this] { return message; };
    // The account must exist and its id be set before Load(), which asks for this player's
    // records.
    MPlayerPrefs::Instance().SetPlayerID(server.CreateAccount("green").id);
    Load();
  }

  void Load() {
    // Complete() waits for the end of the call, so the collections are requested only after the
    // player has arrived.
    Complete(New<SERVER_EVENT_GET_MY_PLAYER>());
    Complete(New<SERVER_EVENT_GET_ALL_PLAYER_COLLECTIONS>());
  }

  /// Lets every request that the commands sent be answered.
  void Settle() {
    // Time passes first, because a command may send its request only after a delay, and until then
    // the network looks idle.
    Seconds(2);
    while (!network.IsIdle()) Frames();
  }

  // Copies ids and numbers out of the cache, so a later load can't change a loadout already taken.
  static Loadout Now() {
    const Ref<Player> player = MDomainCache::player;
    Loadout loadout{player->getIdCharacter(), player->getActiveAbilities(), player->getActivePreset()};
    for (const Ref<Skin>& skin : player->getCharacter()->getActiveSkinsObj()) loadout.worn.push_back(skin->getId());
    for (const Ref<Preset>& preset : *MDomainCache::myPresets) {
      loadout.presets.push_back(preset->getCharacter() + testing::PrintToString(preset->getAbilities()));
    }
    loadout.balances = {player->getSpark(), player->getDrop(), player->getLeaf(), player->getDiamond()};
    return loadout;
  }

  /// What the client holds equals a fresh load.
  void ExpectAsServerHasIt() {
    Settle();
    EXPECT_THAT(failures, IsEmpty());
    // Taken after the answers have come and before the load, which overwrites the cache it is read
    // from.
    const Loadout local = Now();
    Load();
    EXPECT_EQ(local, Now());
  }

  StandinServer server;
  // Bound to the transport that MakeTransport() has just built; the base class owns it and is
  // constructed before this member.
  LockstepTransport& network = *made;
  Ref<PScreenMessage> message;
  std::vector<std::string> failures;

 private:
  // Static because the base class needs its transport before any member of the fixture exists.
  static inline LockstepTransport* made = nullptr;

  static std::unique_ptr<host::HttpTransport> MakeTransport() {
    auto transport = std::make_unique<LockstepTransport>();
    made = transport.get();
    return transport;
  }

  // The call is taken by value, so the coroutine keeps it alive while it is suspended.
  static Routine iRun(Ref<ServerCall> call) {
    const bool succeeded = co_await call->Run();
    EXPECT_TRUE(succeeded);
  }

  void Complete(const Ref<ServerCall>& call) {
    // Frames are run here because the routine gets on only when they pass; a call that never ends
    // would keep this loop going.
    const Routine loading = MCoroutine::Instance().iStart(iRun(call));
    while (loading.IsRunning()) Frames();
  }
};

TEST_F(StandinLoadout, EquipsACharacterAMoveAndASkinAsTheServerDoes) {
  // The last owned character; a newcomer's one is the one in use, which the command equips all the same.
  const Ref<Character> other = MDomainCache::myCharacters->getLast();
  New<EVENT_CHARACTER_EQUIP>(other, nullptr, nullptr, false, true)->Execute();
  ExpectAsServerHasIt();
  EXPECT_EQ(MDomainCache::player->getIdCharacter(), other->getId());

  // A copy that is not equipped goes into slot 1.
  Ref<Ability> spare;
  for (const Ref<Ability>& copy : MDomainCache::myAbilities->getAllCopies()) {
    // No break, so the last copy that is not equipped is the one taken.
    if (!MDomainCache::player->hasActiveAbility(copy)) spare = copy;
  }
  ASSERT_TRUE(spare);
  const Ref<PEquipBackground> overlay = New<PEquipBackground>(MFactory::NULL_WORLD(nullptr)->AddRaycaster())->Render();
  New<EVENT_ABILITY_CHOSEN>(1, spare, nullptr, overlay, true)->Execute();
  ExpectAsServerHasIt();
  // Slots count from 0, so slot 1 is the second move.
  EXPECT_EQ(MDomainCache::player->getActiveAbilities()[1], spare->getId());

  // A piece that is not worn: an earlier belt, which every character has a copy of.
  const Ref<Character> character = MDomainCache::player->getCharacter();
  Ref<Skin> piece;
  for (const Ref<Skin>& skin : character->getSkins()) {
    if (!character->hasEquipedSkin(skin->getId())) piece = skin;
  }
  // Without such a piece the test would equip nothing and prove nothing.
  ASSERT_TRUE(piece);
  New<EVENT_SKIN_BIND>(piece, nullptr, nullptr, true)->Execute();
  ExpectAsServerHasIt();
  // Asks the cache for the character again, since a load has taken place after the one above was
  // fetched.
  EXPECT_TRUE(MDomainCache::player->getCharacter()->hasEquipedSkin(piece->getId())) << piece->getId();
}

TEST_F(StandinLoadout, SwitchesEveryPresetAndBack) {
  // "0" comes last, so the account ends on the preset with which the round closes, and each step
  // is a real change from the one before.
  for (const char* id : {"1", "2", "0"}) {
    const Ref<Preset> preset = MDomainCache::myPresets->getByPresetId(id);
    ASSERT_TRUE(preset);
    // A precondition of the switch: a preset that is not whole would fail here, with its id, and
    // not later in the comparison.
    ASSERT_TRUE(EVENT_CHANGE_PRESET::IsWhole(*preset)) << id;
    New<EVENT_CHANGE_PRESET>(nullptr, preset)->Execute();
    ExpectAsServerHasIt();
    EXPECT_EQ(MDomainCache::player->getActivePreset(), id);
    EXPECT_EQ(MDomainCache::player->getIdCharacter(), MDomainCache::myPresets->getByPresetId(id)->getCharacter());
  }
}

}  // namespace
