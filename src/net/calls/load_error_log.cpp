#include "net/calls/load_error_log.h"

#include <algorithm>

#include "net/rest/api_rest.h"

SERVER_LOAD_ERROR_LOG::SERVER_LOAD_ERROR_LOG(std::string error, bool outcome)
    : AMServerCallBoolEvent(outcome), error(std::move(error)) {
  // A semicolon would end the field on the socket transports.
  std::ranges::replace(this->error, ';', ' ');
}

void SERVER_LOAD_ERROR_LOG::CallRest() { Confirm(ApiRest::loadError(error)); }
