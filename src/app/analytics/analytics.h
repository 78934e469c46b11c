// Sends an event to the social network's log and then to the analytics service.
#pragma once

#include <string>
#include <vector>

#include "framework/utilities/key_value.h"

class MAnalytics {
 public:
  MAnalytics& Log(const std::string& name, const std::vector<MRecord>& records = {});
};
