// The envelope of every answer of the game server.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "domain/model/record.h"

/// A list of records as a payload.
template <class T>
using ListOf = std::vector<Ref<T>>;

/// How a payload of type `T` is held. Each form tests false when the answer has none.
template <class T>
struct PayloadOf {
  using Type = Ref<T>;
};

template <>
struct PayloadOf<bool> {
  using Type = bool;
};

template <>
struct PayloadOf<std::string> {
  using Type = std::optional<std::string>;
};

template <class T>
struct PayloadOf<ListOf<T>> {
  using Type = std::optional<ListOf<T>>;
};

template <class T>
using Payload = typename PayloadOf<T>::Type;

/// What an envelope holds, whatever its payload.
class ApiEnvelope : public Shared {
 public:
  /// The command or answer name.
  const std::string& getName() const { return name; }
  /// A text for the player, such as the reason for a refusal.
  const std::string& getMessage() const { return message; }
  /// Whether a payload came and could be read, which a boolean one cannot tell by itself.
  bool hasParram() const { return parramRead; }

 protected:
  ApiEnvelope(std::string name, std::string message) : name(std::move(name)), message(std::move(message)) {}

  /// False for a text that holds no envelope.
  bool Read(std::string_view text);
  virtual void ReadParram(const Json& json) = 0;
  std::string TextWith(const Json& parram) const;

 private:
  std::string name;
  std::string message;
  bool parramRead = false;
};

template <class T>
class ApiResponse final : public ApiEnvelope {
 public:
  explicit ApiResponse(std::string name = "") : ApiResponse(std::move(name), "", {}) {}
  ApiResponse(std::string message, Payload<T> parram) : ApiResponse("", std::move(message), std::move(parram)) {}
  ApiResponse(std::string name, std::string message, Payload<T> parram)
      : ApiEnvelope(std::move(name), std::move(message)), parram(std::move(parram)) {}

  /// Empty for a text that holds no envelope. A payload that cannot be read counts as missing.
  static Ref<ApiResponse> Parse(std::string_view text) {
    const auto response = New<ApiResponse>();
    return response->Read(text) ? response : nullptr;
  }

  const Payload<T>& getParram() const { return parram; }
  std::string ToString() const { return TextWith(WriteValue(parram)); }

 private:
  void ReadParram(const Json& json) override { parram = FromJson<Payload<T>>(json); }

  Payload<T> parram;
};

/// An answer as text and as it came.
struct ResponseHandler {
  std::string data;
  std::vector<std::uint8_t> bytes;
};
