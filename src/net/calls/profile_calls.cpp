/*
 * Fetches a profile in two steps, the player first and the medals only once the player has
 * arrived. Each transport's override stores how to ask for the medals before it sends the first
 * request, so the shared steps needn't know the transport.
 */
#include "net/calls/profile_calls.h"

#include "domain/player/player.h"
#include "items/model/character.h"
#include "net/rest/api_rest.h"
#include "net/socket/socket_api.h"
#include "social/model/medal.h"

void SERVER_EVENT_VIEW_PROFILE::CallRest() {
  // Only stored here; the medals' request is built when `FetchMedals` calls this.
  medalsRequest = [this] { return ApiRest::viewMedals(server, playerId); };
  View(ApiRest::viewProfile(server, playerId));
}

void SERVER_EVENT_VIEW_PROFILE::CallServerOld() {
  medalsRequest = [this] { return ApiServerOld::getPlayerMedals(playerId); };
  View(ApiServerOld::viewProfile(playerId));
}

void SERVER_EVENT_VIEW_PROFILE::CallServer() {
  medalsRequest = [this] { return ApiServer::getPlayerMedals(playerId); };
  View(ApiServer::viewProfile(playerId));
}

void SERVER_EVENT_VIEW_PROFILE::View(const Ref<MRequest<Player>>& request) {
  Send(
      request,
      [this](auto& request) {
        player = request.getParram();
        if (!player) return Fail();
        // The figure wears what the record says the character wears.
        const Ref<Character>& character = player->getCharacter();
        character->setActiveSkinsObj(character->getSkins());
        FetchMedals();
      },
      [this](auto&) { Fail(); });
}

void SERVER_EVENT_VIEW_PROFILE::FetchMedals() {
  Send(
      medalsRequest(),
      [this](auto& request) {
        medals = request.getParram();
        // The player fetched before stays set, so a failure here loses only the medals.
        if (!medals) return Fail();
        // The medals become the call's response; the player is read through `GetPlayer`.
        CallDone(medals);
      },
      [this](auto&) { Fail(); });
}
