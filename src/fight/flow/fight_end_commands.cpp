/*
 * Ends a bout in two steps: ScriptedEvent puts the clock, the AI and the input back to rest, and
 * SetNext picks the command that judges the result. The golden point command is the other way out,
 * sending a tied bout back to the resolver.
 */
#include "fight/flow/fight_end_commands.h"

#include "fight/engine/ai/ai_controller.h"
#include "fight/engine/bout/fight_resolver.h"
#include "fight/flow/kind_end_commands.h"
#include "fight/presentation/challenges/challenge_ui.h"
#include "fight/presentation/panels/boss_ui.h"
#include "fight/presentation/panels/endless_ui.h"
#include "host/input/input.h"
#include "host/scene/frame_time.h"
#include "progression/model/tournament_boss.h"
#include "progression/model/tournament_challenge.h"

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
  // A slowed clock would otherwise carry over into whatever follows the bout.
  host::time::SetScale(1);
  // The controller goes before the successor starts, as that one waits for the fighters to finish
  // their moves and then locks them.
  aiController->DestroySelf();
  host::input::SetMultiTouch(false);
}

Ref<AMScriptableEvent> EVENT_FIGHT_END::SetNext() {
  // The kinds are tested in turn and the first match wins. A progress tournament gets no panel,
  // since its end command has no use for one.
  if (tournament->isProgress()) return New<EVENT_FIGHT_PROGRESS_END>(playerL, playerR, fightUI, tournament, resolver);
  if (tournament->isBoss()) {
    // The boss command calls its panel without testing it, so a boss bout has to come with a
    // PBossUI. The same holds for the endless kinds and PEndlessUI.
    return New<EVENT_FIGHT_BOSS_END>(resolver, playerL, playerR, fightUI, additionalFightUI.To<PBossUI>(),
                                     tournament.To<TournamentBoss>());
  }
  if (tournament->isChallenge()) {
    return New<EVENT_FIGHT_CHALLENGE_END>(resolver, playerL, playerR, fightUI, additionalFightUI.To<PChallengeUI>(),
                                          fightVFX, tournament.To<TournamentChallenge>());
  }
  // A tournament of none of these kinds has no successor, and the chain stops here.
  if (!tournament->isEndless()) return nullptr;
  const Ref<PEndlessUI> panel = additionalFightUI.To<PEndlessUI>();
  // Survival is told apart only within the endless kinds; an endless tournament that is not
  // survival takes the golden command.
  if (tournament->isSurvival())
    return New<EVENT_FIGHT_SURVIVAL_END>(playerL, playerR, fightUI, panel, tournament, resolver);
  return New<EVENT_FIGHT_GOLDEN_ENDLESS_END>(playerL, playerR, fightUI, panel, tournament, resolver);
}

EVENT_PLAY_GOLDEN_POINT::EVENT_PLAY_GOLDEN_POINT(Ref<PPlayer> playerL, Ref<PPlayer> playerR,
                                                 host::Handle<FightResolver> resolver)
    : playerL(std::move(playerL)), playerR(std::move(playerR)), resolver(resolver) {}

// Only the resolver takes part; the scores are not touched here.
void EVENT_PLAY_GOLDEN_POINT::ScriptedEvent() { resolver->RestartFightAfterGolden(); }
