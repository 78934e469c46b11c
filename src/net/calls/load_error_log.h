// Tells the server why a main screen could not be built.
#pragma once

#include "net/calls/call_bases.h"

class SERVER_LOAD_ERROR_LOG final : public AMServerCallBoolEvent {
 public:
  SERVER_LOAD_ERROR_LOG(std::string error, bool outcome);

 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;

  std::string error;
};
