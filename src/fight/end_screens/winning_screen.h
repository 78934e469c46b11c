// The base of the screens that follow a won match.
#pragma once

#include <optional>
#include <string>

#include "chests/model/reward.h"
#include "fight/end_screens/end_screen.h"

class Ai;
class PLoadingCircles;
class PPlayerProgressBar;
class PWSMainRewards;
class PWSMedals;
class PWSParticleRewards;

/// A win that finishes the tournament's level gets fireworks, its chest and the medal bar; any other a row of
/// particles. The kinds are in win_screens.h, and each starts its own reveal when it is rendered.
class PWinningScreen : public APEndScreen {
 public:
  using APEndScreen::APEndScreen;

  /// These come before `Render`.
  PWinningScreen& SetMainRewards(std::optional<RewardList> value);
  PWinningScreen& SetParticleRewards(RewardList value);
  PWinningScreen& SetMedalsRewards(Ref<Reward> value);
  PWinningScreen& SetBeltRewards(Ref<Reward> value);

  /// Whether it has the main rewards and the medal bar.
  bool FinishesLevel() const { return bool(pMainRewards); }
  /// These do nothing once the screen is gone.
  void ShowParticleRewards();
  void ShowMainRewards();
  void MedalBarFillAnimtion();

  /// Has the main-menu button lead to the new belt.
  PWinningScreen& SetBeltEvent(const std::string& beltId);
  /// Turns the fight-again button into the one for the next match, or leaves the main-menu button alone in the middle.
  PWinningScreen& PrepareNextMatchBtn(const Ref<Ai>& ai);
  PWinningScreen& HideNextMatchBtn();

  PWinningScreen& SpawnLoading();
  PWinningScreen& HideLoading();
  PWinningScreen& SetLoadingText(std::string text);

 protected:
  void RenderPipeline() override;

  Ref<MText> rewards;
  RewardList particleRewards;
  std::optional<RewardList> mainRewards;
  Ref<Reward> medals;
  Ref<Reward> belt;

 private:
  void RenderFinishingLayout();
  void RenderParticleLayout();

  Ref<PWSMainRewards> pMainRewards;
  Ref<PWSParticleRewards> pParticleRewards;
  Ref<PPlayerProgressBar> playerProgressBar;
  Ref<PWSMedals> pwsMedals;
  Ref<MText> loadingTxt;
  Ref<PLoadingCircles> loading;
};
