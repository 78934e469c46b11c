/*
 * Implements the JSON value on a variant, with the nlohmann library doing the parsing and writing.
 * Parse feeds the library's events to Builder, which assembles the value from a stack of open
 * containers, and Dump converts the value back into the library's own type. The typed readers
 * check the kind first and report a mismatch through ThrowNot, which quotes the start of the
 * value. Lookups that find nothing return one shared null, so chained lookups on missing members
 * work without checks.
 */
#include "host/json/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "host/core/string_utils.h"

namespace {

// Bounds the containers open at once: the 64th nested one is accepted, the 65th throws.
constexpr std::size_t kMaxDepth = 64;
constexpr int kQuotedLength = 40;

// Its address also matters: MemberInAnyCase compares against it to tell a missing member from one
// that is null.
const Json kNull;

/// Builds a value from the parser's events.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  Json Take() { return std::move(result); }

  bool null() override { return Add(nullptr); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(std::int64_t value) override { return Add(value); }
  bool number_unsigned(std::uint64_t value) override {
    // Values up to 9223372036854775807 stay integers; the next one up no longer fits and becomes a
    // double, which may round it.
    return std::in_range<std::int64_t>(value) ? Add(std::int64_t(value)) : Add(double(value));
  }
  bool number_float(double value, const std::string&) override { return Add(value); }
  bool string(std::string& value) override { return Add(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(Json::Object()); }
  bool start_array(std::size_t) override { return Open(Json::Array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(std::string& name) override {
    // The null holds the place until the member's value arrives, when Add overwrites the last
    // member.
    open.back().AsObject().emplace_back(std::move(name), nullptr);
    return true;
  }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override {
    // Throwing leaves the parser at once, so Parse needs no check of its result.
    throw JsonError(fmt::format("Malformed JSON at byte {}", position));
  }

 private:
  // Puts a complete value where it belongs: into the innermost open container, or into the result
  // when none is open.
  bool Add(Json value) {
    if (open.empty()) {
      result = std::move(value);
    } else if (open.back().IsArray()) {
      open.back().AsArray().push_back(std::move(value));
    } else {
      open.back().AsObject().back().second = std::move(value);
    }
    return true;
  }

  bool Open(Json container) {
    if (open.size() == kMaxDepth) throw JsonError("JSON nested too deeply");
    open.push_back(std::move(container));
    return true;
  }

  bool Close() {
    // Taken off the stack before Add, so that the container lands in its parent rather than in
    // itself.
    Json container = std::move(open.back());
    open.pop_back();
    return Add(std::move(container));
  }

  std::vector<Json> open;
  Json result;
};

nlohmann::ordered_json ForWriter(const Json& value) {
  if (value.IsBool()) return value.AsBool();
  // Asked before IsNumber, which also holds for integers; otherwise they would be written as
  // doubles.
  if (value.IsInteger()) return value.AsLong();
  if (value.IsNumber()) return value.AsDouble();
  if (value.IsString()) return value.AsString();
  if (value.IsArray()) {
    auto array = nlohmann::ordered_json::array();
    for (const Json& element : value.AsArray()) array.push_back(ForWriter(element));
    return array;
  }
  if (value.IsObject()) {
    auto object = nlohmann::ordered_json::object();
    for (const auto& [key, member] : value.AsObject()) object[key] = ForWriter(member);
    return object;
  }
  return nullptr;
}

[[noreturn]] void ThrowNot(std::string_view kindName, const Json& value) {
  throw JsonError(fmt::format("Expected {}, found {}", kindName, strings::Left(value.Dump(), kQuotedLength)));
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : value(value) {}
Json::Json(int value) : value(std::int64_t(value)) {}
Json::Json(std::int64_t value) : value(value) {}
// Widening 0.1f directly would give 0.10000000149011612. Going through its text gives the double
// 0.1; the plain widening remains for text that cannot be read back.
Json::Json(float value) : value(strings::ToDouble(strings::FromNumber(value)).value_or(value)) {}
Json::Json(double value) : value(value) {}
Json::Json(const char* value) : value(std::string(value)) {}
Json::Json(std::string value) : value(std::move(value)) {}
Json::Json(Array value) : value(std::move(value)) {}
Json::Json(Object value) : value(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// Copies first and then moves, so a copy that throws leaves this value unchanged, and assigning a
// part of itself works.
Json& Json::operator=(const Json& other) { return *this = Json(other); }

Json& Json::operator=(Json&& other) noexcept {
  // The other value may be a part of this one, which the assignment destroys.
  auto taken = std::move(other.value);
  value = std::move(taken);
  return *this;
}

Json Json::Parse(std::string_view text) {
  Builder builder;
  nlohmann::json::sax_parse(text, &builder);
  return builder.Take();
}

std::string Json::Dump() const {
  // Bytes that are not valid UTF-8 are replaced rather than thrown for, so ThrowNot can quote such
  // a value too.
  return ForWriter(*this).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool Json::IsNull() const { return std::holds_alternative<std::nullptr_t>(value); }
bool Json::IsBool() const { return std::holds_alternative<bool>(value); }
bool Json::IsInteger() const { return std::holds_alternative<std::int64_t>(value); }
bool Json::IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
bool Json::IsString() const { return std::holds_alternative<std::string>(value); }
bool Json::IsArray() const { return std::holds_alternative<Array>(value); }
bool Json::IsObject() const { return std::holds_alternative<Object>(value); }

template <class Kind>
const Kind& Json::Get(std::string_view kindName) const {
  if (!std::holds_alternative<Kind>(value)) ThrowNot(kindName, *this);
  return std::get<Kind>(value);
}

bool Json::AsBool() const { return Get<bool>("true or false"); }

int Json::AsInt() const {
  const std::int64_t whole = AsLong();
  if (!std::in_range<int>(whole)) ThrowNot("a 32-bit number", *this);
  return int(whole);
}

std::int64_t Json::AsLong() const {
  if (IsInteger()) return std::get<std::int64_t>(value);
  const double real = AsDouble();
  // 2.0 passes and 2.5 does not. NaN fails as it never equals itself, and infinity fails the size
  // test, which also keeps the cast below within range.
  if (real != std::trunc(real) || std::abs(real) >= 0x1p63) ThrowNot("a whole number", *this);
  return std::int64_t(real);
}

float Json::AsFloat() const {
  const double real = AsDouble();
  // 1e39 and the infinities throw, while NaN passes, as its comparison is false.
  if (std::abs(real) > std::numeric_limits<float>::max()) ThrowNot("a smaller number", *this);
  return float(real);
}

double Json::AsDouble() const { return IsInteger() ? double(std::get<std::int64_t>(value)) : Get<double>("a number"); }
const std::string& Json::AsString() const { return Get<std::string>("a text"); }
const Json::Array& Json::AsArray() const { return Get<Array>("an array"); }
const Json::Object& Json::AsObject() const { return Get<Object>("an object"); }

Json::Array& Json::AsArray() {
  if (!IsArray()) ThrowNot("an array", *this);
  return std::get<Array>(value);
}

Json::Object& Json::AsObject() {
  if (!IsObject()) ThrowNot("an object", *this);
  return std::get<Object>(value);
}

// Only null gives the fallback here and in the next three; a value of the wrong kind still throws.
bool Json::BoolOr(bool fallback) const { return IsNull() ? fallback : AsBool(); }
int Json::IntOr(int fallback) const { return IsNull() ? fallback : AsInt(); }
float Json::FloatOr(float fallback) const { return IsNull() ? fallback : AsFloat(); }
std::string Json::StringOr(std::string_view fallback) const { return IsNull() ? std::string(fallback) : AsString(); }

const Json::Array& Json::Elements() const {
  // Static because a reference to it is returned.
  static const Array kNone;
  return IsNull() ? kNone : AsArray();
}

const Json::Object& Json::Members() const {
  static const Object kNone;
  return IsNull() ? kNone : AsObject();
}

const Json& Json::operator[](std::string_view key) const {
  for (const auto& [name, member] : Members()) {
    if (name == key) return member;
  }
  return kNull;
}

const Json& Json::MemberInAnyCase(std::string_view key) const {
  // Comparing addresses lets an exact member that holds null win: with "Id" as 1 and "id" as null,
  // asking for "id" gives the null.
  if (const Json& exact = (*this)[key]; &exact != &kNull) return exact;
  for (const auto& [name, member] : Members()) {
    if (strings::EqualsIgnoringCase(name, key)) return member;
  }
  return kNull;
}

const Json& Json::At(std::size_t index) const {
  // Index 2 in an array of two reports "at least 3 elements". Anything but an array, null
  // included, already throws in AsArray.
  if (index >= AsArray().size()) ThrowNot(fmt::format("at least {} elements", index + 1), *this);
  return AsArray()[index];
}

void Json::RequireOnly(std::initializer_list<std::string_view> names) const {
  for (const auto& [name, member] : AsObject()) {
    if (!strings::IsOneOf(name, names)) throw JsonError("Unknown member: " + name);
  }
}

Json& Json::Set(std::string_view key, Json member) {
  // Any other kind than null or an object throws on the next line.
  if (IsNull()) value = Object();
  Object& members = AsObject();
  const auto found = std::ranges::find(members, key, &Object::value_type::first);
  if (found == members.end()) {
    // Appending may move the members, so references obtained from earlier lookups must not be used
    // afterwards.
    members.emplace_back(key, std::move(member));
  } else {
    found->second = std::move(member);
  }
  return *this;
}

bool Json::operator==(const Json& other) const {
  // Makes 1 equal 1.0, also inside containers, whose elements are compared by this same operator.
  // Objects compare as lists, so the same members in another order are unequal.
  const bool mixedNumbers = IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger();
  return mixedNumbers ? AsDouble() == other.AsDouble() : value == other.value;
}
