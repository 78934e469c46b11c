// How records are read from and written to JSON.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/ref.h"
#include "host/json/json.h"

class Fields;

/// Anything with a JSON form. It is read by making it with no arguments, filling its fields and calling `AfterRead`.
class Record : public Shared {
 public:
  /// Reads this record from an object.
  void ReadFrom(const Json& json);
  Json ToJson() const;

 protected:
  /// Names the fields, one line each and those of the base class first, for reading and writing alike.
  virtual void Describe(Fields& fields) = 0;
  /// Derives and checks what follows from the fields just read. Nested records are complete by now.
  virtual void AfterRead() {}
};

/// Null, and so a missing key, reads as the empty value. Numbers and texts stand in for each other where they can.
void ReadValue(const Json& json, bool& value);
void ReadValue(const Json& json, int& value);
void ReadValue(const Json& json, std::int64_t& value);
void ReadValue(const Json& json, float& value);
void ReadValue(const Json& json, double& value);
void ReadValue(const Json& json, std::string& value);
void ReadValue(const Json& json, Json& value);

/// The position of an enumeration's member that is given by name or by number.
int ReadMemberIndex(const Json& json, std::span<const std::string_view> names);

/// An enumeration can be read once a `MemberNames(Enum)` beside it lists its members in order.
template <class Enum>
requires std::is_enum_v<Enum>
void ReadValue(const Json& json, Enum& value) { value = Enum(ReadMemberIndex(json, MemberNames(value))); }

template <class T>
void ReadValue(const Json& json, Ref<T>& record) {
  record = json.IsNull() ? nullptr : New<T>();
  if (record) record->ReadFrom(json);
}

template <class T>
void ReadValue(const Json& json, std::vector<T>& list) {
  list.clear();
  for (const Json& element : json.Elements()) {
    T value{};
    ReadValue(element, value);
    list.push_back(std::move(value));
  }
}

template <class T>
void ReadValue(const Json& json, std::optional<T>& value) {
  value.reset();
  if (!json.IsNull()) ReadValue(json, value.emplace());
}

/// Reads a value of any of the types above: `FromJson<Ref<Player>>(json)`.
template <class T>
T FromJson(const Json& json) {
  T value{};
  ReadValue(json, value);
  return value;
}

/// Reads a record from a text that was stored on the device. Empty when the text is damaged or holds nothing.
template <class T>
Ref<T> ReadStored(std::string_view text) {
  // What was never stored reads as nothing without a parse, as a first launch reads several and a thrown error is
  // costly the first time.
  if (text.empty()) return nullptr;
  try {
    return FromJson<Ref<T>>(Json::Parse(text));
  } catch (const JsonError&) {
    return nullptr;
  }
}

template <class T>
Json WriteValue(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return int(value);
  } else if constexpr (std::convertible_to<T, Json>) {
    return value;
  } else if constexpr (requires { value.begin(); }) {
    Json::Array array;
    for (const auto& element : value) array.push_back(WriteValue(element));
    return array;
  } else if constexpr (std::derived_from<T, Record>) {
    return value.ToJson();
  } else {
    return value ? WriteValue(*value) : Json();
  }
}

/// A record or a list of them within a `ToString`: its own text where it has one, and else its JSON.
template <class T>
std::string TextOf(const T& value) {
  if constexpr (requires { value->ToString(); }) {
    return value ? value->ToString() : "";
  } else {
    return WriteValue(value).Dump();
  }
}

/// For `AfterRead`: throws when the list that was read from `key` has a gap.
template <class T>
void RefuseNulls(const std::vector<Ref<T>>& list, std::string_view key) {
  for (const Ref<T>& element : list) {
    if (!element) throw JsonError("The list \"" + std::string(key) + "\" cannot hold null");
  }
}

/// What `Record::Describe` lists its fields to. Run-time fields are simply left out.
class Fields {
 public:
  /// A field that is read and written.
  template <class T>
  void operator()(std::string_view key, T& field) {
    ReadOnly(key, field);
    WriteOnly(key, field);
  }

  template <class T>
  void ReadOnly(std::string_view key, T& field) {
    if (source) ReadValue(source->MemberInAnyCase(key), field);
  }

  /// A field that is derived after reading, but written with the others.
  template <class T>
  void WriteOnly(std::string_view key, const T& field) {
    if (!source) written.Set(key, WriteValue(field));
  }

  /// A moment in seconds since 1970. One so remote that reckoning with it could overflow is refused.
  void Time(std::string_view key, std::int64_t& field);

  /// For the few fields that travel in one form and are kept in another.
  bool IsReading() const { return source != nullptr; }

 private:
  friend class Record;

  explicit Fields(const Json* source) : source(source) {}

  const Json* source;
  Json written = Json::Object();
};
