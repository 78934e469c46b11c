/*
 * Keeps binding and drawing apart. `SetSharedData` only stores strings and a font size,
 * `RenderPipeline` creates the text objects from them, and `Update` copies them into those objects
 * later. `ProfileStatTiles` drives six tiles in the same order: `Build`, then `Bind` or
 * `BindPlaceholders`, then `Render`. After that, newly bound data reaches the screen only through
 * `Update`.
 */
#include "social/profiles/profile_stat.h"

#include "domain/player/player.h"

namespace {

constexpr const char* kUnknown = "N/A";

// The place is set on the canvas, so the parts inside a tile use the same offsets wherever it
// stands.
Ref<PPlayerProfileStat> StatTile(const Ref<MEntity>& parent, const std::string& name, float x, float y) {
  const Ref<MCanvas> canvas = MFactory::NULL_WORLD(parent)->SetName(name);
  canvas->SetPosition(x, y);
  return New<PPlayerProfileStat>(canvas);
}

}  // namespace

PPlayerProfileStat& PPlayerProfileStat::SetSharedData(std::string newTitle, std::string newValue, int fontSize) {
  titleData = std::move(newTitle);
  valueData = std::move(newValue);
  titleFontSize = fontSize;
  return *this;
}

// A number is stored as decimal text, so 12 becomes "12" and both overloads end in the same
// fields.
PPlayerProfileStat& PPlayerProfileStat::SetSharedData(std::string newTitle, int newValue, int fontSize) {
  return SetSharedData(std::move(newTitle), std::to_string(newValue), fontSize);
}

void PPlayerProfileStat::RenderPipeline() {
  title = MFactory::CreateMText(root, titleData, "title", 298, 61, titleFontSize)->SetAlignment(Anchor::MiddleLeft);
  title->SetColor(profile_look::kTitleColor, 255);
  bg = MFactory::CreateMImage(root, MSpriteCache::Get("Profile_Stat_BG"), "bg", 0, 0, 1);
  value = MFactory::CreateMText(bg, valueData, "value", 298, 5, 30)->SetAlignment(Anchor::MiddleLeft);
}

// Needs `Render` first, because `title` and `value` are created there. The title is written again
// too, since it can change with the data: "Rank in N/A" becomes "Rank in Country".
PPlayerProfileStat& PPlayerProfileStat::Update() {
  title->SetText(titleData).SetFontSize(titleFontSize);
  return After(value->SetText(valueData));
}

// Two columns at x 118 and 376, three rows at y 316, 158 and 2.
void ProfileStatTiles::Build(const Ref<MEntity>& parent) {
  belt = StatTile(parent, "StatBelt", 118, 316);
  rank = StatTile(parent, "StatRank", 376, 316);
  gamesWon = StatTile(parent, "StatGamesWon", 118, 158);
  gamesTotal = StatTile(parent, "StatGamesTotal", 376, 158);
  rankInCountry = StatTile(parent, "StatRankInCountry", 118, 2);
  countryRank = StatTile(parent, "StatRankCountry", 376, 2);
}

void ProfileStatTiles::Bind(const Player& player) {
  belt->SetSharedData("Belt", player.getBelt(), 32);
  rank->SetSharedData("Rank", player.getMyRank(), 32);
  gamesWon->SetSharedData("Games Won", player.getWins(), 32);
  gamesTotal->SetSharedData("Games Total", player.getTotalGames(), 32);
  rankInCountry->SetSharedData("Rank in Country", player.getMyRankInCountry(), 28);
  countryRank->SetSharedData("Country Rank", player.getMyCountryRank(), 28);
}

// Uses the same title sizes as `Bind`, so the titles keep their size when the real data replaces
// these.
void ProfileStatTiles::BindPlaceholders() {
  belt->SetSharedData("Belt", kUnknown, 32);
  rank->SetSharedData("Rank", kUnknown, 32);
  gamesWon->SetSharedData("Games Won", kUnknown, 32);
  gamesTotal->SetSharedData("Games Total", kUnknown, 32);
  rankInCountry->SetSharedData("Rank in N/A", kUnknown, 28);
  countryRank->SetSharedData("N/A Rank", kUnknown, 28);
}

void ProfileStatTiles::Render() {
  for (const auto& tile : {belt, rank, gamesWon, gamesTotal, rankInCountry, countryRank}) tile->Render();
}

void ProfileStatTiles::Update() {
  for (const auto& tile : {belt, rank, gamesWon, gamesTotal, rankInCountry, countryRank}) tile->Update();
}
