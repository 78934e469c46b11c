/*
 * Confirms worn moves, characters and skins by building the same request for each transport and
 * leaving the verdict to `Confirm`. Moves and characters share one `equip` operation, told apart
 * by its last argument, while skins have their own.
 */
#include "net/calls/equip_calls.h"

#include "net/rest/api_rest.h"
#include "net/socket/socket_api.h"

// The ability's "idOff" carries the row, and the character's the word "null".
void SERVER_EVENT_ABILITY_EQUIP::CallRest() { Confirm(ApiRest::equip(idOn, std::to_string(abRow), "ability")); }
// The row goes out as decimal text, so row 3 is sent as "3".
void SERVER_EVENT_ABILITY_EQUIP::CallServerOld() {
  Confirm(ApiServerOld::equip(idOn, std::to_string(abRow), "ability"));
}

void SERVER_EVENT_ABILITY_EQUIP::CallServer() { Confirm(ApiServer::equip(idOn, std::to_string(abRow), "ability")); }

void SERVER_EVENT_CHARACTER_EQUIP::CallRest() { Confirm(ApiRest::equip(idOn, "null", "character")); }
void SERVER_EVENT_CHARACTER_EQUIP::CallServerOld() { Confirm(ApiServerOld::equip(idOn, "null", "character")); }

void SERVER_EVENT_CHARACTER_EQUIP::CallServer() { Confirm(ApiServer::equip(idOn, "null", "character")); }

// The new skin comes first and the one taken off last.
void SERVER_EVENT_SKIN_BIND::CallRest() { Confirm(ApiRest::bindSkin(idSkin, idCharacter, idOff)); }
void SERVER_EVENT_SKIN_BIND::CallServerOld() { Confirm(ApiServerOld::bindSkin(idSkin, idCharacter, idOff)); }

void SERVER_EVENT_SKIN_BIND::CallServer() { Confirm(ApiServer::bindSkin(idSkin, idCharacter, idOff)); }
