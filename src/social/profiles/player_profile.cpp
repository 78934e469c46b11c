/*
 * Shows a player's profile as a popup, and holds the command that opens it. The popup builds its
 * widgets once around the bound player; `Update` then hands a newly bound player to the texts,
 * fighter, statistics and deck. The command keeps the popup and the daily rewards button in
 * statics that all its instances share, so the first run builds them and later runs bind them
 * again. A player must be bound before rendering.
 */
#include "social/profiles/player_profile.h"

#include "app/scenes/main_menu.h"
#include "app/scenes/static_objects.h"
#include "chests/model/reward_daily.h"
#include "chests/views/daily_rewards.h"
#include "customization/views/battle_deck.h"
#include "customization/views/fighter_ui.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/widgets/popups/blocker.h"
#include "framework/widgets/popups/popup_commands.h"
#include "social/model/medal.h"
#include "social/profiles/player_info_new.h"
#include "social/profiles/profile_achievements.h"
#include "social/profiles/profile_stat.h"

PPlayerProfileNew& PPlayerProfileNew::SetSharedData(Ref<Player> shown) { return After(player = std::move(shown)); }

void PPlayerProfileNew::RenderPipeline() {
  const auto closeThis = New<EVENT_POPUP_CLOSE>(*this);
  blocker = New<PBlocker>(MFactory::NULL_WORLD(root))->Render().SetName("blocker").SetScriptedEvent(closeThis);
  bg = MFactory::CreateMImage(root, MSpriteCache::Get("Rankings_BG"), "bg", 0, -30, 1.88f)->BlockInput();
  // Scales multiply down the tree: 1.88 * 0.5 draws the contents at 0.94 of their nominal size, so
  // the close button's x of 478 lies about 449 of the root's units from the centre.
  scaledCanvas = MFactory::NULL_WORLD(bg)->AddRaycaster().SetName("scaledCanvas");
  scaledCanvas->SetScale(0.5f);

  name = MFactory::CreateMText(scaledCanvas, player->getName(), "name", -94, 794, 60)->SetAlignment(Anchor::MiddleLeft);

  medalBgWeek = MFactory::CreateMImage(scaledCanvas, MSpriteCache::Get("Profile_Medal_BG"), "medalBg", 287, 664, 1);
  medalNameWeek =
      MFactory::CreateMText(medalBgWeek, "This Week", "title", 275, 64, 32)->SetAlignment(Anchor::MiddleLeft);
  medalNameWeek->SetColor(profile_look::kTitleColor, 255);
  // Left empty here; the player's medals are filled in at the end of the build, as for the
  // season's count below.
  medalCountWeek = MFactory::CreateMText(medalBgWeek, "", "medalCount", -37, 3, 40);
  medalBgSeason = MFactory::CreateMImage(scaledCanvas, MSpriteCache::Get("Profile_Medal_BG"), "medalBg", 6, 664, 1);
  medalNameSeason =
      MFactory::CreateMText(medalBgSeason, "This Season", "title", 275, 64, 32)->SetAlignment(Anchor::MiddleLeft);
  medalNameSeason->SetColor(profile_look::kTitleColor, 255);
  medalCountSeason = MFactory::CreateMText(medalBgSeason, "", "medalCount", -37, 3, 40);

  close = MFactory::CreateMButton(scaledCanvas, MSpriteCache::Get("Rankings_Close"), "close", closeThis, 478, 780, 1);
  close->EnableBloopAndTrackHolding("cardOnSelect");
  back = MFactory::CreateMButton(scaledCanvas, MSpriteCache::Get("Rankings_Back"), "back", nullptr, 0, 0, 1);
  back->Hide();

  fighterUI = New<PFighterUI>(MFactory::NULL_WORLD(scaledCanvas))->SetSharedData(player).Render().SetName("Fighter");
  fighterUI->SetPosition(-247, -36).SetScale(0.214f).ReloadFighter();

  achievements = MFactory::CreateMButton(scaledCanvas, MSpriteCache::Get("Profile_Achievements"), "achievements",
                                         nullptr, 242, 494, 1);
  achievements->EnableBloopAndTrackHolding("cardOnSelect");
  achievementsTxt = MFactory::CreateMText(achievements, "Achievements", "achiTxt", -27, 3, 30);
  BindAchievements();

  // The tiles are a plain member, not a prefab, so they are given their canvas and player by hand.
  // `Update` repeats only the `Bind`, on the tiles built here.
  stats.Build(scaledCanvas);
  stats.Bind(*player);
  stats.Render();

  battleDeck =
      New<PBattleDeck>(MFactory::NULL_WORLD(scaledCanvas))->SetSharedData(player).Render().SetName("BattleDeck");
  battleDeck->SetPosition(0, -458).SetScale(2);

  medalCountWeek->SetText(player->getMyThisWeekMedals());
  medalCountSeason->SetText(player->getMyThisSeasonMedals());
  // Only `Animate` starts the animation, by the last part of this path; the two names have to
  // change together.
  root->EnableAnimations().Animations().AddPreMadeAnimation("itemInfo/itemInfoShow").PlayAutomatically(false);
}

// Bound again at each redraw: the medals that it was first given are gone after a reload.
void PPlayerProfileNew::BindAchievements() {
  // The medals are the cache's, whoever `player` is. A popup that shows another account therefore
  // needs `LockAchievements`, or the button would list the wrong medals.
  achievements->AddScriptedEvent(New<EVENT_SHOW_PLAYER_ACHIEVEMENTS>(*this, MDomainCache::myMedals));
}

// Needs a rendered popup. Each part is given the player before it redraws, since it would
// otherwise repeat the last one. The close button and the blocker are left alone, so a command
// from `SetCloseEvent` and a `Lock` both outlast a redraw.
PPlayerProfileNew& PPlayerProfileNew::Update() {
  name->SetText(player->getName());
  medalCountWeek->SetText(player->getMyThisWeekMedals());
  medalCountSeason->SetText(player->getMyThisSeasonMedals());
  fighterUI->SetSharedData(player).ReloadFighter();
  stats.Bind(*player);
  stats.Update();
  battleDeck->SetSharedData(player).Update();
  BindAchievements();
  return *this;
}

// Goes with `Close`: the mask belongs to another object, which may not exist, and is hidden for as
// long as the popup shows.
PPlayerProfileNew& PPlayerProfileNew::Open() {
  Show();
  if (SStaticObjects::HasInstance()) SStaticObjects::Instance().HideMask();
  return *this;
}

// Only hides the widgets, so `Open` can bring the same profile back without binding it again. The
// achievements list relies on this for its way back.
PPlayerProfileNew& PPlayerProfileNew::Close() {
  Hide();
  if (SStaticObjects::HasInstance()) SStaticObjects::Instance().ShowMask();
  return *this;
}

PPlayerProfileNew& PPlayerProfileNew::Animate() { return After(root->Animations().Play("itemInfoShow")); }

// The button gets its copy first; moving the command into the blocker before that would leave the
// button with null.
PPlayerProfileNew& PPlayerProfileNew::SetCloseEvent(Ref<AMScriptableEvent> closeEvent) {
  close->AddScriptedEvent(closeEvent);
  return After(blocker->SetScriptedEvent(std::move(closeEvent)));
}

// `Unlock` does not undo this, as it covers only the close button and the blocker.
PPlayerProfileNew& PPlayerProfileNew::LockAchievements() { return After(achievements->TurnOff(120)); }

PPlayerProfileNew& PPlayerProfileNew::Lock() {
  close->Disable();
  return After(blocker->Disable());
}

PPlayerProfileNew& PPlayerProfileNew::Unlock() {
  close->Enable();
  return After(blocker->Enable());
}

PPlayerProfileNew& PPlayerProfileNew::OverrideDeckCardsInfoRoot(const Ref<MEntity>& infoRoot) {
  return After(battleDeck->OverrideCardsInfoRoot(infoRoot));
}

// Without a player of its own the command shows the cache's. The main menu is needed only on the
// first run, when the popup is hung under its player card; later runs reuse the popup wherever it
// was built.
void EVENT_PLAYER_PROFILE_SHOW::ScriptedEvent() {
  const Ref<Player> shown = player ? player : MDomainCache::player;
  if (playerProfile) {
    // Bound and redrawn while still hidden, so that the previous player does not flash up.
    playerProfile->SetSharedData(shown).Update().Show().Animate();
  } else {
    const Ref<MCanvas> canvas = MFactory::NULL_WORLD(SMainMenu::Instance().PlayerInfo->Root())->AddRaycaster();
    canvas->OverrideSorting(2);
    playerProfile = New<PPlayerProfileNew>(canvas)->SetSharedData(shown).Render().SetName("PlayerProfile").Animate();
  }
  // Made without records, the command takes the cache's daily rewards, and so does the button at each tap.
  const Ref<RewardsDaily> rewards = dailyRewards ? dailyRewards : MDomainCache::myDailyRewards;
  // Tested apart from the popup, because it is a static of its own and can be missing while the
  // popup exists.
  if (!dailyRewardsBtn) {
    const Ref<MCanvas> canvas = MFactory::NULL_WORLD(playerProfile->Root())->AddRaycaster();
    dailyRewardsBtn = New<PDailyRewardsBtn>(canvas);
    dailyRewardsBtn->SetSharedData(dailyRewards).Render().SetName("DailyRewards");
  } else {
    // Bound again at each opening, not once: the track of the first opening may have been replaced since.
    dailyRewardsBtn->SetSharedData(dailyRewards).Update();
  }
  // With no rewards given and none in the cache, the button rests. Whether one can be claimed
  // depends on the belt of the player shown.
  if (rewards && rewards->canClaimAtLeastOne(shown->getBelt())) {
    dailyRewardsBtn->AnimationStart();
  } else {
    dailyRewardsBtn->AnimationEnd();
  }
  // Decided by the cache's player, not by the one shown. Both branches are needed because the
  // button is reused: hidden for a white belt, it has to return once the belt changes.
  if (MDomainCache::player->isWhiteBelt()) {
    dailyRewardsBtn->Hide();
  } else {
    dailyRewardsBtn->Show();
  }
  // The popup was shown through `Show` or a first render, neither of which is `Open`, so the mask
  // has to be hidden here. `Close` brings it back.
  if (SStaticObjects::HasInstance()) SStaticObjects::Instance().HideMask();
}
