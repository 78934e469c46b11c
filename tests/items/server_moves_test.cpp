// The game derives nothing of a move that it is sent, an opponent's included, so the server sends each one derived.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "domain/constants/constants.h"
#include "items/model/ability.h"
#include "support/standin_server.h"

namespace {

/// Holds every move in a value, at any depth, to what the game's own derivation makes of it.
void ExpectDerived(const Json& value) {
  if (value.IsArray()) {
    for (const Json& element : value.AsArray()) ExpectDerived(element);
    return;
  }
  if (!value.IsObject()) return;
  if (value["itemType"] == Json("ABILITY")) {
    const Ref<Ability> move = FromJson<Ref<Ability>>(value);
    const Json sent = move->ToJson();
    const Json derived = move->calculateOther().ToJson();
    for (const char* key : {"iconFull", "combo", "reverse"}) {
      EXPECT_EQ(sent[key], derived[key]) << value["id"].AsString() << " " << key;
    }
  }
  for (const auto& [key, member] : value.AsObject()) ExpectDerived(member);
}

/// The opponents of every slot of every level of a story, as the game asks for them.
Json::Array Opponents(const StandinServer& server, const std::string& player, const Json& story) {
  const std::string name = story["id"].AsString();
  Json::Array opponents;
  for (const Json& level :
       story["tournamentLevels"].IsNull() ? Json::Array{story} : story["tournamentLevels"].AsArray()) {
    int progress = 0;
    for (const Json& word : level["aisLevels"].AsArray()) {
      const std::string where = name.ends_with("_final")
                                    ? fmt::format("{0}/{1}/{1}_", progress, name)
                                    : fmt::format("{}/{}/{}", story["belt"].AsString(), name, word.AsString());
      opponents.push_back(server.Get(
          fmt::format("ai/getai/{}/{}/{}/{}", player, where, progress++, level["elementType"].StringOr("")))["parram"]);
    }
  }
  return opponents;
}

TEST(ServerMoves, EveryMoveIsSentAsTheGameWouldDeriveIt) {
  StandinServer server;
  for (const char* belt : CONSTANTS::BELTS) {
    SCOPED_TRACE(belt);
    const std::string id = server.CreateAccount(belt, true).id;
    ExpectDerived(server.Get("init/getallmy/" + id + "/Serbia")["parram"]);
    const Json tournaments = server.Get("tournament/getmy/" + id)["parram"];
    for (const auto& [kind, stories] : tournaments.AsObject()) {
      if (!stories.IsObject()) continue;
      for (const Json& story : stories["collection"].AsArray()) ExpectDerived(Opponents(server, id, story));
    }
  }
}

}  // namespace
