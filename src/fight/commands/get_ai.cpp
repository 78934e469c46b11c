/*
 * Finds a tournament's next opponent, in the cache first and then over one of three transports.
 * `WantedBy` derives the level, belt, element and cache key from the tournament's present state,
 * and both the lookup and the request use it. An answer that can fight is cached under the key it
 * was asked for. Cached or fetched, the opponent ends in `Complete`, which publishes it and
 * finishes the call.
 */
#include "fight/commands/get_ai.h"

#include "domain/constants/constants.h"
#include "domain/domain_access.h"
#include "domain/domain_cache.h"
#include "fight/model/ais_holder.h"
#include "items/model/character.h"
#include "net/rest/api_rest.h"
#include "net/socket/socket_api.h"
#include "progression/model/tournament.h"

namespace {

// Worn when the opponent's own equipment is not among `CONSTANTS::CHAR_EQUIP`.
constexpr const char* kDefaultEquipName = "char_galdrin";

/// Which opponent a tournament needs now.
struct Wanted {
  std::string level;
  std::string belt;
  std::string element;
  /// In the cache, an opponent's key is its level followed by this.
  std::string keyEnding;
};

// Outside the finals, level "L", belt "b", element "e" and progress 1 give the ending "be1" and so
// the cache key "Lbe1".
Wanted WantedBy(const Tournament& tournament) {
  const std::string progress = std::to_string(tournament.getProgress());
  if (tournament.isFinalTournament() || tournament.isFinalSDTournament()) {
    // A final has its progress for a belt and no element, so the progress stands twice in the
    // ending: id "f" at progress 2 gives level "f_", ending "22" and key "f_22".
    return {.level = tournament.getId() + "_", .belt = progress, .element = "", .keyEnding = progress + progress};
  }
  const std::string element = tournament.getElement();
  return {.level = tournament.getCurrentAiLevel(),
          .belt = tournament.getBelt(),
          .element = element,
          .keyEnding = tournament.getBelt() + element + progress};
}

}  // namespace

// A cached opponent that cannot fight counts as missing. True means that the call is already
// completed, so the caller must send nothing.
bool SERVER_EVENT_GET_AI::FoundCached() {
  const Wanted wanted = WantedBy(*tournament);
  const Ref<Ai> cached = MDomainAccess::Instance().getAi(tournament->getId(), wanted.keyEnding, wanted.level);
  if (cached && cached->canFight()) Complete(cached);
  return cached && cached->canFight();
}

void SERVER_EVENT_GET_AI::CallRest() {
  if (FoundCached()) return;
  const Wanted wanted = WantedBy(*tournament);
  Ask(ApiRest::getAi(wanted.belt, tournament->getId(), wanted.level, tournament->getProgress(), wanted.element));
}

// The socket transports know no element: the opponent comes for the tournament's own.
void SERVER_EVENT_GET_AI::CallServerOld() {
  if (FoundCached()) return;
  const Wanted wanted = WantedBy(*tournament);
  Ask(ApiServerOld::getAi(wanted.belt, tournament->getId(), wanted.level, tournament->getProgress()));
}

void SERVER_EVENT_GET_AI::CallServer() {
  if (FoundCached()) return;
  const Wanted wanted = WantedBy(*tournament);
  Ask(ApiServer::getAi(wanted.belt, tournament->getId(), wanted.level, tournament->getProgress()));
}

// The id and the wanted values are copied before sending, so the answer is filed under what was
// asked for even if the tournament has moved on meanwhile.
void SERVER_EVENT_GET_AI::Ask(const Ref<MRequest<Ai>>& request) {
  const std::string id = tournament->getId();
  const Wanted wanted = WantedBy(*tournament);
  // An opponent is read as it arrives: read on the main thread, it held up a frame of the end screen by milliseconds.
  request->ReadOnArrival();
  Send(request, [this, id, wanted](MRequest<Ai>& answered) {
    const Ref<Ai> opponent = answered.getParram();
    // An empty answer or an opponent that cannot fight fails the call, and neither the cache nor
    // `currentAi` is touched.
    if (!opponent || !opponent->canFight()) return RequestFailed();
    // Takes the level before the key ending, the other way round from `getAi` in `FoundCached`.
    MDomainCache::myAis->addAi(opponent, id, wanted.level, wanted.keyEnding);
    Complete(opponent);
  });
}

// `currentAi` and the equipment are set before `CallDone`, so whoever waits for the call finds
// both ready.
void SERVER_EVENT_GET_AI::Complete(const Ref<Ai>& opponent) {
  MDomainCache::currentAi = opponent;
  Character& character = *opponent->getCharacter();
  if (!CONSTANTS::Contains(CONSTANTS::CHAR_EQUIP, character.getEquipName())) character.setEquipName(kDefaultEquipName);
  CallDone(opponent);
}
