// The one popup in which elixirs are offered, and its countdown.
#pragma once

#include "framework/view_kit.h"

class AMServerCallBoolEvent;
class AmServerDependantCall;
class Elixir;
class IMElixirUpdatable;
class MParticle;
class PButtonTextIconNew;
class PClock;

/// It has a button for each source: the stock, an advert and diamonds. It stays active throughout, and only its clips
/// bring it on and off the screen.
class PElixirOffer final : public AMSinglePrefab<PElixirOffer> {
 public:
  using AMSinglePrefab::AMSinglePrefab;

  /// Made on first use, and rendered by the first offer.
  static PElixirOffer& Instance();
  static bool Exists() { return bool(instance); }
  static bool WasCreated() { return Exists() && instance->IsInitialized(); }
  /// The bottle that shows a drink from the stock. The chests whose cards may bring the offer up read it ahead.
  static constexpr const char* kDrinkEffect = "elixirOffer/Drink";

  /// At least one of them must be there.
  PElixirOffer& SetSharedData(Ref<Elixir> newElixir, Ref<Elixir> newAd, Ref<Elixir> newDiamond);
  PElixirOffer& Update();
  Ref<Elixir> GetFirstNotNull() const;

  /// These bind the Drink, Watch and Use buttons.
  PElixirOffer& SetElixirEvents(Ref<IMElixirUpdatable> elixirUpdatable, Ref<AMServerCallBoolEvent> serverCall,
                                Ref<AmServerDependantCall> serverDependantCall);
  PElixirOffer& SetAdEvents(Ref<IMElixirUpdatable> elixirUpdatable, Ref<AMServerCallBoolEvent> serverCall,
                            Ref<AmServerDependantCall> serverDependantCall);
  PElixirOffer& SetDiamondEvents(Ref<IMElixirUpdatable> elixirUpdatable, Ref<AMServerCallBoolEvent> serverCall,
                                 Ref<AmServerDependantCall> serverDependantCall);

  /// While the countdown runs, the offer is withdrawn as soon as the view that asked for it is destroyed.
  PElixirOffer& StartTimer();
  PElixirOffer& StopTimer();
  bool IsTimerRunning() const { return timer.IsRunning(); }

  /// Ends the offer as one that was not taken.
  PElixirOffer& Withdraw();
  /// For a routine on which the offer's end depends. If a reload stops it, the offer is withdrawn.
  [[nodiscard]] ScopeExit WithdrawIfStopped();

  PElixirOffer& LockActions();
  PElixirOffer& UnlockActions();
  PElixirOffer& FrameBlockInput();
  PElixirOffer& FrameAllowInput();

  PElixirOffer& AnimateShow();
  /// Does nothing when it is hidden already, as the clip would bring it back for a moment.
  PElixirOffer& AnimateHide();
  PElixirOffer& AnimateBloop();
  /// Bubbles burst from the Drink button and stay behind as the offer goes.
  PElixirOffer& AnimateDrink();
  PElixirOffer& LockAndHide() { return LockActions().AnimateHide(); }
  PElixirOffer& UnlockAndShow() { return UnlockActions().AnimateShow(); }

 private:
  void RenderPipeline() override;
  Ref<PButtonTextIconNew> RenderButton(std::string name, std::string text, const std::string& icon, float posX);
  std::string UseText() const;
  PElixirOffer& Bind(PButtonTextIconNew& button, const Ref<Elixir>& source, Ref<IMElixirUpdatable> elixirUpdatable,
                     Ref<AMServerCallBoolEvent> serverCall, Ref<AmServerDependantCall> serverDependantCall);
  Routine iWatchAsker();

  static inline Ref<PElixirOffer> instance;

  Ref<MImage> frame;
  Ref<MText> title;
  Ref<MImage> desc;
  Ref<PButtonTextIconNew> drinkElixir;
  Ref<PButtonTextIconNew> watchAd;
  Ref<PButtonTextIconNew> useDiamonds;
  Ref<PClock> clock;
  Ref<MParticle> drink;

  Ref<Elixir> elixir;
  Ref<Elixir> ad;
  Ref<Elixir> diamond;
  WeakRef<IMElixirUpdatable> asker;
  Routine timer;
  Routine askerWatch;
  bool isOnScreen = false;
};

class EVENT_ELIXIR_HIDE_OFFER final : public AMScriptableEvent {
 public:
  explicit EVENT_ELIXIR_HIDE_OFFER(Ref<PElixirOffer> elixirOffer) : elixirOffer(std::move(elixirOffer)) {}

 private:
  void ScriptedEvent() override { elixirOffer->StopTimer().LockAndHide(); }

  Ref<PElixirOffer> elixirOffer;
};

/// Counts real seconds down on the clock, and lets the offer expire at 0.
class PIPELINE_ELIXIR_OFFER_TIMER final : public AMScriptablePipeline {
 public:
  PIPELINE_ELIXIR_OFFER_TIMER(Ref<PElixirOffer> elixirOffer, Ref<PClock> clock, int time)
      : clock(std::move(clock)), time(time), hider(New<EVENT_ELIXIR_HIDE_OFFER>(std::move(elixirOffer))) {}

 private:
  Routine iPipeline() override;

  Ref<PClock> clock;
  Ref<MParticle> drink;
  int time;
  Ref<EVENT_ELIXIR_HIDE_OFFER> hider;
};
