// A fixture with a running server and one account, and short ways to act as that player.
#pragma once

#include <gmock/gmock.h>

#include "support/standin_server.h"

using Fields = Json::Object;

inline void PrintTo(const Json& json, std::ostream* stream) { *stream << json.Dump(); }

/// The elements of a collection object.
inline Json::Array Items(const Json& collection) { return collection["collection"].AsArray(); }

/// The texts that the records hold under one key.
inline std::vector<std::string> Texts(const Json::Array& records, std::string_view key = "id") {
  std::vector<std::string> texts;
  for (const Json& record : records) texts.push_back(record[key].AsString());
  return texts;
}

/// Null when no record has the id.
inline Json WithId(const Json::Array& records, const std::string& id) {
  const auto found = std::ranges::find(records, Json(id), [](const Json& record) { return record["id"]; });
  return found == records.end() ? Json() : *found;
}

/// The stories of all nine collections.
inline Json::Array AllStories(const Json& tournaments) {
  Json::Array stories;
  for (const auto& [key, value] : tournaments.AsObject()) {
    if (value.IsObject()) std::ranges::copy(Items(value), std::back_inserter(stories));
  }
  return stories;
}

/// Calls `visit` with every object in a value, at any depth.
inline void ForEachRecord(const Json& value, const std::function<void(const Json&)>& visit) {
  if (value.IsArray()) {
    for (const Json& element : value.AsArray()) ForEachRecord(element, visit);
  } else if (value.IsObject()) {
    visit(value);
    for (const auto& [key, member] : value.AsObject()) ForEachRecord(member, visit);
  }
}

inline Fields Newcomer(const std::string& name, const std::string& starter = "ch_32") {
  return {{"name", name}, {"idCharacter", starter}, {"countryName", "United States"}, {"platform", "ANDROID"}};
}

MATCHER_P(IsRefusal, words, "") {
  return arg["parram"] == Json(false) && arg["message"].AsString().find(words) != std::string::npos;
}

MATCHER(IsConfirmed, "") { return arg["parram"] == Json(true); }

class StandinTest : public testing::Test {
 protected:
  void CreatePlayer(const std::string& name = "Newcomer", const std::string& starter = "ch_32") {
    id = server.Post("player/create", Newcomer(name, starter))["parram"]["id"].AsString();
  }

  void PlayAt(const std::string& belt, bool withBossRewards = false) {
    id = server.CreateAccount(belt, withBossRewards).id;
  }

  /// The payload of a "getmy" read, such as "chest".
  Json My(const std::string& what) const { return server.Get(what + "/getmy/" + id)["parram"]; }
  Json Bundle() const { return server.Get("init/getallmy/" + id + "/Serbia")["parram"]; }
  int Balance(const std::string& key) const { return My("player")[key].AsInt(); }
  std::string Belt() const { return My("player")["belt"].AsString(); }
  Json Story(const std::string& story) const { return WithId(AllStories(My("tournament")), story); }
  Json::Array Queue(int index) const { return Items(Items(My("chest")).at(index)); }

  /// These give the whole envelope.
  Json Act(const std::string& operation, Fields fields) const {
    fields.emplace_back("playerId", id);
    return server.Post(operation, fields);
  }
  Json Win(const std::string& story) const {
    return Act("tournament/wonmatch", {{"tournamentId", story}, {"belt", Belt()}});
  }
  Json Lose(const std::string& story) const {
    return Act("tournament/losematch", {{"tournamentId", story}, {"belt", Belt()}});
  }
  Json Drink(const std::string& elixir, const std::string& arguments) const {
    return Act("elixir/activate", {{"elixirId", elixir}, {"parrams", arguments}});
  }

  /// Wins what is left of the story's round, and gives the last win's rewards.
  Json::Array WinRound(const std::string& story) const {
    const Json before = Story(story);
    for (int match = before["progress"].AsInt() + 1; match < before["levels"].AsInt(); ++match) Win(story);
    return Items(Win(story)["parram"]);
  }

  StandinServer server;
  std::string id;
};
