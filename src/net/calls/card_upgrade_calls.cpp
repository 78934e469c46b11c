#include "net/calls/card_upgrade_calls.h"

#include "items/model/character.h"
#include "items/model/skin.h"
#include "net/rest/api_rest.h"
#include "net/socket/socket_api.h"

void SERVER_EVENT_CHARACTER_ENCHANT::CallRest() { Confirm(ApiRest::characterEnchant(character->getId())); }
void SERVER_EVENT_CHARACTER_ENCHANT::CallServerOld() { Confirm(ApiServerOld::characterEnchant(character->getId())); }

// The exchange has no such operation; a confirmation takes the line protocol in both socket modes anyway.
void SERVER_EVENT_CHARACTER_ENCHANT::CallServer() { CallServerOld(); }

void SERVER_EVENT_SKIN_ENCHANT::CallRest() { Confirm(ApiRest::skinEnchant(skin->getId())); }
void SERVER_EVENT_SKIN_ENCHANT::CallServerOld() { Confirm(ApiServerOld::skinEnchant(skin->getId())); }

// The exchange has no such operation; a confirmation takes the line protocol in both socket modes anyway.
void SERVER_EVENT_SKIN_ENCHANT::CallServer() { CallServerOld(); }
