#include "net/calls/preset_calls.h"

#include "net/rest/api_rest.h"
#include "net/socket/socket_api.h"

void SERVER_EVENT_CHANGE_PRESET::CallRest() { Confirm(ApiRest::changePreset(id)); }
// Sent and awaited like REST's: a switch that finished unsent would be undone by the next check's reload.
void SERVER_EVENT_CHANGE_PRESET::CallServerOld() { Confirm(ApiServerOld::changePreset(id)); }

void SERVER_EVENT_CHANGE_PRESET::CallServer() { Confirm(ApiServer::changePreset(id)); }

void SERVER_EVENT_UNLOCK_PRESET::CallRest() { Confirm(ApiRest::unlockPreset(id)); }
void SERVER_EVENT_UNLOCK_PRESET::CallServerOld() { Confirm(ApiServerOld::unlockPreset(id)); }

void SERVER_EVENT_UNLOCK_PRESET::CallServer() { Confirm(ApiServer::unlockPreset(id)); }
