// Commands for developers. No screen issues them, and only the first runs at start-up.
#pragma once

#include <string>

#include "domain/config.h"
#include "net/calls/call_bases.h"

namespace host {
enum class AdvertResult;
}

/// Off the phones, stores the development identity as the player's, when the settings give one.
class EVENT_EDITOR_IDS final : public AMScriptableEvent {
 public:
  static inline const std::string& EDITOR_ID = Config::Current().editorPlayerId;
  static inline const std::string& EDITOR_USERNAME = Config::Current().editorUserName;

 private:
  void ScriptedEvent() override;
};

/// Writes a line to the host's log.
class EVENT_DEBUG final : public AMScriptableEvent {
 public:
  explicit EVENT_DEBUG(std::string message) : message(std::move(message)) {}

 private:
  void ScriptedEvent() override;

  std::string message;
};

/// Tries a rewarded advert and logs what happens.
class EVENT_DEBUG_AD final : public AMScriptableEvent {
 public:
  /// Whether an advert was watched to its end.
  bool adResult = false;

 private:
  void ScriptedEvent() override;
  void HandleShowResult(host::AdvertResult result);
};

/// Has the server grant the player a medal.
class SERVER_EVENT_ADD_MEDAL final : public AmServerCallEvent {
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
};
