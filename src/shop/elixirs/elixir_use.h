// What the buttons of an elixir offer do.
#pragma once

#include "framework/events/scriptable_event.h"
#include "host/scene/routine.h"

class AMServerCallBoolEvent;
class AmServerDependantCall;
class Elixir;
class IMElixirUpdatable;
class PElixirOffer;

/// Pays with one source, has the asking screen apply the effect, and tells the server with the one call that is given.
/// When the payment comes to nothing, the offer is withdrawn.
class EVENT_ELIXIR_USE final : public AMScriptableEvent {
 public:
  EVENT_ELIXIR_USE(Ref<IMElixirUpdatable> elixirUpdatable, Ref<PElixirOffer> elixirOffer, Ref<Elixir> elixir,
                   Ref<AMServerCallBoolEvent> amServerCall, Ref<AmServerDependantCall> amServerDependantCall);

 private:
  void ScriptedEvent() override;
  void PayWithAdvert();
  void PayWithDiamonds();
  void PayFromStock();
  bool CanPay() const;

  Routine iContinueElixirUse();
  void ElixirPipeline();
  void CallServer();
  Routine iWaitForServerResponse();
  /// Whether the popup has gone on to another offer while we waited. That one is left alone.
  bool IsReplaced() const;
  void HideOffer();

  Ref<IMElixirUpdatable> elixirUpdatable;
  Ref<PElixirOffer> elixiroffer;
  Ref<Elixir> elixir;
  Ref<AMServerCallBoolEvent> amServerCall;
  Ref<AmServerDependantCall> amServerDependantCall;
};
