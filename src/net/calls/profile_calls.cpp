#include "net/calls/profile_calls.h"

#include "domain/player/player.h"
#include "items/model/character.h"
#include "net/rest/api_rest.h"
#include "social/model/medal.h"

void SERVER_EVENT_VIEW_PROFILE::CallRest() {
  Send(
      ApiRest::viewProfile(server, playerId),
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
      ApiRest::viewMedals(server, playerId),
      [this](auto& request) {
        medals = request.getParram();
        if (!medals) return Fail();
        CallDone(medals);
      },
      [this](auto&) { Fail(); });
}
