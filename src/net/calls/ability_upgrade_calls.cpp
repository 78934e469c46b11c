/*
 * Turns each upgrade call into one request for the transport in use and passes it to `Confirm`,
 * whose check compares the answer with the expected outcome. The three overrides of a call differ
 * only in the API class they name, so a changed argument must be changed in all three.
 */
#include "net/calls/ability_upgrade_calls.h"

#include "net/rest/api_rest.h"
#include "net/socket/socket_api.h"

void SERVER_EVENT_ABILITY_ENCHANT::CallRest() { Confirm(ApiRest::enchantAbility(gem, idAbility, abRow)); }
void SERVER_EVENT_ABILITY_ENCHANT::CallServerOld() { Confirm(ApiServerOld::enchantAbility(gem, idAbility, abRow)); }

void SERVER_EVENT_ABILITY_ENCHANT::CallServer() { Confirm(ApiServer::enchantAbility(gem, idAbility, abRow)); }

// The row arrives as text and is sent as a number: "2" becomes 2. Text that doesn't start with a
// number makes `std::stoi` throw before a request is built.
void SERVER_EVENT_ABILITY_CONVERT::CallRest() { Confirm(ApiRest::convert(idAbility, std::stoi(abRow), enchantment)); }
void SERVER_EVENT_ABILITY_CONVERT::CallServerOld() {
  Confirm(ApiServerOld::convert(idAbility, std::stoi(abRow), enchantment));
}

void SERVER_EVENT_ABILITY_CONVERT::CallServer() {
  Confirm(ApiServer::convert(idAbility, std::stoi(abRow), enchantment));
}

void SERVER_EVENT_ABILITY_DISENCHANT::CallRest() { Confirm(ApiRest::disenchant(idAbility, abRow)); }
void SERVER_EVENT_ABILITY_DISENCHANT::CallServerOld() { Confirm(ApiServerOld::disenchant(idAbility, abRow)); }

void SERVER_EVENT_ABILITY_DISENCHANT::CallServer() { Confirm(ApiServer::disenchant(idAbility, abRow)); }

void SERVER_EVENT_BLOCK_ENCHANT::CallRest() { Confirm(ApiRest::enchantBlock()); }
void SERVER_EVENT_BLOCK_ENCHANT::CallServerOld() { Confirm(ApiServerOld::enchantBlock()); }

void SERVER_EVENT_BLOCK_ENCHANT::CallServer() { Confirm(ApiServer::enchantBlock()); }
