// The run of wins in an endless tournament, beside the best one so far.
#pragma once

#include <string>

#include "fight/presentation/panels/additional_fight_ui.h"
#include "framework/entities/font_id.h"

class BaseObject;
class MText;
class TournamentEndless;

class PHighScore final : public AMPrefab<PHighScore> {
 public:
  using AMPrefab::AMPrefab;

  /// Takes a `TournamentEndless`.
  PHighScore& SetSharedData(const Ref<BaseObject>& sharedData);
  PHighScore& Update();
  /// Notes the high score that this run has to reach.
  PHighScore& ResetHighscore();
  bool IsNewHighScore() const;

  // For the lose screens.
  PHighScore& SetHighScoreFont(FontID font);
  PHighScore& SetCurrentScoreFont(FontID font);
  PHighScore& SetFontSidesForPLS();
  PHighScore& SetTextPositionsForPLS();
  PHighScore& HideCurrentScore();
  PHighScore& SetHighScoreTitle(std::string title);
  PHighScore& SetCurrentScoreTitle(std::string title);

 private:
  void RenderPipeline() override;

  Ref<TournamentEndless> tournament;
  Ref<MText> highScoreTitle;
  Ref<MText> highScoreValue;
  Ref<MText> currentScoreTitle;
  Ref<MText> currentScoreValue;
};

class PEndlessUI final : public APAdditionalFightUI {
 public:
  using APAdditionalFightUI::APAdditionalFightUI;

  PEndlessUI& SetSharedData(const Ref<Tournament>& sharedData) override;
  void Reset() override;
  void Update() override;

 private:
  void RenderPipeline() override;

  Ref<TournamentEndless> tournament;
  Ref<PHighScore> highScore;
};
