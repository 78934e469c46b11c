// Server calls that tie an account to the game-services identity, which a sign-in has just stored.
#pragma once

#include <string>

#include "net/calls/call_bases.h"

/// Gives the account in play the stored id, on the server and in the cache. When that fails, the account's own identity
/// is stored again and the game services are disconnected, so that the next start still finds it.
class AccountLinkCall : public AmServerDependantCall {
 protected:
  explicit AccountLinkCall(std::string currentId) : currentId(std::move(currentId)) {}

  void Link(const Ref<MRequest<bool>>& request);

  const std::string currentId;

 private:
  void KeepAccountInPlay() const;
};

/// For an identity that has no account yet.
class SERVER_EVENT_SERVICE_CONNECT final : public AccountLinkCall {
 public:
  explicit SERVER_EVENT_SERVICE_CONNECT(std::string lastPlayerId) : AccountLinkCall(std::move(lastPlayerId)) {}

 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
};

/// Replaces the account that the identity has.
class SERVER_EVENT_OVERRIDE_ACCOUNT final : public AccountLinkCall {
 public:
  explicit SERVER_EVENT_OVERRIDE_ACCOUNT(std::string currentId) : AccountLinkCall(std::move(currentId)) {}

 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
};

/// Removes the account in play, as the player takes the identity's own instead. Any answer will do.
class SERVER_EVENT_REMOVE_NEW_ACCOUNT final : public AmServerDependantCall {
 public:
  explicit SERVER_EVENT_REMOVE_NEW_ACCOUNT(std::string currentId) : currentId(std::move(currentId)) {}

 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;

  const std::string currentId;
};
