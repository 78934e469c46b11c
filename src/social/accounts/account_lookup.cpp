/*
 * Asks the server whether the stored identity has an account, and fetches that account's player.
 * Each API's request ends in one success and one failure handler, and a success without usable
 * content is sent down the failure path too. Callers therefore get either a complete result
 * through CallDone or a failed call.
 */
#include "social/accounts/account_lookup.h"

#include "domain/player/player.h"
#include "items/model/character.h"
#include "net/call_kit.h"
#include "net/socket/socket_api.h"
#include "social/model/player_exists.h"

void SERVER_EVENT_PLAYER_EXISTS::CallRest() {
  const auto failed = [this](auto&) {
    // The callback is optional, and it must come before RequestFailed so that the stored identity
    // is already put right if a reload follows.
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

// The line protocol answers yes or no, with the name of the account's server as the message.
void SERVER_EVENT_PLAYER_EXISTS::CallServerOld() { AskSocket(ApiServerOld::playerExists()); }

void SERVER_EVENT_PLAYER_EXISTS::CallServer() { AskSocket(ApiServer::playerExists()); }

void SERVER_EVENT_PLAYER_EXISTS::AskSocket(const Ref<MRequest<bool>>& request) {
  const auto failed = [this](auto&) {
    if (givingUp) givingUp();
    RequestFailed();
  };
  Send(
      request,
      [this, failed](MRequest<bool>& answered) {
        // A plain "no" is a valid answer, so the test is whether a value came at all, not whether
        // it is true.
        if (!answered.hasParram()) return failed(answered);
        CallDone(answered.getParram(), answered.getMessage());
      },
      failed);
}

void SERVER_EVENT_RETURN_PLAYER::CallRest() { Ask(ApiRest::getMyPlayerView()); }

void SERVER_EVENT_RETURN_PLAYER::CallServerOld() { Ask(ApiServerOld::getMyPlayer()); }

void SERVER_EVENT_RETURN_PLAYER::CallServer() { Ask(ApiServer::getMyPlayer()); }

void SERVER_EVENT_RETURN_PLAYER::Ask(const Ref<MRequest<Player>>& request) {
  const auto failed = [this](auto&) {
    if (givingUp) givingUp();
    RequestFailed();
  };
  Send(
      request,
      [this, failed](auto& answered) {
        const Ref<Player> player = answered.getParram();
        if (!player) return failed(answered);
        const Ref<Character>& character = player->getCharacter();
        // The skins are set as active before CallDone, so the caller receives a player whose
        // character is ready to be drawn.
        character->setActiveSkinsObj(character->getSkins());
        CallDone(player);
      },
      failed);
}
