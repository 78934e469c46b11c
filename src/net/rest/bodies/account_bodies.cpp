// The keys, and their order, are what the server reads.
#include "net/rest/bodies/account_bodies.h"

// A value that is empty still goes out under its key, as an empty text: no body here leaves a key
// out.
Json Body_DebugAddBelt::ToJson() const { return Json::Object{{"playerId", playerId}, {"beltId", beltId}}; }

Json Body_DebugAddChest::ToJson() const { return Json::Object{{"playerId", playerId}, {"chestType", chestType}}; }

Json Body_DebugError::ToJson() const { return Json::Object{{"playerId", playerId}, {"errorMessage", errorMessage}}; }

Json Body_PlayerChangeCountry::ToJson() const {
  return Json::Object{{"playerId", playerId}, {"newCountryName", newCountryName}};
}

Json Body_PlayerCreate::ToJson() const {
  return Json::Object{
      {"name", name}, {"idCharacter", idCharacter}, {"countryName", countryName}, {"platform", platform}};
}

Json Body_PlayerFBConnect::ToJson() const {
  // This key is playerID, with a capital D, where Body_PlayerChangeCountry and others send
  // playerId. Names in JSON are case-sensitive, so evening out the spelling would change what is
  // sent.
  return Json::Object{
      {"playerID", playerID}, {"fbId", fbId}, {"fbEmail", fbEmail}, {"fbGender", fbGender}, {"fbName", fbName}};
}

Json Body_PlayerOverrideAccount::ToJson() const {
  return Json::Object{{"currentId", currentId}, {"serviceId", serviceId}};
}

// With oldId "a" and newId "b" this gives {"oldId":"a","newId":"b"}.
Json Body_PlayerServiceConnect::ToJson() const { return Json::Object{{"oldId", oldId}, {"newId", newId}}; }

Json Body_SingleId::ToJson() const { return Json::Object{{"id", id}}; }
