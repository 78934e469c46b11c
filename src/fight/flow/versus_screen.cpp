#include "fight/flow/versus_screen.h"

#include "customization/views/fighter_ui.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "fight/flow/versus_views.h"
#include "fight/model/ai.h"
#include "framework/view_kit.h"
#include "framework/widgets/popups/blocker.h"
#include "host/scene/node.h"
#include "host/ui/mask.h"
#include "progression/model/belt_tournaments.h"

namespace {

constexpr const char* kPlayersClip = "loadingScreenShowPlayers";
constexpr float kBackgroundScale = 1.92f;
constexpr float kFighterScale = 0.45f;

/// Where the clip cuts the halves, in their own units: the copies are mirrored about its edges.
constexpr float kClipWidth = host::screen::kDesignSize.x / kBackgroundScale;
constexpr float kClipHeight = host::screen::kDesignSize.y / kBackgroundScale;

/// Mirrored copies of a half beside it and beyond its strip of cards (above it, or below it for the turned half), for
/// the parts of a taller or a wider screen beside the design's. They lie on a layer of their own under the screen's, so
/// that the clip of the fighters leaves them be and the halves cover what of them reaches into the design, and they
/// follow the half wherever it moves.
void AddBands(const Ref<MImage>& half, const char* sprite, float beyondStrip) {
  const Ref<MCanvas> bands = MFactory::NULL_WORLD(half)->OverrideSorting(1).SetName("bands");
  for (const float side : {-1.f, 1.f}) {
    MFactory::CreateMImage(bands, MSpriteCache::Get(sprite), "beside", side * kClipWidth, 0, 1)->SetScale(-1, 1);
  }
  MFactory::CreateMImage(bands, MSpriteCache::Get(sprite), "beyond", 0, beyondStrip * kClipHeight, 1)->SetScale(1, -1);
}

void RefreshSide(const Ref<FighterBase>& fighter, PFighterUI& figure, PLoadingActiveAbilities& abilities,
                 PLoadingFighterInfo& info) {
  figure.SetSharedData(fighter).ReloadFighter();
  abilities.SetSharedData(fighter->getAbilities()).Update();
  info.SetSharedData(fighter).Update();
}

}  // namespace

void SLoadingScreen::BuildHidden() {
  Instance().SetupRoot().SetSharedData(MDomainCache::myTournaments->getFirstOrBoss()).Initialize();
  Instance().Hide();
}

SLoadingScreen& SLoadingScreen::SetupRoot() {
  const Ref<MCanvas> canvas = MFactory::NULL_OVERLAY(nullptr)->OverrideSorting(2).SetName(name);
  // The fighters reach beyond the design's screen, and other shapes of screen would show them beside the halves.
  canvas->GetRectTransform().SetSize(host::screen::kDesignSize);
  canvas->GetNode().Add<host::RectClip>();
  root = canvas;
  return *this;
}

SLoadingScreen& SLoadingScreen::SetSharedData(Ref<Tournament> newTournament) {
  tournament = std::move(newTournament);
  return *this;
}

void SLoadingScreen::Compose() {
  const Ref<Player> player = MDomainCache::player;
  blocker = New<PBlocker>(MFactory::NULL_WORLD(root))->Render().SetName("blocker").SetDarkness(0);
  // Shown only while the halves hide all behind them, under them and in the clip of the fighters, so that it shows
  // nowhere: not over the halves' bands beside the design's screen either, which lie on a layer beneath.
  cover = MFactory::CreateMImage(root, nullptr, "cover", 0, 0, 1);
  cover->SetSize(host::screen::kDesignSize.x, host::screen::kDesignSize.y).SetColor(0, 0, 0, 255).DisableImage();

  bgL =
      MFactory::CreateMImage(root, MSpriteCache::Get("Loading_Scene_Bg_Player_L"), "imageBlue", 0, 0, kBackgroundScale);
  playerL = New<PFighterUI>(MFactory::NULL_WORLD(root))->SetSharedData(player).Render();
  playerL->SetPosition(-1136, -626).SetScale(kFighterScale).SetName("PlayerL").ReloadFighter();

  bgR = MFactory::CreateMImage(root, MSpriteCache::Get("Loading_Scene_Bg_Player_R"), "imageRed", 1132, 0,
                               kBackgroundScale);
  AddBands(bgL, "Loading_Scene_Bg_Player_L", 1);
  AddBands(bgR, "Loading_Scene_Bg_Player_R", -1);
  line = MFactory::CreateMImage(bgR, MSpriteCache::Get("Loading_Scene_Line"), "line", 0, 0, 2);
  vs = MFactory::CreateMImage(root, MSpriteCache::Get("Loading_Scene_VS"), "vs", 0, 0, 1.3f);
  playerR = New<PFighterUI>(MFactory::NULL_WORLD(root))->SetSharedData(player).Render();
  playerR->SetPosition(1589, -915).SetScale(kFighterScale).FlipX().SetName("PlayerR").ReloadFighter();

  playerLAbs = New<PLoadingActiveAbilities>(MFactory::NULL_WORLD(root))->SetSharedData(player->getAbilities());
  playerLAbs->Render().SetName("ActiveAbiltiesL").SetPosition(-1464, 893);
  playerRAbs = New<PLoadingActiveAbilities>(MFactory::NULL_WORLD(root))->SetSharedData(player->getAbilities());
  playerRAbs->Render().SetName("ActiveAbiltiesR").SetPosition(654, -766);

  playerLInfo = New<PLoadingFighterInfo>(MFactory::NULL_WORLD(root))->SetSharedData(player).Render();
  playerLInfo->SetName("PlayerLInfo").SetPosition(-1504, -16);
  playerRInfo = New<PLoadingFighterInfo>(MFactory::NULL_WORLD(root))->SetSharedData(player).Render();
  playerRInfo->SetName("PlayerRInfo").SetPosition(791, -1252).SetAlignment(Anchor::MiddleLeft).SetInfoPositions(236);

  root->EnableAnimations()
      .Animations()
      .AddPreMadeAnimation("loadingScreen/loadingScreenShow")
      .AddPreMadeAnimation("loadingScreen/loadingScreenHide")
      .AddPreMadeAnimation("loadingScreen/loadingScreenShowPlayers")
      .PlayAutomatically(false);
}

SLoadingScreen& SLoadingScreen::RefreshPlayerL() {
  RefreshSide(MDomainCache::player, *playerL, *playerLAbs, *playerLInfo);
  return *this;
}

SLoadingScreen& SLoadingScreen::RefreshPlayerR() {
  RefreshSide(MDomainCache::currentAi, *playerR, *playerRAbs, *playerRInfo);
  return *this;
}

SLoadingScreen& SLoadingScreen::AnimateShowBackground() {
  for (const Ref<MImage>& half : {bgL, bgR}) half->SetPosition(half->GetPosition().x, 0);
  cover->DisableImage();
  root->Animations().Play("loadingScreenShow");
  return *this;
}

void SLoadingScreen::HideBehind() {
  // Elsewhere the sheet, kept to the design, could not cover the whole screen and so proves nothing, and the halves'
  // edges, which there fall between pixels, would let a trace of it through.
  const Vec2 screen = host::screen::Size();
  const Vec2 design = host::screen::kDesignSize;
  if (std::abs(screen.x * design.y - screen.y * design.x) < 1) cover->GetImage().SetEnabled(true);
}

void SLoadingScreen::AnimateHideBackground() {
  cover->DisableImage();
  root->Animations().Play("loadingScreenHide");
}

void SLoadingScreen::AnimateShowPlayers() { root->Animations().Play(kPlayersClip); }

void SLoadingScreen::AnimateHidePlayers() { root->Animations().Reverse(kPlayersClip); }
