/*
 * Shows a ranked player's profile in one popup that is created at the first view and reused
 * afterwards. `PIPELINE_VIEW_PROFILE` hides the calling popup, shows the profile, obtains the
 * player and medals, and fills it through `SetSharedData` and `Update`. Its static fields outlive
 * a run: they hold the popup to reuse, the id last shown and the number of the newest view. The
 * wait for the server lets other views begin, so the state is checked again after it.
 */
#include "social/profiles/rank_profile.h"

#include "app/reconnect/reconnect.h"
#include "app/scenes/main_menu.h"
#include "app/scenes/static_objects.h"
#include "customization/views/battle_deck.h"
#include "customization/views/fighter_ui.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/widgets/popups/blocker.h"
#include "framework/widgets/popups/popup_commands.h"
#include "framework/widgets/popups/screen_message.h"
#include "net/calls/profile_calls.h"
#include "social/model/medal.h"
#include "social/profiles/profile_achievements.h"
#include "social/profiles/profile_middle_screen.h"
#include "social/profiles/profile_stat.h"
#include "social/rankings/rankings_popup.h"

namespace {

constexpr const char* kUnknown = "N/A";
constexpr int kLockedAlpha = 120;

}  // namespace

// Only the fields change here; the screen follows when `Update` runs.
PPlayerRankProfile& PPlayerRankProfile::SetSharedData(Ref<Player> shown, Ref<Medals> shownMedals) {
  player = std::move(shown);
  medals = std::move(shownMedals);
  return *this;
}

void PPlayerRankProfile::RenderPipeline() {
  blocker = New<PBlocker>(MFactory::NULL_WORLD(root))->Render().SetName("blocker");
  bg = MFactory::CreateMImage(root, MSpriteCache::Get("Rankings_BG"), "bg", 0, -30, 1.88f)->BlockInput();
  scaledCanvas = MFactory::NULL_WORLD(bg)->AddRaycaster().SetName("scaledCanvas");
  scaledCanvas->SetScale(0.5f);

  name = MFactory::CreateMText(scaledCanvas, "Getting Player Data...", "name", 0, 788, 60);
  medalBg = MFactory::CreateMImage(scaledCanvas, MSpriteCache::Get("Profile_Medal_BG"), "medalBg", 24, 677, 1);
  medalCount = MFactory::CreateMText(medalBg, kUnknown, "medalCount", -37, 3, 40);
  close = MFactory::CreateMButton(scaledCanvas, MSpriteCache::Get("Rankings_Back"), "back", nullptr, -478, 780, 1);
  close->EnableBloopAndTrackHolding("cardOnSelect");

  // At a first view the pipeline passes the viewer's own player, as the requested one is not known
  // yet. The black fighter here and the question marks on the deck stand in until `Update`.
  fighterUI = New<PFighterUI>(MFactory::NULL_WORLD(scaledCanvas))->SetSharedData(player).Render().SetName("Fighter");
  fighterUI->SetPosition(-247, -36).SetScale(0.214f).ReloadFighter();
  fighterUI->SetBlack();

  achievements = MFactory::CreateMButton(scaledCanvas, MSpriteCache::Get("Profile_Achievements"), "achievements",
                                         nullptr, 242, 494, 1);
  achievements->EnableBloopAndTrackHolding("cardOnSelect");
  achievementsTxt = MFactory::CreateMText(achievements, "Achievements", "achiTxt", -27, 3, 30);
  // The pipeline renders with null medals, so the command is then left to `Update`, which also
  // turns the button on.
  if (medals) achievements->AddScriptedEvent(New<EVENT_SHOW_PLAYER_ACHIEVEMENTS>(*this, medals));
  achievements->TurnOff(kLockedAlpha);

  stats.Build(scaledCanvas);
  stats.BindPlaceholders();
  stats.Render();

  battleDeck =
      New<PBattleDeck>(MFactory::NULL_WORLD(scaledCanvas))->SetSharedData(player).Render().SetName("BattleDeck");
  battleDeck->SetPosition(0, -458).SetScale(2);
  battleDeck->SetQuestionMarks();
}

// Changes what is drawn but not `player` or `medals`, so it needs a rendered profile and no data.
PPlayerRankProfile& PPlayerRankProfile::ResetToDefaults() {
  name->SetText("Getting player data...");
  medalCount->SetText(kUnknown);
  achievements->TurnOff(kLockedAlpha);
  fighterUI->SetBlack();
  stats.BindPlaceholders();
  stats.Update();
  return After(battleDeck->SetQuestionMarks());
}

// Reads `player` without a check. For a fetched profile the pipeline leaves before this call when
// the player or the medals are missing.
PPlayerRankProfile& PPlayerRankProfile::Update() {
  name->SetText(player->getName());
  medalCount->SetText(player->getMedals());
  achievements->AddScriptedEvent(New<EVENT_SHOW_PLAYER_ACHIEVEMENTS>(*this, medals));
  achievements->TurnOn();
  fighterUI->SetSharedData(player).ReloadFighter().SetNormalColor();
  stats.Bind(*player);
  stats.Update();
  return After(battleDeck->SetSharedData(player).Update());
}

PPlayerRankProfile& PPlayerRankProfile::SetHideEvent(Ref<IMStaticPopup> toShow) {
  // Back and the sheet share one command. It is set for each filled view because the popup to
  // return to can differ.
  const auto returnTo = New<EVENT_STATIC_POPUP_CLOSE>(std::move(toShow), *this);
  close->AddScriptedEvent(returnTo);
  return After(blocker->SetScriptedEvent(returnTo));
}

Routine PIPELINE_VIEW_PROFILE::iPipeline() {
  // Each run keeps its own number. If view 1 is waiting when view 2 starts, `views` is 2, and view
  // 1 sees 1 != 2 and drops its answer.
  const int view = ++views;
  // A reload that stops this fetch loses the answer that fills the profile, and on a first view gives its Back and
  // sheet their command: a player still on this profile is taken back to the popup that he came from.
  const ScopeExit reloaded = PReconnect::IfStoppedByReload([view, returnTo = popup] {
    // Nothing is undone when a newer view has taken over or the profile is already hidden;
    // otherwise the old popup would open over what the player is looking at.
    if (view != views || !playerProfile || !playerProfile->IsActive()) return;
    playerProfile->Close();
    returnTo->Open();
  });
  popup->Close();
  if (SStaticObjects::HasInstance()) SStaticObjects::Instance().HideMask();
  if (playerProfile) {
    // Stores the data without `Update`, so the contents of the last view are still on the screen
    // at this point.
    playerProfile->SetSharedData(MDomainCache::player, nullptr).Show();
  } else {
    const Ref<MCanvas> canvas = MFactory::NULL_WORLD(SMainMenu::Instance().Rankings->Root())->AddRaycaster();
    canvas->OverrideSorting(3);
    playerProfile = New<PPlayerRankProfile>(canvas)->SetSharedData(MDomainCache::player, nullptr).Render();
    playerProfile->SetName("PlayerProfile");
  }
  // The same player opened again keeps the last contents during the fetch. For another id they
  // would be the wrong person's, so placeholders replace them.
  if (lastID != playerId) playerProfile->ResetToDefaults();

  if (playerId != MDomainCache::player->getId()) {
    const auto call = New<SERVER_EVENT_VIEW_PROFILE>(playerId, server);
    call->Execute();
    co_await WaitUntil([&] { return call->CallFinished(); });
    // Another profile has been opened meanwhile: this answer belongs to none that is shown.
    if (view != views) co_return;
    player = call->GetPlayer();
    medals = call->GetMedals();
    // Tested after the view number, so that a failed older request cannot close a newer profile.
    if (!player || !medals) {
      playerProfile->Close();
      popup->Open();
      New<EVENT_SHOW_MESSAGE>("Profile Unavailable.", 0, 581)->Execute();
      co_return;
    }
  } else {
    player = MDomainCache::player;
    medals = MDomainCache::myMedals;
  }
  // `Update` reads the stored fields, so the data must be set before it.
  playerProfile->SetSharedData(player, medals).Update().SetHideEvent(popup);
  lastID = playerId;
}

void EVENT_CHECK_VIEW_PROFILE::ScriptedEvent() {
  if (playerId == MDomainCache::player->getId()) {
    New<EVENT_SOCIAL_OPEN_PROFILE>()->Execute();
    return;
  }
  // A last-week row of another player only asks for the profile; the rankings popup shows other players.
  New<SERVER_EVENT_VIEW_PROFILE>(playerId, server)->Execute();
}
