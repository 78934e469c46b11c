/*
 * Tries fixed JSON texts against the game's record types, from a plain flag in a response to
 * lists. Test passes each text to Serialize, which parses it under host::Guarded and logs a
 * success by name; the returned records are dropped, as the log is the result.
 */
#include "app/debug/parsing_samples.h"

#include <fmt/format.h>

#include "domain/player/player.h"
#include "host/core/log.h"
#include "items/model/skins.h"
#include "net/rest/api_response.h"
#include "social/model/rank.h"

namespace {

constexpr const char* booleanTest = R"({"name": "PING", "message": "", "parram": true})";
constexpr const char* apiResponsePlayerTest =
    R"({"name": "GETMYPLAYER", "message": "", "parram": {"id": "sample", "belt": "white"}})";
constexpr const char* playerOnlyTest = R"({"id": "sample", "belt": "white"})";
constexpr const char* skinCollection =
    R"({"id": "skins", "list": [{"id": "sk_1", "type": "kimono"}, {"id": "sk_2", "type": "gloves"}]})";
constexpr const char* ranksTest = R"({"id": "countries", "list": [{"id": "RS"}, {"id": "BR"}]})";

template <class T>
Ref<T> Parse(const char* json) {
  // Response types parse the text themselves, while plain records go through FromJson. The branch
  // not taken is discarded at compile time, so a record needs no Parse of its own.
  if constexpr (std::derived_from<T, ApiEnvelope>) {
    return T::Parse(json);
  } else {
    return FromJson<Ref<T>>(Json::Parse(json));
  }
}

/// Reads the text twice, as a first reading may leave something behind. Empty when it cannot be read.
template <class T>
Ref<T> Serialize(const char* json, const char* name) {
  Ref<T> result;
  host::Guarded(name, [&] {
    Parse<T>(json);
    result = Parse<T>(json);
    // Reached only when neither reading has thrown.
    host::Log(fmt::format("SUCCESS {}", name));
  });
  return result;
}

}  // namespace

void ParsingSamples::Test() {
  Serialize<ApiResponse<bool>>(booleanTest, "booleanTest");
  Serialize<ApiResponse<Player>>(apiResponsePlayerTest, "apiResponsePlayerTest");
  Serialize<Player>(playerOnlyTest, "playerOnlyTest");
  Serialize<Skins>(skinCollection, "skinCollection");
  Serialize<Ranks>(ranksTest, "ranksTest");
}
