#include "net/calls/ability_upgrade_calls.h"

#include "net/rest/api_rest.h"

void SERVER_EVENT_ABILITY_ENCHANT::CallRest() { Confirm(ApiRest::enchantAbility(gem, idAbility, abRow)); }

void SERVER_EVENT_ABILITY_CONVERT::CallRest() { Confirm(ApiRest::convert(idAbility, std::stoi(abRow), enchantment)); }

void SERVER_EVENT_ABILITY_DISENCHANT::CallRest() { Confirm(ApiRest::disenchant(idAbility, abRow)); }

void SERVER_EVENT_BLOCK_ENCHANT::CallRest() { Confirm(ApiRest::enchantBlock()); }
