// Linking game services to the account in play, or taking the account that they already have.
#pragma once

#include <string>

#include "framework/command_kit.h"

class AMPrefabBase;
class PAccountRecover;
class PGameServices;
class Player;
class POfferOldAcount;
class PSocialConnectBox;

/// The settings' way: the offer's "Connect".
class PIPELINE_GAME_SERVICES_CONNECT_INGAME final : public AMScriptablePipeline {
 public:
  explicit PIPELINE_GAME_SERVICES_CONNECT_INGAME(Ref<PGameServices> gameServices)
      : gameServices(std::move(gameServices)) {}

 private:
  Routine iPipeline() override;
  void ShowRecover(const std::string& lastPlayerId, const Ref<Player>& player);

  static inline Ref<PAccountRecover> accountRecover;

  Ref<PGameServices> gameServices;
};

/// The connect box's way. The box may be left out.
class EVENT_SOCIAL_SERVICE_CONNECT final : public AMScriptableEvent {
 public:
  EVENT_SOCIAL_SERVICE_CONNECT(Ref<PSocialConnectBox> socialConnect, bool loadedApp)
      : socialConnect(std::move(socialConnect)), loadedApp(loadedApp) {}

 private:
  void ScriptedEvent() override { MCoroutine::Instance().Init(iConnect()); }
  Routine iConnect();
  Routine iLoadAndDestroyBox();
  Routine iDestroyBoxWhenLoaded();

  Ref<PSocialConnectBox> socialConnect;
  bool loadedApp;
};

/// Shows the account that the game services have, over the menus or the splash.
class EVENT_OFFER_RELOAD_ACCOUNT final : public AMScriptableEvent {
 public:
  EVENT_OFFER_RELOAD_ACCOUNT(std::string currentId, bool loadedApp)
      : currentId(std::move(currentId)), loadedApp(loadedApp) {}

 private:
  void ScriptedEvent() override { MCoroutine::Instance().Init(iOffer()); }
  Routine iOffer();

  std::string currentId;
  bool loadedApp;
};

/// Takes the old account: the one in play is removed.
class EVENT_SOCIAL_CHOOSE_OLD final : public AMScriptableEvent {
 public:
  EVENT_SOCIAL_CHOOSE_OLD(std::string currentId, Ref<POfferOldAcount> offer, bool loadedApp)
      : currentId(std::move(currentId)), offer(std::move(offer)), loadedApp(loadedApp) {}

 private:
  void ScriptedEvent() override { MCoroutine::Instance().Init(iChooseOld()); }
  Routine iChooseOld();
  Routine iDestroyWhenLoaded();

  std::string currentId;
  Ref<POfferOldAcount> offer;
  bool loadedApp;
};

/// Asks before the old account is given up.
class EVENT_SOCIAL_CHOOSE_NEW_YES_NO final : public AMScriptableEvent {
 public:
  EVENT_SOCIAL_CHOOSE_NEW_YES_NO(std::string currentId, Ref<POfferOldAcount> offerOld, bool loadedApp)
      : currentId(std::move(currentId)), offerOld(std::move(offerOld)), loadedApp(loadedApp) {}

 private:
  void ScriptedEvent() override;

  std::string currentId;
  Ref<POfferOldAcount> offerOld;
  bool loadedApp;
};

/// Keeps the account in play.
class EVENT_SOCIAL_CHOOSE_NEW final : public AMScriptableEvent {
 public:
  EVENT_SOCIAL_CHOOSE_NEW(std::string currentId, Ref<POfferOldAcount> offerOld, bool loadedApp)
      : currentId(std::move(currentId)), offerOld(std::move(offerOld)), loadedApp(loadedApp) {}

 private:
  void ScriptedEvent() override;
  /// Nothing starts these two.
  Routine iOverrideAccount();
  Routine iDestroyOffer();

  std::string currentId;
  Ref<POfferOldAcount> offerOld;
  bool loadedApp;
};
