// The keys, and their order, are what the server reads.
#include "net/rest/bodies/shop_bodies.h"

Json Body_Buy::ToJson() const { return Json::Object{{"playerId", playerId}, {"id", id}}; }

// Starts from the base's object and sets one more key on it, so playerId and id are written in one
// place. The call must name Body_Buy: a plain ToJson() would call this method again without end.
Json Body_BuyWithParticles::ToJson() const { return Body_Buy::ToJson().Set("particles", particles); }

Json Body_BuyParticleBundle::ToJson() const {
  return Json::Object{{"playerId", playerId}, {"belt", belt}, {"index", index}};
}

Json Body_BuyValute::ToJson() const {
  return Json::Object{{"playerId", playerId}, {"type", type}, {"diamondAmount", diamondAmount}, {"isAd", isAd}};
}

Json Body_BuyValutes::ToJson() const {
  // All three amounts are sent each time, zeros too: 0, 5 and 0 give "sparkAmount":0,
  // "dropAmount":5, "leafAmount":0.
  return Json::Object{{"playerId", playerId},
                      {"sparkAmount", sparkAmount},
                      {"dropAmount", dropAmount},
                      {"leafAmount", leafAmount},
                      {"isAd", isAd}};
}

Json Body_ChestGetItem::ToJson() const {
  return Json::Object{{"playerId", playerId}, {"slotId", slotId}, {"slotRow", slotRow}};
}

Json Body_ChestUnlock::ToJson() const { return Json::Object{{"playerId", playerId}, {"slotId", slotId}}; }

Json Body_RedeemChest::ToJson() const { return Json::Object{{"playerId", playerId}, {"chestType", chestType}}; }

Json Body_RedeemCode::ToJson() const { return Json::Object{{"playerId", playerId}, {"code", code}}; }

Json Body_Use::ToJson() const { return Json::Object{{"playerId", playerId}, {"itemId", itemId}}; }
