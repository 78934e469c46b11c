/*
 * Wraps whichever type each record's value holds as JSON, keeps the records in their given order,
 * and gives both services the same name and parameters.
 */
#include "app/analytics/analytics.h"

#include "host/services/services.h"

MAnalytics& MAnalytics::Log(const std::string& name, const std::vector<MRecord>& records) {
  Json::Object parameters;
  for (const MRecord& record : records) {
    parameters.emplace_back(record.Key, std::visit([](const auto& value) { return Json(value); }, record.Value));
  }
  host::Services& services = host::Services::Current();
  services.GetSocialNetwork().LogAppEvent(name, parameters);
  services.GetAnalytics().LogEvent(name, parameters);
  return *this;
}
