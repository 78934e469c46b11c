#include "net/calls/card_upgrade_calls.h"

#include "items/model/character.h"
#include "items/model/skin.h"
#include "net/rest/api_rest.h"

void SERVER_EVENT_CHARACTER_ENCHANT::CallRest() { Confirm(ApiRest::characterEnchant(character->getId())); }

void SERVER_EVENT_SKIN_ENCHANT::CallRest() { Confirm(ApiRest::skinEnchant(skin->getId())); }
