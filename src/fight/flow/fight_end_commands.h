// The commands with which a bout's flow hands over at its end.
#pragma once

#include "framework/events/scriptable_event.h"
#include "host/scene/handle.h"

class AIController;
class APAdditionalFightUI;
class FightResolver;
class PFightUI;
class PFightVFX;
class PPlayer;
class Tournament;

/// Brings the fight to rest. Its successor judges the bout by the tournament's kind.
class EVENT_FIGHT_END final : public AMScriptableEvent {
 public:
  EVENT_FIGHT_END(Ref<PPlayer> playerL, Ref<PPlayer> playerR, Ref<PFightUI> fightUI,
                  Ref<APAdditionalFightUI> additionalFightUI, Ref<Tournament> tournament,
                  host::Handle<AIController> aiController, Ref<PFightVFX> fightVFX,
                  host::Handle<FightResolver> resolver);

 private:
  void ScriptedEvent() override;
  Ref<AMScriptableEvent> SetNext() override;

  Ref<Tournament> tournament;
  Ref<PPlayer> playerL;
  Ref<PPlayer> playerR;
  Ref<PFightUI> fightUI;
  Ref<APAdditionalFightUI> additionalFightUI;
  Ref<PFightVFX> fightVFX;
  host::Handle<AIController> aiController;
  host::Handle<FightResolver> resolver;
};

/// Lets a tied bout go on until the next point.
class EVENT_PLAY_GOLDEN_POINT final : public AMScriptableEvent {
 public:
  EVENT_PLAY_GOLDEN_POINT(Ref<PPlayer> playerL, Ref<PPlayer> playerR, host::Handle<FightResolver> resolver);

 private:
  void ScriptedEvent() override;

  Ref<PPlayer> playerL;
  Ref<PPlayer> playerR;
  host::Handle<FightResolver> resolver;
};
