/*
 * Turns the request bodies into the JSON objects that the POST operations send. ApiRest fills a
 * body by position and hands it to a request, and ToJson then gives its fields their keys. The
 * keys are string literals that do not follow the C++ names by themselves, so renaming a field
 * leaves the message unchanged, while editing a literal changes it. Nothing is checked or left out
 * on the way: an empty text is written like any other value.
 */
#include "net/rest/bodies.h"

Json Body_AbilityConvert::ToJson() const {
  return Json::Object{{"id", id}, {"idAbility", idAbility}, {"row", row}, {"enchantment", enchantment}};
}

// The same keys as for a conversion, without the enchantment.
Json Body_AbilityDisenchant::ToJson() const { return Json::Object{{"id", id}, {"idAbility", idAbility}, {"row", row}}; }

Json Body_AbilityEnchant::ToJson() const {
  return Json::Object{{"id", id}, {"gem", gem}, {"idAbility", idAbility}, {"row", row}};
}

Json Body_AiGet::ToJson() const {
  return Json::Object{{"playerId", playerId},         {"belt", belt},         {"idTournament", idTournament},
                      {"currentAiLvl", currentAiLvl}, {"progress", progress}, {"element", element}};
}

Json Body_Buy::ToJson() const { return Json::Object{{"playerId", playerId}, {"id", id}}; }

// Starts from the two keys of Body_Buy and adds its own, so a change to the base's keys shows up
// here as well. The call must be qualified: a plain ToJson() would name this very method and
// recurse without end.
Json Body_BuyWithParticles::ToJson() const { return Body_Buy::ToJson().Set("particles", particles); }

Json Body_BuyParticleBundle::ToJson() const {
  return Json::Object{{"playerId", playerId}, {"belt", belt}, {"index", index}};
}

// The key is "diamondAmount" for every type, so the receiver has to read it together with "type".
Json Body_BuyValute::ToJson() const {
  return Json::Object{{"playerId", playerId}, {"type", type}, {"diamondAmount", diamondAmount}, {"isAd", isAd}};
}

Json Body_BuyValutes::ToJson() const {
  return Json::Object{{"playerId", playerId},
                      {"sparkAmount", sparkAmount},
                      {"dropAmount", dropAmount},
                      {"leafAmount", leafAmount},
                      {"isAd", isAd}};
}

Json Body_ChestGetItem::ToJson() const {
  return Json::Object{{"playerId", playerId}, {"slotId", slotId}, {"slotRow", slotRow}};
}

// The means of payment is not among the keys, because the route already tells it.
Json Body_ChestUnlock::ToJson() const { return Json::Object{{"playerId", playerId}, {"slotId", slotId}}; }

Json Body_DebugAddBelt::ToJson() const { return Json::Object{{"playerId", playerId}, {"beltId", beltId}}; }

Json Body_DebugAddChest::ToJson() const { return Json::Object{{"playerId", playerId}, {"chestType", chestType}}; }

Json Body_DebugError::ToJson() const { return Json::Object{{"playerId", playerId}, {"errorMessage", errorMessage}}; }

// The key is spelled "parrams" like the field; correcting the spelling in the literal would change
// the message.
Json Body_ElixirActivate::ToJson() const {
  return Json::Object{{"playerId", playerId}, {"elixirId", elixirId}, {"parrams", parrams}};
}

Json Body_Enchant::ToJson() const { return Json::Object{{"playerId", playerId}, {"id", id}}; }

Json Body_Equip::ToJson() const { return Json::Object{{"playerId", playerId}, {"idOn", idOn}, {"idOff", idOff}}; }

Json Body_PlayerChangeCountry::ToJson() const {
  return Json::Object{{"playerId", playerId}, {"newCountryName", newCountryName}};
}

Json Body_PlayerCreate::ToJson() const {
  return Json::Object{
      {"name", name}, {"idCharacter", idCharacter}, {"countryName", countryName}, {"platform", platform}};
}

// The player's key is "playerID" here, with a capital D, where other bodies write "playerId". The
// two must not be unified on this side alone.
Json Body_PlayerFBConnect::ToJson() const {
  return Json::Object{
      {"playerID", playerID}, {"fbId", fbId}, {"fbEmail", fbEmail}, {"fbGender", fbGender}, {"fbName", fbName}};
}

Json Body_PlayerOverrideAccount::ToJson() const {
  return Json::Object{{"currentId", currentId}, {"serviceId", serviceId}};
}

Json Body_PlayerServiceConnect::ToJson() const { return Json::Object{{"oldId", oldId}, {"newId", newId}}; }

Json Body_RedeemChest::ToJson() const { return Json::Object{{"playerId", playerId}, {"chestType", chestType}}; }

Json Body_RedeemCode::ToJson() const { return Json::Object{{"playerId", playerId}, {"code", code}}; }

// The key is a bare "id" even when the value is the player's, as it is for enchantBlock and
// addMedal.
Json Body_SingleId::ToJson() const { return Json::Object{{"id", id}}; }

Json Body_TournamentLoseMatch::ToJson() const {
  return Json::Object{{"playerId", playerId}, {"tournamentId", tournamentId}, {"belt", belt}};
}

Json Body_TournamentSaveProgress::ToJson() const {
  return Json::Object{
      {"playerId", playerId}, {"oldProgress", oldProgress}, {"tournamentId", tournamentId}, {"ad", ad}, {"belt", belt}};
}

Json Body_TournamentWonMatch::ToJson() const {
  return Json::Object{{"playerId", playerId}, {"tournamentId", tournamentId}, {"belt", belt}};
}

// One key, "itemId", serves daily rewards, gifts, achievements and presets; the route says which
// is meant.
Json Body_Use::ToJson() const { return Json::Object{{"playerId", playerId}, {"itemId", itemId}}; }
