/*
 * Draws the country, medal and won/lost parts of a statistics card from the player that the base
 * class holds. Each view makes its widgets once in `RenderPipeline`, and `Update` rewrites them
 * with what the player says by then. The player must therefore be bound before rendering, and
 * rendering must come before the other calls.
 */
#include "social/profiles/player_stats.h"

#include <fmt/core.h>

#include "domain/constants/translation_defaults.h"

void PPlayerCountry::RenderPipeline() {
  const std::string rankText = fmt::format("{} Rank: {}", player->getCountryName(), player->getMyCountryRank());
  rank = MFactory::CreateMText(root, rankText, "countryRank", 155, -422, 20)->SetAlignment(Anchor::UpperLeft);
  flag = MFactory::CreateMImage(root, MSpriteCache::Get("flags/" + player->getFlag()), "country", -215, 75, 1);
  name = MFactory::CreateMText(root, player->getPreviewCountryName(), "countryName", -168, -350, 25);
  name->SetAlignment(Anchor::UpperLeft).SetSize(155, 800);
}

void PPlayerCountry::Update() {
  rank->SetText(fmt::format("{} #{}", TranslationDefaults::lblCountryRank, player->getMyCountryRank()));
  // The player's flag is the last part of the sprite's path: a flag "pe" is looked up as
  // "flags/pe".
  flag->SetSprite(MSpriteCache::Get("flags/" + player->getFlag()));
  name->SetText(player->getPreviewCountryName());
}

// The rank and the country's name stay visible. `Update` still changes the sprite, but does not
// enable the flag again.
PPlayerCountry& PPlayerCountry::Disable() {
  flag->Disable();
  return *this;
}

void PPlayerMedalProgress::RenderPipeline() {
  level = MFactory::CreateMText(root, fmt::format("{} Medals:", TranslationDefaults::lblBelt), "lvl", 0, 25, 30);
  level->SetFont(FontID::YELLOW);
  progress = MFactory::CreateMText(root, ProgressText(), "medalProgress", 0, -10, 25);
}

void PPlayerMedalProgress::Update() {
  level->SetText(fmt::format("{}: {}", TranslationDefaults::lblLevel, player->getLvl()));
  progress->SetText(ProgressText());
}

// Takes away only the label; the count below it stays, and `Update` goes on writing to both.
PPlayerMedalProgress& PPlayerMedalProgress::HideLvl() {
  level->Disable();
  return *this;
}

// The second number is the top border of the belt, not what is left to reach it: 120 medals under
// a border of 300 read "120/300".
std::string PPlayerMedalProgress::ProgressText() const {
  return fmt::format("{}/{}", player->getMedals(), player->getBeltTopBorder());
}

void PPlayerWonLost::RenderPipeline() {
  won = MFactory::CreateMText(root, WonText(), "won", -159, -4, 25)->SetAlignment(Anchor::MiddleRight);
  // The colour tag closes before the number, so only the label is red.
  const auto lostText = fmt::format("<color=#FF0000> {}</color> {}", TranslationDefaults::lblLost, player->getLosses());
  lost = MFactory::CreateMText(root, lostText, "lost", -159, -35, 20)->SetAlignment(Anchor::MiddleRight);
}

void PPlayerWonLost::Update() {
  won->SetText(WonText());
  lost->SetText(fmt::format("<color=#FF0000>{} </color>{}", TranslationDefaults::lblLost, player->getLosses()));
}

std::string PPlayerWonLost::WonText() const {
  return fmt::format("<color=#00FF00> {}</color> {}", TranslationDefaults::lblWon, player->getWins());
}
