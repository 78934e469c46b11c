/*
 * Links the player to a social network account by confirming one `fbConnect` request, built for
 * the transport in use.
 */
#include "net/calls/social_network_calls.h"

#include "net/rest/api_rest.h"
#include "net/socket/socket_api.h"

void SERVER_EVENT_FB_CONNECT::CallRest() { Confirm(ApiRest::fbConnect(fbUser)); }

void SERVER_EVENT_FB_CONNECT::CallServerOld() { Confirm(ApiServerOld::fbConnect(fbUser)); }

void SERVER_EVENT_FB_CONNECT::CallServer() { Confirm(ApiServer::fbConnect(fbUser)); }
