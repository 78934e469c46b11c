// The commands that replace the fight's HUD by an end screen.
#pragma once

#include <optional>

#include "chests/model/reward.h"
#include "framework/events/scriptable_pipeline.h"
#include "host/scene/handle.h"

class APAdditionalFightUI;
class FightResolver;
class PFightUI;
class PLosingScreen;
class PPlayer;
class PWinningScreen;
class Tournament;

/// The rewards have been applied already. `belt` and `medals` may be empty, and `mainRewards` are given only when the
/// win finishes the level. An endless tournament has no win screen.
class PIPELINE_SPAWN_WIN_SCREEN final : public AMScriptablePipeline {
 public:
  PIPELINE_SPAWN_WIN_SCREEN(Ref<PFightUI> fightUI, Ref<Tournament> tournament, Ref<Reward> belt, Ref<Reward> medals,
                            RewardList particleRewards, std::optional<RewardList> mainRewards, Ref<PPlayer> playerL,
                            Ref<PPlayer> playerR);

 private:
  Routine iPipeline() override;
  Ref<PWinningScreen> ChooseScreen() const;

  Ref<PFightUI> fightUI;
  Ref<Tournament> tournament;
  Ref<Reward> belt;
  Ref<Reward> medals;
  RewardList particleRewards;
  std::optional<RewardList> mainRewards;
  Ref<PPlayer> playerL;
  Ref<PPlayer> playerR;
};

/// `additionalFightUI` is empty for the kinds that have no panel of their own.
class PIPELINE_SPAWN_LOSE_SCREEN final : public AMScriptablePipeline {
 public:
  PIPELINE_SPAWN_LOSE_SCREEN(Ref<PFightUI> fightUI, Ref<APAdditionalFightUI> additionalFightUI,
                             Ref<Tournament> tournament, Ref<PPlayer> playerL, Ref<PPlayer> playerR,
                             FightResolver& fightResolver);

 private:
  Routine iPipeline() override;
  Ref<PLosingScreen> ChooseScreen() const;
  int FinalScoreOf(PPlayer& fighter) const;
  float ButtonWait() const;

  Ref<PFightUI> fightUI;
  Ref<APAdditionalFightUI> additionalFightUI;
  Ref<Tournament> tournament;
  Ref<PPlayer> playerL;
  Ref<PPlayer> playerR;
  host::Handle<FightResolver> fightResolver;
};
