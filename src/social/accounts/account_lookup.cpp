#include "social/accounts/account_lookup.h"

#include "domain/player/player.h"
#include "items/model/character.h"
#include "net/call_kit.h"
#include "social/model/player_exists.h"

void SERVER_EVENT_PLAYER_EXISTS::CallRest() {
  Send(ApiRest::playerExists(), [this](auto& request) {
    const Ref<PlayerExists> answer = request.getParram();
    if (!answer) return RequestFailed();
    CallDone(answer->doesExist(), answer->getServer());
  });
}

void SERVER_EVENT_RETURN_PLAYER::CallRest() {
  Send(ApiRest::getMyPlayerView(), [this](auto& request) {
    const Ref<Player> player = request.getParram();
    if (!player) return RequestFailed();
    const Ref<Character>& character = player->getCharacter();
    character->setActiveSkinsObj(character->getSkins());
    CallDone(player);
  });
}
