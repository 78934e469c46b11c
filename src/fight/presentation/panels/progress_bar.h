// How far the player has got through a tournament's matches, for the win and lose screens.
#pragma once

#include <vector>

#include "framework/views/prefab.h"

class BaseObject;
class MImage;
class MText;
class PFillableMask;
class Tournament;

/// The marks between one match and the next.
class PProgressDividers final : public AMPrefab<PProgressDividers> {
 public:
  using AMPrefab::AMPrefab;

  /// Takes a `Tournament`.
  PProgressDividers& SetSharedData(const Ref<BaseObject>& sharedData);

 private:
  void RenderPipeline() override;

  std::vector<Ref<MImage>> dividers;
  Ref<Tournament> tournament;
};

class PProgressBar final : public AMPrefab<PProgressBar> {
 public:
  using AMPrefab::AMPrefab;

  /// Takes a `Tournament`, whose progress must not count the match just played yet.
  PProgressBar& SetSharedData(const Ref<BaseObject>& sharedData);
  /// Fills one match further, or runs empty.
  PProgressBar& AnimateWin();
  PProgressBar& AnimateLose();

 private:
  void RenderPipeline() override;
  float FillAfter(int wins) const;

  Ref<Tournament> tournament;
  Ref<MImage> barEmpty;
  Ref<PFillableMask> barFilled;
  Ref<PProgressDividers> progressDividers;
  Ref<MText> progressText;
};
