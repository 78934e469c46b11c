#include "fight/flow/fight_end_commands.h"

#include "fight/engine/ai/ai_controller.h"
#include "fight/engine/bout/fight_resolver.h"
#include "host/input/input.h"
#include "host/scene/frame_time.h"

EVENT_FIGHT_END::EVENT_FIGHT_END(Ref<PPlayer> playerL, Ref<PPlayer> playerR, Ref<PFightUI> fightUI,
                                 Ref<APAdditionalFightUI> additionalFightUI, Ref<Tournament> tournament,
                                 host::Handle<AIController> aiController, Ref<PFightVFX> fightVFX,
                                 host::Handle<FightResolver> resolver)
    : tournament(std::move(tournament)),
      playerL(std::move(playerL)),
      playerR(std::move(playerR)),
      fightUI(std::move(fightUI)),
      additionalFightUI(std::move(additionalFightUI)),
      fightVFX(std::move(fightVFX)),
      aiController(aiController),
      resolver(resolver) {}

void EVENT_FIGHT_END::ScriptedEvent() {
  host::time::SetScale(1);
  aiController->DestroySelf();
  host::input::SetMultiTouch(false);
}

// TODO(fight): SetNext, the end command of the tournament's kind

EVENT_PLAY_GOLDEN_POINT::EVENT_PLAY_GOLDEN_POINT(Ref<PPlayer> playerL, Ref<PPlayer> playerR,
                                                 host::Handle<FightResolver> resolver)
    : playerL(std::move(playerL)), playerR(std::move(playerR)), resolver(resolver) {}

void EVENT_PLAY_GOLDEN_POINT::ScriptedEvent() { resolver->RestartFightAfterGolden(); }
