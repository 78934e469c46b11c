/*
 * Makes the overlays that lie over the menus and keeps them in public handles. Compose builds the
 * reconnect overlay and the screen message up front; the narrator, the lessons' mask and the
 * country chooser are made when asked for. An empty handle means that the piece is not there, so
 * the calls that hide or destroy test it first.
 */
#include "app/scenes/static_objects.h"

#include "app/reconnect/reconnect.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "domain/player_prefs.h"
#include "framework/view_kit.h"
#include "framework/widgets/narrator/sensei.h"
#include "framework/widgets/popups/screen_message.h"
#include "items/views/block_info.h"
#include "items/views/item_info.h"
#include "shop/elixirs/elixir_card.h"
#include "social/identity/country_chooser.h"
#include "tutorial/guide/mask.h"

namespace {

/// In front of the navigation and currency bars.
constexpr int kCountryChooserOrder = 1;
constexpr int kReconnectOrder = 2;
constexpr int kSenseiOrder = 10;
// Above kReconnectOrder, because PReconnect::InMaintenance covers the screen and then shows its
// notice as a screen message, which has to stand in front of that cover.
constexpr int kScreenMessageOrder = 16;

}  // namespace

SStaticObjects& SStaticObjects::SetupRoot() {
  root = MFactory::NULL_EMPTY(nullptr)->SetName(name);
  return *this;
}

void SStaticObjects::Compose() {
  const Ref<MCanvas> reconnectRoot = MFactory::NULL_OVERLAY(nullptr)->OverrideSorting(kReconnectOrder).AddRaycaster();
  // Rendered now but hidden, so that PReconnect::Cover only has to show it.
  Reconnect = New<PReconnect>(reconnectRoot)->Render().SetName("RECONNECT").Hide();

  const Ref<MCanvas> messageRoot = MFactory::NULL_OVERLAY(nullptr)->OverrideSorting(kScreenMessageOrder);
  ScreenMessage = New<PScreenMessage>(messageRoot)->Render().SetName("ScreenMessage");
}

void SStaticObjects::CreateSensei(std::string title, std::string content, int titleFontSize, int contentFontSize) {
  if (!SenseiBox) {
    const Ref<MCanvas> senseiRoot = MFactory::NULL_WORLD(root)->OverrideSorting(kSenseiOrder).SetScale(1.5f);
    SenseiBox = New<PSenseiNew>(senseiRoot)->Render().SetTextPosition(0, -6).SetName("Sensei");
  }
  // Set on every call, not just the first, so a box that is used again starts from the same scale,
  // place and order.
  SenseiBox->SetSenseiScale(18).SetSenseiPosition(128, -225).SetOrderInLayer(1);
  SenseiBox->Present(std::move(title), std::move(content), titleFontSize, contentFontSize);
  SenseiBox->PlayInfoAnimation("infoBoxAppear");
}

void SStaticObjects::CreateCountryChooseNew() {
  const Ref<MCanvas> chooserRoot = MFactory::NULL_OVERLAY(root)->OverrideSorting(kCountryChooserOrder);
  CountryChooseNew = New<PCountryChooseNew>(chooserRoot)->Render().SetName("CountryChoose");
  CountryChooseNew->SetupForSettings().AnimInSettings();
}

void SStaticObjects::HideInfoBoxes() {
  if (ItemInfo) ItemInfo->Hide();
  if (ElixirInfo) ElixirInfo->Hide();
  if (BlockInfo) BlockInfo->Hide();
}

void SStaticObjects::HideSensei() {
  if (SenseiBox) SenseiBox->Hide();
}

void SStaticObjects::DestroySensei() {
  if (SenseiBox) SenseiBox->DestroyNew();
  // Without this CreateSensei would take the destroyed box for a live one and not build another.
  SenseiBox = nullptr;
}

void SStaticObjects::CreateMask(int layer) {
  // Comes before the test for an existing mask, so past the white belt, or with no player loaded,
  // an old mask is not shown again either.
  if (!MDomainCache::player || !MDomainCache::player->isWhiteBelt()) return;
  if (Mask) {
    Mask->Show(layer);
    return;
  }
  const Ref<MCanvas> maskRoot = MFactory::NULL_WORLD(root)->AddRaycaster();
  maskRoot->AddCanvasGroup(0).FadeInCanvas().OverrideSorting(layer);
  Mask = New<PMask>(maskRoot)->Render().SetName("MASK");
}

void SStaticObjects::ShowMask() {
  // The mask is tested first: CreateMask makes one only when there is a player, which the last
  // test relies on.
  if (!Mask || MPlayerPrefs::Instance().GetTutorialStep().empty() || !MDomainCache::player->isWhiteBelt()) return;
  Mask->Show();
}

void SStaticObjects::HideMask() {
  if (Mask) Mask->Hide();
}

void SStaticObjects::DestroyMask() {
  if (Mask) Mask->DestroyNew();
  Mask = nullptr;
}
