#include "net/calls/social_network_calls.h"

#include "net/rest/api_rest.h"

void SERVER_EVENT_FB_CONNECT::CallRest() { Confirm(ApiRest::fbConnect(fbUser)); }
