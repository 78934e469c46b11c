// A JSON value. The parser behind it is slow to compile, so only json.cpp sees it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// Thrown for malformed text, and for a value that is not of the kind asked for.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Json {
 public:
  using Array = std::vector<Json>;
  /// Members keep the order in which they were written.
  using Object = std::vector<std::pair<std::string, Json>>;

  Json();
  Json(std::nullptr_t);
  Json(bool value);
  Json(int value);
  Json(std::int64_t value);
  /// Kept as the number that the float prints as: 0.1f is written "0.1".
  Json(float value);
  Json(double value);
  Json(const char* value);
  Json(std::string value);
  Json(Array value);
  Json(Object value);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  /// Throws for text that is malformed or nested too deeply.
  static Json Parse(std::string_view text);
  /// The value as one line of text.
  std::string Dump() const;

  bool IsNull() const;
  bool IsBool() const;
  bool IsInteger() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  /// Each throws for a value of another kind, and for a number that the type cannot hold.
  bool AsBool() const;
  int AsInt() const;
  std::int64_t AsLong() const;
  float AsFloat() const;
  double AsDouble() const;
  const std::string& AsString() const;
  const Array& AsArray() const;
  const Object& AsObject() const;
  Array& AsArray();
  Object& AsObject();

  /// The value, or the fallback when this is null, as a missing member is.
  bool BoolOr(bool fallback) const;
  int IntOr(int fallback) const;
  float FloatOr(float fallback) const;
  std::string StringOr(std::string_view fallback) const;
  /// The elements or members; none when this is null.
  const Array& Elements() const;
  const Object& Members() const;

  /// The member of that name; null when there is none, or when this is null.
  const Json& operator[](std::string_view key) const;
  /// The same, but a name that differs only in case will do when none matches exactly.
  const Json& MemberInAnyCase(std::string_view key) const;
  /// An element of an array; throws past its end.
  const Json& At(std::size_t index) const;

  /// Throws when this object has a member that is not among the names, such as a misspelt one.
  void RequireOnly(std::initializer_list<std::string_view> names) const;

  /// Replaces or appends a member. A null value becomes an object first.
  Json& Set(std::string_view key, Json member);

  bool operator==(const Json& other) const;

 private:
  template <class Kind>
  const Kind& Get(std::string_view kindName) const;

  std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Object> value;
};
