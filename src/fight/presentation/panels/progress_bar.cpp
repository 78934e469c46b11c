/*
 * Draws a bar that is filled by the share of matches won, with a divider between neighbouring
 * matches. Both the bar and its dividers count the matches from the tournament's list of levels,
 * so the tournament must be set before rendering.
 */
#include "fight/presentation/panels/progress_bar.h"

#include "framework/view_kit.h"
#include "framework/widgets/bars/fillable_mask.h"
#include "progression/model/tournament.h"

namespace {

constexpr int kBarWidth = 1064;

int MatchCountOf(const Tournament& tournament) { return int(tournament.getAisLevels().size()); }

}  // namespace

PProgressDividers& PProgressDividers::SetSharedData(const Ref<BaseObject>& sharedData) {
  return After(tournament = sharedData.To<Tournament>());
}

void PProgressDividers::RenderPipeline() {
  const int matches = MatchCountOf(*tournament);
  for (int i = 1; i < matches; ++i) {
    // Whole-number division: five matches give steps of 1064 / 5 = 212, so the dividers stand at
    // -320, -108, 104 and 316. With no matches the loop doesn't run, and nothing is divided by
    // zero.
    const int x = kBarWidth / matches * i - kBarWidth / 2;
    dividers.push_back(MFactory::CreateMImage(root, MSpriteCache::Get("Bar_Divider"), "divider", float(x), 0, 1));
  }
}

PProgressBar& PProgressBar::SetSharedData(const Ref<BaseObject>& sharedData) {
  return After(tournament = sharedData.To<Tournament>());
}

void PProgressBar::RenderPipeline() {
  barEmpty = MFactory::CreateMImage(root, MSpriteCache::Get("Bar_Progress_Empty"), "barEmpty", 0, 0, 1);
  barFilled =
      New<PFillableMask>(MFactory::NULL_WORLD(root))->Render().SetMaskedImage(MSpriteCache::Get("Bar_Progress"));
  barFilled->SetPosition(2, 4).SetName("Fillable").SetMaskSize(990, 500).SetRotations(-22);
  progressDividers = New<PProgressDividers>(MFactory::NULL_WORLD(root))->SetSharedData(tournament).Render();
  progressDividers->SetName("Dividers");
  progressText = MFactory::CreateMText(root, "Progress:", "progressTxt", 0, 167, 100);
}

// Two wins out of five give 0.4. The test for zero also avoids 0 / 0 when the list is empty.
float PProgressBar::FillAfter(int wins) const { return wins == 0 ? 0 : float(wins) / float(MatchCountOf(*tournament)); }

PProgressBar& PProgressBar::AnimateWin() {
  const int wins = tournament->getProgress();
  // With a progress of 2 out of 5, the bar starts at 0.4 and runs to 0.6.
  return After(barFilled->SetFillAmount(FillAfter(wins)).AnimateFill(FillAfter(wins + 1), 2));
}

PProgressBar& PProgressBar::AnimateLose() {
  return After(barFilled->SetFillAmount(FillAfter(tournament->getProgress())).AnimateUnFill());
}
