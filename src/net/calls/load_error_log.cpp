/*
 * Reports a load error as a confirmed call, with its text made fit for the socket transports once,
 * at construction.
 */
#include "net/calls/load_error_log.h"

#include <algorithm>

#include "net/rest/api_rest.h"
#include "net/socket/socket_api.h"

// `this->` matters, as the parameter of the same name has been moved from. "a;b" becomes "a b".
SERVER_LOAD_ERROR_LOG::SERVER_LOAD_ERROR_LOG(std::string error, bool outcome)
    : AMServerCallBoolEvent(outcome), error(std::move(error)) {
  // A semicolon would end the field on the socket transports.
  std::ranges::replace(this->error, ';', ' ');
}

void SERVER_LOAD_ERROR_LOG::CallRest() { Confirm(ApiRest::loadError(error)); }
void SERVER_LOAD_ERROR_LOG::CallServerOld() { Confirm(ApiServerOld::loadError(error)); }

void SERVER_LOAD_ERROR_LOG::CallServer() { Confirm(ApiServer::loadError(error)); }
