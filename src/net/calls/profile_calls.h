// The call that fetches another player's profile from the server that holds that player.
#pragma once

#include <functional>
#include <string>

#include "net/calls/call_bases.h"

class Medals;
class Player;

/// Asks for the player, then for the player's medals. Either failing leaves its record empty, and shows nothing: the
/// profile says so itself.
class SERVER_EVENT_VIEW_PROFILE final : public AmServerDependantCall {
 public:
  SERVER_EVENT_VIEW_PROFILE(std::string playerId, std::string server)
      : playerId(std::move(playerId)), server(std::move(server)) {}

  const Ref<Player>& GetPlayer() const { return player; }
  const Ref<Medals>& GetMedals() const { return medals; }

 private:
  void CallRest() override;
  /// Over the sockets both go to the connected server.
  void CallServerOld() override;
  void CallServer() override;
  void View(const Ref<MRequest<Player>>& request);
  void FetchMedals();

  /// The medals' request of the transport in use.
  std::function<Ref<MRequest<Medals>>()> medalsRequest;

  std::string playerId;
  Ref<Player> player;
  Ref<Medals> medals;
  std::string server;
};
