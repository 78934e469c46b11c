#include "social/accounts/account_lookup.h"

#include "domain/player/player.h"
#include "items/model/character.h"
#include "net/call_kit.h"
#include "social/model/player_exists.h"

void SERVER_EVENT_PLAYER_EXISTS::CallRest() {
  const auto failed = [this](auto&) {
    if (givingUp) givingUp();
    RequestFailed();
  };
  Send(
      ApiRest::playerExists(),
      [this, failed](auto& request) {
        const Ref<PlayerExists> answer = request.getParram();
        if (!answer) return failed(request);
        CallDone(answer->doesExist(), answer->getServer());
      },
      failed);
}

void SERVER_EVENT_RETURN_PLAYER::CallRest() {
  const auto failed = [this](auto&) {
    if (givingUp) givingUp();
    RequestFailed();
  };
  Send(
      ApiRest::getMyPlayerView(),
      [this, failed](auto& request) {
        const Ref<Player> player = request.getParram();
        if (!player) return failed(request);
        const Ref<Character>& character = player->getCharacter();
        character->setActiveSkinsObj(character->getSkins());
        CallDone(player);
      },
      failed);
}
