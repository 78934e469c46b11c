// The ways back into a lost match, and the price of running away from one.
#pragma once

#include "framework/events/scriptable_event.h"
#include "host/scene/handle.h"
#include "host/scene/routine.h"

class APAdditionalFightUI;
class APEndScreen;
class FightResolver;
class PAfterRetryOffer;
class PFightUI;
class PPlayer;
class Tournament;

/// Replays the match against the same opponent after a retry elixir. No loss is recorded.
class EVENT_LOSE_RETRY final : public AMScriptableEvent {
 public:
  /// `retryOffer` may be empty.
  EVENT_LOSE_RETRY(host::Handle<FightResolver> resolver, Ref<PPlayer> playerL, Ref<PPlayer> playerR,
                   Ref<Tournament> tournament, Ref<PFightUI> fightUI, Ref<PAfterRetryOffer> retryOffer);

 private:
  void ScriptedEvent() override;

  host::Handle<FightResolver> resolver;
  Ref<PPlayer> playerL;
  Ref<PPlayer> playerR;
  Ref<Tournament> tournament;
  Ref<PFightUI> fightUI;
  Ref<PAfterRetryOffer> retryOffer;
};

/// Returns to the menus after a retry elixir, with the tournament's progress kept.
class EVENT_MAIN_MENU_AFTER_RETRY final : public AMScriptableEvent {
 public:
  EVENT_MAIN_MENU_AFTER_RETRY(Ref<PAfterRetryOffer> offer, Ref<Tournament> tournament);

 private:
  void ScriptedEvent() override;

  Ref<PAfterRetryOffer> offer;
  Ref<Tournament> tournament;
};

/// The lose screen's second button: reports the loss and starts over against the opponent who is due then.
class EVENT_LOSE_TRY_AGAIN final : public AMScriptableEvent {
 public:
  /// `additionalFightUI` may be empty.
  EVENT_LOSE_TRY_AGAIN(host::Handle<FightResolver> resolver, Ref<PPlayer> playerL, Ref<PPlayer> playerR,
                       Ref<Tournament> tournament, Ref<PFightUI> fightUI, Ref<APAdditionalFightUI> additionalFightUI,
                       Ref<APEndScreen> pLosingScreen);

 private:
  void ScriptedEvent() override;
  /// A refused offer on the lose screen has replaced the tournament that the fight was bound to.
  void CatchUpWithReload();
  Routine iRestart();

  host::Handle<FightResolver> resolver;
  Ref<PPlayer> playerL;
  Ref<PPlayer> playerR;
  Ref<Tournament> tournament;
  Ref<PFightUI> fightUI;
  Ref<APAdditionalFightUI> additionalFightUI;
  Ref<APEndScreen> pLosingScreen;
};

/// At start-up, counts a match as lost that the game was closed on while the player was behind.
class EVENT_HACK_EXIT final : public AMScriptableEvent {
 private:
  void ScriptedEvent() override;
};
