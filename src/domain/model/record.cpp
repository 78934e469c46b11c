/*
 * Moves records to and from JSON through the one field list that each record describes. Reading
 * gives `Describe` a `Fields` with a source object; writing gives it one without, which collects
 * the output instead. The `ReadValue` overloads convert single values.
 */
#include "domain/model/record.h"

#include <algorithm>

#include "host/core/string_utils.h"

namespace {

/// A text that spells a number or a truth value counts as that value.
Json Unquoted(const Json& json) { return json.IsString() ? Json::Parse(json.AsString()) : json; }

}  // namespace

void Record::ReadFrom(const Json& json) {
  if (!json.IsObject()) throw JsonError("A record must be an object");
  Fields reader(&json);
  Describe(reader);
  // Has to come last, since it works on the fields filled just above.
  AfterRead();
}

Json Record::ToJson() const {
  Fields writer(nullptr);
  // One description serves both directions, and a writer only looks.
  const_cast<Record*>(this)->Describe(writer);
  return std::move(writer.written);
}

void Fields::Time(std::string_view key, std::int64_t& field) {
  // 2^40 seconds is roughly 34,800 years either way, so differences between accepted times stay
  // far inside 64 bits. The check runs when writing too.
  constexpr std::int64_t kFarthest = std::int64_t{1} << 40;
  (*this)(key, field);
  if (field < -kFarthest || field > kFarthest) throw JsonError("Not a time: " + std::to_string(field));
}

void ReadValue(const Json& json, bool& value) { value = Unquoted(json).BoolOr(false); }

void ReadValue(const Json& json, int& value) { value = Unquoted(json).IntOr(0); }

void ReadValue(const Json& json, std::int64_t& value) { value = json.IsNull() ? 0 : Unquoted(json).AsLong(); }

void ReadValue(const Json& json, float& value) { value = Unquoted(json).FloatOr(0); }

void ReadValue(const Json& json, double& value) { value = json.IsNull() ? 0 : Unquoted(json).AsDouble(); }

void ReadValue(const Json& json, std::string& value) { value = json.IsNumber() ? json.Dump() : json.StringOr(""); }

void ReadValue(const Json& json, Json& value) { value = json; }

int ReadMemberIndex(const Json& json, std::span<const std::string_view> names) {
  const auto isNamed = [&](std::string_view name) { return strings::EqualsIgnoringCase(name, json.AsString()); };
  // An unmatched name yields `names.size()`, which the range check below refuses. Text such as "1"
  // is compared as a name, not taken as a number.
  const auto index = json.IsString() ? std::ranges::find_if(names, isNamed) - names.begin() : json.IntOr(0);
  if (index < 0 || index >= std::ssize(names)) throw JsonError("No such member: " + json.Dump());
  return int(index);
}
