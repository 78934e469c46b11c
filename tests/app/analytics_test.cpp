#include "app/analytics/analytics_events.h"
#include "support/engine_test.h"
#include "support/records/cards.h"

namespace {

using AnalyticsEvents = EngineTest;

TEST_F(AnalyticsEvents, ReachBothReceiversWithTheirParametersInOrder) {
  MAnalyticsEvents& events = MAnalyticsEvents::Instance();
  events.A_TermsAccepted();
  events.A_ChallengeOutcome("c_1", 2, "lost");
  events.A_BlockUpgrade(12.5f, 3);
  events.A_ShopBuyParticles(100, 20);
  events.A_CharacterChanged(MakeCharacter("ch_31", R"({"equipName": "on"})"),
                            MakeCharacter("ch_32", R"({"equipName": "off"})"));

  std::map<std::string, std::vector<std::string>> received;
  for (const auto& sent : engine.GetServices().Outbox()) {
    received[sent.service].push_back(sent.name + sent.parameters.Dump());
  }
  const auto all = testing::ElementsAre("TermsAccepted{}", R"(ChallengeTournamentFailed-lost{"idTournament":"c_1-2"})",
                                        R"(BlockUpgrade{"spent":12.5,"level":3})",
                                        R"(BuyItem{"name":"particles","count":100,"valute":"diamond","spent":20})",
                                        R"(CharacterChange{"nameOff":"off","nameOn":"on"})");
  EXPECT_THAT(received, testing::ElementsAre(testing::Pair(testing::_, all), testing::Pair(testing::_, all)));
}

}  // namespace
