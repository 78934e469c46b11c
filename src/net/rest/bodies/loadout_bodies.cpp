// The keys, and their order, are what the server reads.
#include "net/rest/bodies/loadout_bodies.h"

Json Body_AbilityConvert::ToJson() const {
  // The row is a text and stays quoted: row 2 goes out as "row":"2".
  return Json::Object{{"id", id}, {"idAbility", idAbility}, {"row", row}, {"enchantment", enchantment}};
}

Json Body_AbilityDisenchant::ToJson() const { return Json::Object{{"id", id}, {"idAbility", idAbility}, {"row", row}}; }

Json Body_AbilityEnchant::ToJson() const {
  // The gem comes second, ahead of idAbility, while the two other ability bodies put idAbility
  // right after id.
  return Json::Object{{"id", id}, {"gem", gem}, {"idAbility", idAbility}, {"row", row}};
}

Json Body_AiGet::ToJson() const {
  // progress is an int and goes out as a JSON number, while currentAiLvl is a text and stays
  // quoted: "currentAiLvl":"3" beside "progress":3.
  return Json::Object{{"playerId", playerId},         {"belt", belt},         {"idTournament", idTournament},
                      {"currentAiLvl", currentAiLvl}, {"progress", progress}, {"element", element}};
}

Json Body_ElixirActivate::ToJson() const {
  return Json::Object{{"playerId", playerId}, {"elixirId", elixirId}, {"parrams", parrams}};
}

Json Body_Enchant::ToJson() const { return Json::Object{{"playerId", playerId}, {"id", id}}; }

Json Body_Equip::ToJson() const { return Json::Object{{"playerId", playerId}, {"idOn", idOn}, {"idOff", idOff}}; }

Json Body_TournamentLoseMatch::ToJson() const {
  return Json::Object{{"playerId", playerId}, {"tournamentId", tournamentId}, {"belt", belt}};
}

Json Body_TournamentSaveProgress::ToJson() const {
  // ad goes out as true or false, without quotes; oldProgress is a text and keeps them.
  return Json::Object{
      {"playerId", playerId}, {"oldProgress", oldProgress}, {"tournamentId", tournamentId}, {"ad", ad}, {"belt", belt}};
}

Json Body_TournamentWonMatch::ToJson() const {
  return Json::Object{{"playerId", playerId}, {"tournamentId", tournamentId}, {"belt", belt}};
}
