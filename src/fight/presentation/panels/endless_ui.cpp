/*
 * Writes a tournament's progress and its maximum as two titled lines, read afresh on each
 * `Update`. A separate mark, noted by `ResetHighscore` in the tournament itself, lets
 * `IsNewHighScore` compare the run with the best from before it. The tournament must be set before
 * rendering, and the fonts, titles and positions can be changed only afterwards.
 */
#include "fight/presentation/panels/endless_ui.h"

#include "domain/constants/translation_defaults.h"
#include "framework/view_kit.h"
#include "progression/model/tournament_endless.h"

namespace {

constexpr float kHighScoreY = 293;
constexpr float kCurrentScoreY = 156;

}  // namespace

PHighScore& PHighScore::SetSharedData(const Ref<BaseObject>& sharedData) {
  return After(tournament = sharedData.To<TournamentEndless>());
}

void PHighScore::RenderPipeline() {
  const auto label = [this](const char* text, const char* name, float x, float y) -> Ref<MText> {
    return MFactory::CreateMText(root, text, name, x, y, 100)->SetAlignment(Anchor::MiddleLeft);
  };
  highScoreTitle = label(TranslationDefaults::lblHighScoreTitle, "highScore", 380, kHighScoreY);
  highScoreValue = label("", "highScore value", 1105, kHighScoreY)->SetFont(FontID::YELLOW);
  currentScoreTitle = label(TranslationDefaults::lblCurrentScoreTitle, "currentScore", 380, kCurrentScoreY);
  currentScoreValue = label("", "currentScore value", 1105, kCurrentScoreY)->SetFont(FontID::BLUE);
  // Fills in the two values, which were created empty.
  Update();
}

PHighScore& PHighScore::Update() {
  highScoreValue->SetText(tournament->getTournamentMax());
  return After(currentScoreValue->SetText(tournament->getProgress()));
}

PHighScore& PHighScore::ResetHighscore() {
  tournament->initBeforeMatchTournamentMax();
  return *this;
}

bool PHighScore::IsNewHighScore() const {
  const int progress = tournament->getProgress();
  // A tie counts: with a mark of 7, a progress of 6 is no high score but 7 is. Zero never is, even
  // when the mark is zero too.
  return progress != 0 && progress >= tournament->getBeforeMatchTournamentMax();
}

PHighScore& PHighScore::SetHighScoreFont(FontID font) { return After(highScoreTitle->SetFont(font)); }

PHighScore& PHighScore::SetCurrentScoreFont(FontID font) { return After(currentScoreTitle->SetFont(font)); }

PHighScore& PHighScore::SetFontSidesForPLS() {
  for (const Ref<MText>& text : {highScoreTitle, highScoreValue, currentScoreTitle, currentScoreValue}) {
    text->SetFontSize(85);
  }
  return *this;
}

// Titles move from 380 to 278 and values from 1105 to 932, which narrows the gap from 725 to 654
// for the smaller font.
PHighScore& PHighScore::SetTextPositionsForPLS() {
  highScoreTitle->SetPosition(278, kHighScoreY);
  highScoreValue->SetPosition(932, kHighScoreY);
  currentScoreTitle->SetPosition(278, kCurrentScoreY);
  return After(currentScoreValue->SetPosition(932, kCurrentScoreY));
}

// The texts are only shrunk to nothing, so `Update` can go on writing to them.
PHighScore& PHighScore::HideCurrentScore() {
  currentScoreTitle->SetScale(0);
  return After(currentScoreValue->SetScale(0));
}

PHighScore& PHighScore::SetHighScoreTitle(std::string title) {
  highScoreTitle->SetText(std::move(title));
  // This also moves the value, so whichever of this and `SetTextPositionsForPLS` is called last
  // decides its x.
  return After(highScoreValue->SetPosition(925, kHighScoreY));
}

PHighScore& PHighScore::SetCurrentScoreTitle(std::string title) {
  return After(currentScoreTitle->SetText(std::move(title)));
}

PEndlessUI& PEndlessUI::SetSharedData(const Ref<Tournament>& sharedData) {
  tournament = sharedData.To<TournamentEndless>();
  return *this;
}

void PEndlessUI::RenderPipeline() {
  // The mark can be noted before rendering because it touches the tournament and no text.
  highScore = New<PHighScore>(MFactory::NULL_WORLD(root))->SetSharedData(tournament).ResetHighscore().Render();
  highScore->SetPosition(-500, 230).SetScale(0.5f).SetName("highScore");
}

// Notes a new mark, which `Update` leaves alone so that it lasts through the run.
void PEndlessUI::Reset() { highScore->SetSharedData(tournament).ResetHighscore().Update(); }

void PEndlessUI::Update() { highScore->SetSharedData(tournament).Update(); }
