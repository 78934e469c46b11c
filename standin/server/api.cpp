#include "server/api.h"

#include <fmt/format.h>

#include <charconv>
#include <ctime>

#include "catalog/refusal.h"
#include "server/operations.h"

namespace standin {
namespace {

constexpr std::string_view kBasePath = "/QuillmarRest/webapi/";
constexpr const char* kSocketFaults = "POST debug/socketfaults";

std::string Envelope(std::string_view name, std::string_view message, Json payload) {
  const Json envelope = {{"name", name}, {"message", message}, {"parram", std::move(payload)}};
  // A refusal may quote bytes of the path that are not UTF-8.
  return envelope.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string PercentDecoded(std::string_view text) {
  std::string decoded;
  for (size_t index = 0; index < text.size(); ++index) {
    unsigned char byte = text[index];
    if (byte == '%') {
      const std::string_view digits = text.substr(index + 1, 2);
      const char* end = std::from_chars(digits.begin(), digits.end(), byte, 16).ptr;
      Require(digits.size() == 2 && end == digits.end(), "The path is not properly encoded");
      index += digits.size();
    }
    decoded += byte;
  }
  return decoded;
}

/// Splits before it decodes, so that an encoded "/" stays inside its segment.
std::vector<std::string> PathSegments(std::string_view target) {
  Require(target.starts_with(kBasePath), "Unknown operation");
  target.remove_prefix(kBasePath.size());
  std::vector<std::string> segments = Split(target.substr(0, target.find('?')), '/');
  for (std::string& segment : segments) segment = PercentDecoded(segment);
  Require(segments.size() >= 2, "Unknown operation");
  return segments;
}

const Operation& FindOperation(const std::string& name) {
  static const Operations operations = [] {
    Operations all;
    AddReads(all);
    AddAccountOperations(all);
    AddPlayOperations(all);
    AddItemOperations(all);
    AddChestOperations(all);
    AddShopOperations(all);
    AddSocialOperations(all);
    return all;
  }();
  Require(operations.contains(name), "Unknown operation: " + name);
  return operations.at(name);
}

}  // namespace

Api::Api(const Content& content, const std::string& databaseFile, std::uint64_t seed, std::optional<Time> fixedTime)
    : content(content), store(databaseFile), seed(seed), fixedTime(fixedTime) {}

std::string Api::Answer(const Request& request) {
  const std::lock_guard lock(oneAtATime);
  const World world{content, fixedTime.value_or(std::time(nullptr)) + store.ClockShift(), seed};
  std::string operation;
  try {
    const std::vector<std::string> segments = PathSegments(request.target);
    operation = fmt::format("{} {}/{}", request.method, segments[0], segments[1]);
    // About the transports, not the accounts: nothing is stored.
    if (operation == kSocketFaults) return SetSocketFaults(request.body);
    // The first copy counted, but its answer never left: this copy gets it, and nothing counts twice.
    if (auto answer = store.TakeUnanswered(operation, request.body, world.now - kResendSeconds)) return *answer;
    return Apply(world, operation, {segments.begin() + 2, segments.end()}, request);
  } catch (const Refusal& refusal) {
    // A resent action is often impossible just because its first copy went through. It gets that copy's answer.
    return store.FindReceipt(operation, request.body, world.now - kResendSeconds)
        .value_or(RefusalEnvelope(refusal.what()));
  }
}

std::string Api::SetSocketFaults(const std::string& body) {
  const Json fields = Json::parse(body, nullptr, false);
  Require(fields.is_object(), "The body is not a JSON object");
  const Json seed = fields.value("seed", Json(nullptr));
  Require(seed.is_null() || seed.is_number_unsigned(), "The seed is a whole number from 0 up");
  const int made = faults.Use(seed.is_null() ? std::nullopt : std::optional(seed.get<std::uint64_t>()));
  return Envelope(kSocketFaults, "", made);
}

std::string Api::Apply(const World& world, const std::string& operation, std::vector<std::string> segments,
                       const Request& request) {
  const Operation& run = FindOperation(operation);
  const bool isAction = operation.starts_with("POST");
  Json fields = isAction ? Json::parse(request.body, nullptr, false) : Json::object();
  Require(fields.is_object(), "The body is not a JSON object");

  Transaction transaction = store.Begin();
  Call call(world, store, std::move(segments), std::move(fields));
  const std::string answer = Envelope(operation, "", run(call));
  call.Save();
  if (const std::string player = call.PlayerId(); !player.empty()) {
    // Once its owner has used the new id, nobody else may get it by asking for the same name.
    store.DropReceipt(player, kCreatePlayer);
    if (isAction) store.KeepReceipt(player, operation, request.body, answer, world.now);
  }
  // A game that has given up waiting sends the request again, and a win or a payment must not count twice.
  Require(request.isAwaited(), "Nobody waits for the answer");
  transaction.Commit();
  if (const std::string player = call.PlayerId(); isAction && !player.empty() && !request.isAwaited()) {
    store.KeepUnanswered(player, operation, request.body, answer, world.now);
  }
  return answer;
}

std::string RefusalEnvelope(std::string_view message) { return Envelope("refusal", message, false); }

}  // namespace standin
