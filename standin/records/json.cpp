#include "records/json.h"

#include <fmt/chrono.h>

namespace standin {

Json Collection(Json records, std::string_view id) { return {{"id", id}, {"collection", std::move(records)}}; }

Json With(Json base, Json more) {
  // Unlike `update`, this copies nothing. Where both have a key, that of `more` stays.
  more.get_ref<Json::object_t&>().merge(base.get_ref<Json::object_t&>());
  return more;
}

std::string DateTimeText(Time time) { return fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", fmt::gmtime(time)); }

std::string DateText(Time time) { return fmt::format("{:%d/%m/%Y}", fmt::gmtime(time)); }

std::string FlagOf(const std::string& country) { return Replaced(country, ' ', '-'); }

}  // namespace standin
