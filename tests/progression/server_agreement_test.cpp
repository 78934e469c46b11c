// The game advances its tournaments alone, so its records must stay what the stand-in server would send afresh.

#include <gtest/gtest.h>

#include "domain/constants/constants.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "domain/player/player_init.h"
#include "fight/model/ai.h"
#include "host/core/clock.h"
#include "host/storage/preferences.h"
#include "progression/model/belt_tournaments.h"
#include "support/standin_server.h"

namespace {

// Two days in seconds, 172800.
constexpr int kLongerThanAnyClosure = 2 * 86400;
/// Enough for the tournaments of the lower belts to come round again.
constexpr int kWinsInEach = 8;

class ServerAgreement : public testing::TestWithParam<const char*> {
 protected:
  ServerAgreement() {
    // Both sides read the server's clock. With separate clocks a closed tournament could reopen on
    // one side before the other, and the records would differ.
    host::clock::SetSource([this] { return server.Now(); });
    MDomainCache::player = Load<Player>("player/getmy/" + id);
  }

  template <class T>
  Ref<T> Load(const std::string& path) const {
    return FromJson<Ref<T>>(server.Get(path)["parram"]);
  }

  // Returns the server's reply to a win; a refused win gives something other than an object, which
  // the callers test for.
  Json Win(const std::string& tournament) const {
    const Json::Object body{{"playerId", id}, {"tournamentId", tournament}, {"belt", belt}};
    return server.Post("tournament/wonmatch", body)["parram"];
  }

  /// The server refuses the tournament for exactly as long as the game hides it.
  void EarnMedalsFor(const BeltTournaments& tournaments, const Ref<Tournament>& tournament) const {
    const Ref<Player> player = Load<Player>("player/getmy/" + id);
    // The player is loaded once, so the loop counts the medals itself, in step with the one it has
    // the server add on each pass.
    for (int medals = player->getMedals(); !tournaments.hasMedals(tournament, player->getBeltBottomBorder(), medals);
         ++medals) {
      EXPECT_FALSE(Win(tournament->getId()).IsObject());
      server.Post("debug/addmedal", Json::Object{{"id", id}});
    }
  }

  // The opponent is requested before the win, since the win moves the level and progress that the
  // request is built from.
  void WinOnBothSides(Tournament& tournament) {
    const std::string name = tournament.getId();
    const Ref<Ai> opponent =
        Load<Ai>(fmt::format("ai/getai/{}/{}/{}/{}/{}/{}", id, belt, name, tournament.getCurrentAiLevel(),
                             tournament.getProgress(), tournament.getElement()));
    EXPECT_GE(opponent->getWaterBonus(), 1);
    ASSERT_TRUE(Win(name).IsObject());
    tournament.wonMatch();
    // For a boss only the accepted win is checked; its record is neither compared nor refreshed.
    if (tournament.isBoss()) return;

    // Comparing the dumped text makes the order of the keys count as well as their values.
    EXPECT_EQ(tournament.ToJson().Dump(), Load<BeltTournaments>("tournament/getmy/" + id)->find(name)->ToJson().Dump());
    // Restarting the server that much later moves the shared clock past the closure, so the
    // refresh can open the tournament for the next win.
    if (tournament.isTempLocked()) server.Restart(kLongerThanAnyClosure);
    tournament.refreshTournament();
  }

  /// Winning a tutorial tournament stores its step.
  host::Preferences preferences{""};
  // The order of these members matters: the id comes from an account created on the server with
  // the belt, so both must be initialised before it.
  StandinServer server;
  const std::string belt = GetParam();
  const std::string id = server.CreateAccount(belt).id;
};

TEST_P(ServerAgreement, TheBundleIsReadAndEveryTournamentAdvancesAlike) {
  // The game's objects come from the start-up bundle while the list to walk comes from the
  // separate tournament request, so an id in one must be found in the other.
  const Ref<BeltTournaments> tournaments = Load<PlayerInit>("init/getallmy/" + id + "/Serbia")->getMyTournaments();
  const Json sent = server.Get("tournament/getmy/" + id)["parram"];
  for (const std::string kind : {"tutorial", "normal", "element", "goldenProgress", "challenge", "sdProgress",
                                 "survival", "goldenEndless", "boss"}) {
    for (const Json& record : sent[kind + "Tournaments"]["collection"].AsArray()) {
      const Ref<Tournament> tournament = tournaments->find(record["id"].AsString());
      SCOPED_TRACE(tournament->getId());
      // The finals lie a thousand medals away.
      if (tournament->isFinalTournament() || tournament->isFinalSDTournament()) continue;
      EarnMedalsFor(*tournaments, tournament);
      // A tournament that closes for good ends the loop early, as the server would accept no
      // further win.
      for (int wins = 0; wins < kWinsInEach && !tournament->isForeverFinished(); ++wins) WinOnBothSides(*tournament);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Belts, ServerAgreement, testing::ValuesIn(CONSTANTS::BELTS));

}  // namespace
