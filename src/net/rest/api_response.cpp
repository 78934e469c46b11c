#include "net/rest/api_response.h"

#include "host/core/log.h"

bool ApiEnvelope::Read(std::string_view text) {
  Json envelope;
  try {
    envelope = Json::Parse(text);
    if (!envelope.IsObject()) return false;
    ReadValue(envelope.MemberInAnyCase("name"), name);
    ReadValue(envelope.MemberInAnyCase("message"), message);
  } catch (const JsonError&) {
    return false;
  }

  // Read apart, so that a refusal or a maintenance notice keeps its message whatever stands in for the payload.
  try {
    const Json& parram = envelope.MemberInAnyCase("parram");
    ReadParram(parram);
    parramRead = !parram.IsNull();
  } catch (const std::exception& error) {
    host::Log("The answer \"" + name + "\" cannot be read: " + error.what());
  }
  return true;
}

std::string ApiEnvelope::TextWith(const Json& parram) const {
  const std::string parramText = parram.IsString() ? parram.AsString() : parram.Dump();
  return "ApiResponse{name=" + name + ", message=" + message + ", parram=" + parramText + "}";
}
