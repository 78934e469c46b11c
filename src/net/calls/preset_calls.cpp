#include "net/calls/preset_calls.h"

#include "net/rest/api_rest.h"

void SERVER_EVENT_CHANGE_PRESET::CallRest() { Confirm(ApiRest::changePreset(id)); }

Routine SERVER_EVENT_CHANGE_PRESET::iCallServerOld() {
  CallDone();
  co_return;
}

void SERVER_EVENT_UNLOCK_PRESET::CallRest() { Confirm(ApiRest::unlockPreset(id)); }
