/*
 * Draws a panel with a player's name, ranks, country, medals, won and lost games and progress, and
 * a second panel that lets a tap raise or lower it. Both read `player` while rendering, so
 * SetSharedData has to come before Render; a later Update passes the player on to the parts. In
 * PPlayerInfoExpand an invisible button runs EVENT_PLAYER_INFO_SHOW, which keeps the raised or
 * lowered state and moves the panel.
 */
#include "social/profiles/player_info.h"

#include <fmt/core.h>

#include "domain/constants/constants_sounds.h"
#include "domain/constants/translation_defaults.h"
#include "framework/audio/audio_player.h"
#include "social/profiles/player_stats.h"
#include "social/profiles/progress_bar.h"

void PPlayerInfo::RenderPipeline() {
  playerName = MFactory::CreateMText(root, player->getPreviewName(), "playerName", 0, -78, 22)->SetFont(FontID::YELLOW);
  const std::string rank = fmt::format("{}: {}", TranslationDefaults::lblRank, player->getMyRank());
  playerRank = MFactory::CreateMText(root, rank, "rank", -153, 95, 20)->SetAlignment(Anchor::MiddleRight);
  const std::string inCountry = fmt::format("Rank in {}: {}", player->getCountryName(), player->getMyRankInCountry());
  playerInCountryRank = MFactory::CreateMText(root, inCountry, "rankInCountry", -153, 67, 20);
  playerInCountryRank->SetAlignment(Anchor::MiddleRight);

  // The part gets its player before Render, in the same order that this panel needs for itself.
  country = New<PPlayerCountry>(MFactory::NULL_WORLD(root)->AddRaycaster())->SetSharedData(player).Render();
  country->SetName("Country");
  medalProgress = New<PPlayerMedalProgress>(MFactory::NULL_WORLD(root))->SetSharedData(player).Render();
  medalProgress->SetName("MedalProgress").SetPosition(0, 15);
  wonLost = New<PPlayerWonLost>(MFactory::NULL_WORLD(root))->SetSharedData(player).Render().SetName("WonLost");
  progressBar = New<PPlayerProgressBar>(MFactory::NULL_WORLD(root))->SetSharedData(player).Render();
  progressBar->SetName("ProgressBar").SetPosition(-1.1f, -151.5f).SetScale(0.67f);
}

// Works on parts that RenderPipeline creates, so it may run only after a render.
void PPlayerInfo::Update() {
  playerRank->SetText(fmt::format("{} #{}", TranslationDefaults::lblRank, player->getMyRank()));
  country->SetSharedData(player).Update();
  medalProgress->SetSharedData(player).Update();
  wonLost->SetSharedData(player).Update();
  progressBar->Update();
}

PPlayerInfo& PPlayerInfo::Disable() { return After(country->Disable()); }

// Rearranges a panel that is already rendered: the name goes from y = -78 to 38, and the rank's
// font grows from 20 to 30. Nothing here restores the usual layout.
PPlayerInfo& PPlayerInfo::ConvertToSOffer() {
  medalProgress->HideLvl();
  progressBar->SetPosition(0, -38);
  playerName->SetPosition(0, 38);
  playerRank->SetPosition(-160, 65).SetFontSize(30);
  return *this;
}

void PPlayerInfoExpand::RenderPipeline() {
  RootCanvas()->AddRaycaster();
  action = MFactory::CreateMButton(root, nullptr, "action", New<EVENT_PLAYER_INFO_SHOW>(*this), 0, -10, 1);
  // Alpha 0 makes the button's image invisible, while its 200 by 200 area remains for taps.
  action->SetSize(200, 200).MImage()->SetAlpha(0);
  background = MFactory::CreateMImage(root, MSpriteCache::Get("Menu_Static_Expand"), "background", 0, 0, 1);
  playerInfo = New<PPlayerInfo>(MFactory::NULL_WORLD(root))->SetSharedData(player).Render().SetName("PlayerInfo");
}

void PPlayerInfoExpand::Update() { playerInfo->SetSharedData(player).Update(); }

PPlayerInfoExpand& PPlayerInfoExpand::AutoMoveUp() {
  constexpr float kLoweredY = 726;
  // The height is compared exactly, so a panel at any other height, such as one still moving, is
  // left alone. Going through the button and not calling MoveUp directly lets the command update
  // its `state`; otherwise the next tap would try to raise the panel again.
  if (root->GetPosition().y == kLoweredY) action->ForceExecute();
  return *this;
}

void EVENT_PLAYER_INFO_SHOW::ScriptedEvent() {
  MAudioPlayer::Play(CONSTANTS_SOUNDS::QUEROTATE);
  // The kept `state` decides, not the panel's position, so each run turns the direction round,
  // even while the panel is still moving.
  if (state == kLowered) {
    playerInfoExpand->MoveUp();
    state = kRaised;
  } else {
    playerInfoExpand->MoveDown();
    state = kLowered;
  }
}

Routine EVENT_PLAYER_INFO_SHOW::iHideCurrencies() { co_await WaitSeconds(0.2f); }
