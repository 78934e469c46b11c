/*
 * Plays a fight scene against a local server, frame by frame, so that tests can set up a bout and
 * read its outcome. The constructor points the configuration, clock and account at that server and
 * loads the player and the collections, on which the rest relies. A bout then goes through
 * equipping, loading and settling, after which input is queued and frames run until some condition
 * holds. Scene and fighters are reached through a singleton, so a second bout in a test meets what
 * the first one left.
 */
#include "fight/bout_test.h"

#include "app/settings/app_settings.h"
#include "domain/config.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "domain/player_prefs.h"
#include "drive/lockstep_transport.h"
#include "fight/engine/bout/fight_camera.h"
#include "fight/engine/bout/fight_resolver.h"
#include "framework/entities/mono_behaviour.h"
#include "host/core/clock.h"
#include "host/input/input.h"
#include "host/render/screen.h"
#include "items/model/character.h"
#include "net/loaders/bundle_loader.h"
#include "net/loaders/collection_loaders.h"
#include "progression/model/belt_tournaments.h"
#include "progression/model/tournament_progress.h"
#include "support/catalogue_move.h"
#include "support/records/reading.h"

namespace {

// Borrows its music from the belt's first tournament, so the tournaments must be loaded before one
// is created.
class PracticeTournament final : public TournamentOfLevels<TournamentLevel> {
 public:
  explicit PracticeTournament(int seconds) : seconds(seconds) {
    id = "practice";
    map = "dojo";
    music = MDomainCache::myTournaments->getFirst()->getMusic();
  }

  int getTimer() const override { return seconds; }
  std::string getTypeIcon() const override { return "NORMAL"; }

 private:
  int seconds;
};

// An inactive node hides its whole subtree: an effect that is itself on, below a parent that is
// off, does not count.
bool IsActiveUnder(const host::Node& node, const std::string& name) {
  if (!node.IsActive()) return false;
  if (node.Name() == name) return true;
  return std::ranges::any_of(node.Children(),
                             [&](const Ref<host::Node>& child) { return IsActiveUnder(*child, name); });
}

}  // namespace

BoutTest::BoutTest(const std::string& belt) : FrameworkTest(std::make_unique<LockstepTransport>()) {
  host::clock::SetSource([this] { return server.Now(); });
  Config::Current().UseLocalServer(server.Port());
  MPlayerPrefs::Instance().SetPlayerID(server.CreateAccount(belt).id);
  AppSettings::INIT();
  SFight::Create("Fight");

  New<SERVER_EVENT_GET_MY_PLAYER>()->Execute();
  EXPECT_TRUE(RunUntil([] { return bool(MDomainCache::player); }));
  // The collections are asked for after the wait for the player, and the constructor waits for
  // them too before a test begins.
  const auto bundle = New<SERVER_EVENT_GET_ALL_PLAYER_COLLECTIONS>();
  bundle->ExecuteOnThread();
  EXPECT_TRUE(RunUntil([&] { return bundle->CallFinished(); }));
}

Ref<Ability> BoutTest::Move(const std::string& id, const std::string& element, int level) {
  return CatalogueMove(id, element, level);
}

Ref<Tournament> BoutTest::Practice(int seconds) { return New<PracticeTournament>(seconds); }

Ref<Ai> BoutTest::Dummy(const Loadout& loadout, std::string_view changes) {
  const Json::Object record{{"blockLvl", loadout.blockLvl}, {"dumbLevel", 1}, {"timeToWait", 0.1}};
  const Ref<Ai> dummy = ReadWith<Ai>(record, changes);
  dummy->setAbilities(FighterBase::AbilityList(FighterBase::kSlots, loadout.move));
  dummy->setCharacter(MDomainCache::player->getCharacter());
  return dummy->calculateOther();
}

// The block level can only rise here: after a loadout with level 4, one with level 1 leaves the
// player at 4. A test that needs several levels must go upwards.
void BoutTest::Equip(const Loadout& loadout) {
  MDomainCache::player->setAbilities(FighterBase::AbilityList(FighterBase::kSlots, loadout.move));
  while (MDomainCache::player->getBlockLvl() < loadout.blockLvl) MDomainCache::player->increaseBlockLvl();
}

Ref<Ai> BoutTest::FetchOpponent(const Ref<Tournament>& tournament, const std::string& level, int progress) {
  const std::string path = fmt::format("ai/getai/{}/{}/{}/{}/{}/", MPlayerPrefs::Instance().PlayerId(),
                                       tournament->getBelt(), tournament->getId(), level, progress);
  return FromJson<Ref<Ai>>(server.Get(path + tournament->getElement())["parram"])->calculateOther();
}

void BoutTest::Load(const Ref<Ai>& opponent, const Ref<Tournament>& tournament) {
  SFight& scene = SFight::Instance();
  MDomainCache::currentAi = opponent;
  // A scene that an earlier bout initialized is hidden, given 3 s and bound to the new data,
  // instead of being set up again.
  if (scene.IsInitialized()) {
    scene.fightResolver->Controller().DisablePlayerActions();
    scene.Hide();
    Seconds(3);
    scene.Show();
    scene.SetSharedData(MDomainCache::player, opponent, tournament).Update();
  } else {
    scene.SetupRoot().SetSharedData(MDomainCache::player, opponent, tournament).Initialize();
  }
  MCamera::Main()->ToPerspectiveFULL();
  FightCamera::ENABLED = true;
  // HasEnded() takes multi-touch being off as the sign of the end, so without this a second bout
  // would count as over from its start.
  host::input::SetMultiTouch(true);
  scene.InitControllers();
}

void BoutTest::Begin(const Loadout& left, const Loadout& right, const Ref<Tournament>& tournament) {
  Equip(left);
  Load(Dummy(right), tournament);
  Settle();
}

void BoutTest::Place(float distance, float middle) {
  Settle();
  // For the chains and a perfect block's bonus to run out.
  Seconds(0.75f);
  Stand(distance, middle);
}

// A distance of 320 around 0 puts them at -160 and 160. Their velocity is cleared as well, so that
// an earlier move does not carry them on from there.
void BoutTest::Stand(float distance, float middle) {
  Left().SetUniqueVelocity(0).UpdatePosition(middle - distance / 2, Left().Properties().StartingPosition.y);
  Right().SetUniqueVelocity(0).UpdatePosition(middle + distance / 2, Right().Properties().StartingPosition.y);
}

PPlayer& BoutTest::Fighter(Side side) {
  return side == Side::Left ? *SFight::Instance().playerL : *SFight::Instance().playerR;
}

// SOMEONE_SCORED is shared by both fighters, so a point for either keeps both from being free.
bool BoutTest::IsFree(Side side) {
  const PlayerProperties& state = Fighter(side).Properties();
  return !state.InputLocked && !state.EndFightInput && !state.ScoreInputLocked && !state.Stunned &&
         !RevealProperties::SOMEONE_SCORED;
}

bool BoutTest::HasEnded() { return !host::input::IsMultiTouch(); }

bool BoutTest::IsShowing(const std::string& effect) {
  return IsActiveUnder(SFight::Instance().Root()->GetNode(), effect) ||
         IsActiveUnder(MCamera::Main()->GetNode(), effect);
}

void BoutTest::Forward(Side side) {
  if (side == Side::Left) return TapAt({0.8f, 0.2f});
  host::input::QueueKey("left");
  Frames();
}

void BoutTest::Backward(Side side) {
  if (side == Side::Left) return TapAt({0.2f, 0.2f});
  host::input::QueueKey("right");
  Frames();
}

void BoutTest::TapAt(Vec2 shareOfScreen) {
  const Vec2 point = shareOfScreen * host::screen::Size();
  host::input::QueuePointerDown(point);
  Frames();
  // The release is left for the next frame to pick up, so two taps need a frame between them.
  host::input::QueuePointerUp(point);
}

bool BoutTest::RunUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is checked before each frame, so one that already holds costs no time, and once
  // more after the last frame.
  for (int left = int(seconds * host::time::kFramesPerSecond); left > 0 && !condition(); --left) Frames();
  return condition();
}

void BoutTest::Settle() {
  EXPECT_TRUE(RunUntil([] { return IsFree(Side::Left) && IsFree(Side::Right); })) << "a fighter stays locked";
}
