// For the tests of records: reading them from texts, and a clock that stands where the test puts it.
#pragma once

#include <cstdint>
#include <string_view>

#include "domain/model/record.h"
#include "host/core/clock.h"

/// Reads a record from an object, some of whose members are replaced first.
template <class T>
Ref<T> ReadWith(Json record, std::string_view changes) {
  const Json replacements = Json::Parse(changes);
  for (const auto& [key, value] : replacements.Members()) record.Set(key, value);
  return FromJson<Ref<T>>(record);
}

template <class T>
Ref<T> Read(std::string_view text, std::string_view changes = "{}") {
  return ReadWith<T>(Json::Parse(text), changes);
}

inline void SetClock(std::int64_t secondsSince1970) {
  host::clock::SetSource([=] { return secondsSince1970; });
}
