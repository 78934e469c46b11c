#include "social/profiles/profile_middle_screen.h"

#include "app/scenes/main_menu.h"
#include "app/scenes/static_objects.h"
#include "customization/views/active_abilities.h"
#include "customization/views/active_skins.h"
#include "customization/views/gui_player.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/entities/camera.h"
#include "framework/hooks.h"
#include "items/model/character.h"
#include "items/views/cust_stats.h"
#include "social/medals/medal_popup.h"
#include "social/medals/social_medals.h"
#include "social/model/medal.h"
#include "social/profiles/player_info.h"

namespace {

// Left of the medal pages, which the design's x of -27 would put on the fighter's arm.
constexpr float kFighterX = -250;
constexpr float kFighterY = -200;
/// Smaller than the design's 26, to leave the plate above the fighter's head.
constexpr float kFighterSkeletonScale = 21;
/// The medal pages open on their last page, so only the way back is open at first.
constexpr int kDisabledArrowAlpha = 130;

}  // namespace

PMSPlayerProfile::PMSPlayerProfile(Ref<MEntity> root)
    : AMPrefab(std::move(root)), guiPlayer(SMainMenu::Instance().PLAYER_PROFILE_FIGHTER) {}

PMSPlayerProfile& PMSPlayerProfile::SetSharedData(Ref<Player> shown, Ref<::Medals> shownMedals) {
  player = std::move(shown);
  playerMedals = std::move(shownMedals);
  return *this;
}

void PMSPlayerProfile::Push(Ref<Player> shown, Ref<::Medals> shownMedals) {
  SetSharedData(std::move(shown), std::move(shownMedals)).Render().SetName("PlayerProfileMiddleScreen");
}

void PMSPlayerProfile::RenderPipeline() {
  // The picture is drawn at a third of its size, as on the main page.
  background = MFactory::CreateMImage(root, MSpriteCache::Get("Main_BG"), "background", 0, 174, 3)->BlockInput();
  // Centred and drawn at about twice its size, as the dojo draws our picture, so that it holds both rows of cards.
  // A taller screen shows more below it, where the panel would end behind the cards' lower row: there the panel of the
  // longer picture, the same above and 150 of its pixels longer, runs on below.
  const bool taller = MCamera::BelowTheDesign() > 0;
  holder = MFactory::CreateMImage(root, MSpriteCache::Get(taller ? "Customization_Deck_Tall" : "Customization_Deck"),
                                  "holder", 0, taller ? -550 - 150 * 2.02f / 2 : -550, 2.02f);

  guiPlayer->SetSharedData(player).ReloadFighter();
  guiPlayer->SetScale(kFighterSkeletonScale).SetPosition(kFighterX, kFighterY).Show();

  activeAbilities = New<PActiveAbilities>(MFactory::NULL_WORLD(root)->AddRaycaster());
  activeAbilities->SetSharedData(player).ShowAdditionalData(false);
  activeAbilities->Render().SetName("ActiveAbilities").SetPosition(34, -574);
  activeAbilities->Disable().SetBlockPos(370, 41);

  activeSkins = New<PActiveSkins>(MFactory::NULL_WORLD(root)->AddRaycaster());
  activeSkins->SetSharedData(MDomainCache::player->getCharacter())
      .Render()
      .SetName("ActiveSkins")
      .SetPosition(33, -558);

  const Ref<MCanvas> statsCanvas = MFactory::NULL_WORLD(root);
  statsCanvas->OverrideSorting(1);
  CustStats = New<PCustStats>(statsCanvas)->Render().SetName("CustStats").SetPosition(-1120, 0);
  // Beside the page it is out of sight only on a narrow screen; a wider one would show its bars at the left edge.
  CustStats->Hide();

  playerInfoExpand = New<PPlayerInfoExpand>(MFactory::NULL_WORLD(root)->AddRaycaster());
  // Lowered, and smaller than the design's 2.13, so that the whole plate shows below the currencies.
  playerInfoExpand->SetSharedData(player).Render().SetName("PlayerInfo").SetPosition(0, 680).SetScale(1.2f);
  playerInfoExpand->DisableAction();

  socialMedals = New<PSocialMedals>(MFactory::NULL_WORLD(root)->AddRaycaster());
  socialMedals->SetSharedData(player, playerMedals).Render().SetName("Medals");

  leftArrow = Arrow("leftArrow", -6, 90);
  rightArrow = Arrow("rightArrow", 486, -90);
  leftArrow->AddScriptedEvent(New<EVENT_PREVIOUS_PAGE_MEDALS>(leftArrow, rightArrow, socialMedals));
  rightArrow->AddScriptedEvent(New<EVENT_NEXT_PAGE_MEDALS>(leftArrow, rightArrow, socialMedals));
  rightArrow->TurnOff(kDisabledArrowAlpha);
  if (socialMedals->CurrentIsMin()) {
    leftArrow->TurnOff(0);
    rightArrow->TurnOff(0);
  }

  const auto closeThis = New<EVENT_MIDDLESCREEN_PLAYER_PROFILE_CLOSE>(*this);
  // At the top left, where the design's place at the foot would cover a label of the skins.
  close = MFactory::CreateMButton(root, MSpriteCache::Get("Back"), "close", closeThis, -465, 770, 0.6f);
  close->EnableBloopAndTrackHolding("cardOnSelect");
}

Ref<MButton> PMSPlayerProfile::Arrow(const std::string& name, float x, float angle) {
  const Ref<MCanvas> canvas = MFactory::NULL_WORLD(root)->AddRaycaster().SetName(name);
  const auto arrow = MFactory::CreateMButton(canvas, MSpriteCache::Get("Arrow_earth"), name, nullptr, x, 140, 0.4f);
  arrow->SetRotation(angle);
  return arrow;
}

void PMSPlayerProfile::Pop() {
  root->Destroy();
  guiPlayer->Hide();
}

void EVENT_MIDDLESCREEN_PLAYER_PROFILE_OPEN::ScriptedEvent() {
  FrameworkHooks::hideMainScenes();
  if (SStaticObjects::HasInstance()) SStaticObjects::Instance().HideMask();
  middleScreen->Push(player, medals);
  MCamera::Main()->DisableSwipe(isChestPMS);
}

void EVENT_MIDDLESCREEN_PLAYER_PROFILE_CLOSE::ScriptedEvent() {
  // The pages come back with the dojo's fighter in its place.
  FrameworkHooks::showMainScenes();
  if (SStaticObjects::HasInstance()) SStaticObjects::Instance().ShowMask();
  if (middleScreen) middleScreen->Pop();
  MCamera::Main()->EnableSwipe();
}

Ref<AMScriptableEvent> EVENT_SOCIAL_OPEN_PROFILE::SetNext() {
  const Ref<MCanvas> canvas = MFactory::NULL_WORLD(nullptr)->AddRaycaster();
  const auto screen = New<PMSPlayerProfile>(canvas);
  return New<EVENT_MIDDLESCREEN_PLAYER_PROFILE_OPEN>(screen, MDomainCache::player, MDomainCache::myMedals, false);
}
