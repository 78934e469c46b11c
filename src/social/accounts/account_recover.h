// The choice between an account that the game services already have and the one being made or played.
#pragma once

#include <string>

#include "framework/view_kit.h"

class PBlocker;
class PButtonBloop;
class PPlayerProfileNew;
class Player;

/// Shows the existing account with "Recover"; closing it asks whether to go on without that account.
class PAccountRecover final : public AMPrefab<PAccountRecover> {
 public:
  using AMPrefab::AMPrefab;

  PAccountRecover& SetSharedData(std::string newPlayerId, std::string newUsername, bool newPlayerExists,
                                 Ref<Player> newPlayer, bool newFromSettings);
  PAccountRecover& Update();
  PAccountRecover& Animate();
  /// Neither choice can be taken while it is locked.
  PAccountRecover& Lock();
  PAccountRecover& Unlock();

 private:
  void RenderPipeline() override;
  void BindCommands();

  Ref<PPlayerProfileNew> profile;
  Ref<PButtonBloop> recover;
  Ref<Player> player;
  std::string username;
  bool playerExists = false;
  std::string playerId;
  bool fromSettings = false;
};

class PAccountRecoverWarning final : public AMPrefab<PAccountRecoverWarning>, public IMPopup {
 public:
  using AMPrefab::AMPrefab;

  PAccountRecoverWarning& SetYesEvent(Ref<AMScriptableEvent> command);
  PAccountRecoverWarning& SetNoEvent(Ref<AMScriptableEvent> command);
  PAccountRecoverWarning& Animate();
  PAccountRecoverWarning& Close() override { return Hide(); }

 private:
  void RenderPipeline() override;

  Ref<PBlocker> blocker;
  Ref<MImage> bg;
  Ref<MText> title;
  Ref<MText> content;
  Ref<PButtonBloop> yes;
  Ref<PButtonBloop> no;
};

/// Closing the account's profile: the warning, whose "Ok" takes the new account.
class EVENT_CHOOSE_NEW_ACC_YES_NO final : public AMScriptableEvent {
 public:
  EVENT_CHOOSE_NEW_ACC_YES_NO(std::string currentId, std::string username, bool playerExists,
                              Ref<PAccountRecover> account)
      : currentId(std::move(currentId)),
        username(std::move(username)),
        playerExists(playerExists),
        account(std::move(account)) {}

 private:
  void ScriptedEvent() override;

  static inline Ref<PAccountRecoverWarning> warning;

  std::string currentId;
  std::string username;
  bool playerExists;
  Ref<PAccountRecover> account;
};

/// "Ok" on the warning: the account in play stays, or at start-up a new one is made, and game services sign out.
class PIPELINE_CHOOSE_NEW_ACC final : public AMScriptablePipeline {
 public:
  /// The popup's flag is not kept: a new account always goes through the whole creation.
  PIPELINE_CHOOSE_NEW_ACC(std::string playerId, std::string username, bool /*playerExists*/,
                          Ref<PAccountRecover> accountNew)
      : playerId(std::move(playerId)), username(std::move(username)), accountNew(std::move(accountNew)) {}

 private:
  Routine iPipeline() override;

  std::string playerId;
  std::string username;
  bool playerExists = false;
  Ref<PAccountRecover> accountNew;
};

/// "Recover": loads the existing account, at once at start-up, or after a restart when in play.
class PIPELINE_CHOOSE_OLD_ACC final : public AMScriptablePipeline {
 public:
  PIPELINE_CHOOSE_OLD_ACC(std::string playerId, Ref<PAccountRecover> pOldAccount, bool fromSettings)
      : playerId(std::move(playerId)), pOldAccount(std::move(pOldAccount)), fromSettings(fromSettings) {}

 private:
  Routine iPipeline() override;

  std::string playerId;
  Ref<PAccountRecover> pOldAccount;
  bool fromSettings;
};
