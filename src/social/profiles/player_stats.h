// The small parts of the statistics card. Each is worded differently once it has been redrawn.
#pragma once

#include "social/profiles/player_view.h"

class PPlayerCountry final : public APPlayerView<PPlayerCountry> {
 public:
  using APPlayerView::APPlayerView;

  void Update() override;
  /// Hides the flag.
  PPlayerCountry& Disable();

 private:
  void RenderPipeline() override;

  Ref<MText> rank;
  Ref<MImage> flag;
  Ref<MText> name;
};

class PPlayerMedalProgress final : public APPlayerView<PPlayerMedalProgress> {
 public:
  using APPlayerView::APPlayerView;

  void Update() override;
  PPlayerMedalProgress& HideLvl();

 private:
  void RenderPipeline() override;
  std::string ProgressText() const;

  Ref<MText> level;
  Ref<MText> progress;
};

class PPlayerWonLost final : public APPlayerView<PPlayerWonLost> {
 public:
  using APPlayerView::APPlayerView;

  void Update() override;

 private:
  void RenderPipeline() override;
  std::string WonText() const;

  Ref<MText> won;
  Ref<MText> lost;
};
