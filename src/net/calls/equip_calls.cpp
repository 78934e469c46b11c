#include "net/calls/equip_calls.h"

#include "net/rest/api_rest.h"

// The ability's "idOff" carries the row, and the character's the word "null".
void SERVER_EVENT_ABILITY_EQUIP::CallRest() { Confirm(ApiRest::equip(idOn, std::to_string(abRow), "ability")); }

void SERVER_EVENT_CHARACTER_EQUIP::CallRest() { Confirm(ApiRest::equip(idOn, "null", "character")); }

void SERVER_EVENT_SKIN_BIND::CallRest() { Confirm(ApiRest::bindSkin(idSkin, idCharacter, idOff)); }
