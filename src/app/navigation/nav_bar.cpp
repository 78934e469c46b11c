/*
 * Draws the bottom bar with its three tabs and moves a highlight between them. Page positions come
 * in as camera x values and are turned into tab positions here. A tap on a tab runs a navigation
 * command, which calls back into the focus methods, while the swipe controller drives the
 * highlight during a glide. The badges count unseen cards for the customization and serve as a
 * reminder for the shop.
 */
#include "app/navigation/nav_bar.h"

#include "app/navigation/menu_pages.h"
#include "app/navigation/navbar_item.h"
#include "app/navigation/navigation_commands.h"
#include "app/settings/app_settings.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "items/model/characters.h"
#include "items/model/my_abilities.h"
#include "items/model/skins.h"

namespace {

constexpr float kTabSpacing = 366;
constexpr float kHighlightY = -916;
constexpr float kHighlightSpeed = 5;

float TabX(float page) {
  // Pages lie at uneven distances, but tabs are evenly spaced: -1120 gives -366, 1168 gives 366,
  // and 0 or another value gives 0. The exact comparison works because callers pass the page
  // constants themselves, not a camera position on its way.
  if (page == kCustomizationPageX) return -kTabSpacing;
  return page == kShopPageX ? kTabSpacing : 0;
}

int CountNotSeen() {
  return MDomainCache::myAbilities->numberOfNotSeen() + MDomainCache::mySkins->numberOfNotSeen() +
         MDomainCache::myCharacters->numberOfNotSeen();
}

Ref<PNavbarItem> MakeTab(const Ref<MCanvas>& root, const char* name, const char* label, float page, int count) {
  // The count must be set before `Render`, which draws the badge from it.
  const Ref<PNavbarItem> tab = New<PNavbarItem>(root)->SetNotificationCount(count).Render().SetName(name);
  tab->SetItemName(label).SetPosition(TabX(page), -915);
  return tab->SetScriptedEvent(New<EVENT_NAVBAR_CHANGE>(page, /*swipe=*/true));
}

}  // namespace

void PNavBar::RenderPipeline() {
  background = MFactory::CreateMImage(root, MSpriteCache::Get("bg_mainMenu_Navbar"), "background", 0, -912, 1);
  bar = MFactory::CreateMImage(root, nullptr, "bar", 0, kHighlightY, 1)->SetSize(360, 82).SetColor(108, 121, 182, 25);

  // Each tab has a canvas and raycaster of its own, which `DisableBar` and `EnableBar` switch to
  // stop or allow taps.
  mainMenuRoot = MFactory::NULL_WORLD(root)->AddRaycaster();
  customizationRoot = MFactory::NULL_WORLD(root)->AddRaycaster();
  shopRoot = MFactory::NULL_WORLD(root)->AddRaycaster();

  // The main menu starts with the focus, in agreement with the starting value of
  // `EVENT_NAVBAR_CHANGE::currentPosition`. If the two differed, the first change would take the
  // focus from the wrong tab.
  mainMenu = MakeTab(mainMenuRoot, "ChooseMainMenu", "World", kMainPageX, 0)->OnFocus();
  customization = MakeTab(customizationRoot, "ChooseCust", "Dojo", kCustomizationPageX, CountNotSeen())->OnOutOfFocus();
  shop = MakeTab(shopRoot, "ChooseShop", "Shop", kShopPageX, 1)->OnOutOfFocus();
  if (!AppSettings::notification->enabled) shop->HideNotification();
}

PNavBar& PNavBar::DisableBar() {
  for (const Ref<MCanvas>& tabRoot : {mainMenuRoot, customizationRoot, shopRoot}) tabRoot->DisableRaycaster();
  return *this;
}

PNavBar& PNavBar::EnableBar() {
  for (const Ref<MCanvas>& tabRoot : {mainMenuRoot, customizationRoot, shopRoot}) tabRoot->EnableRaycaster();
  return *this;
}

void PNavBar::MainMenuOnFocus() { mainMenu->OnFocus(); }

void PNavBar::CustOnFocus() { customization->OnFocus(); }

void PNavBar::ShopOnFocus() { shop->OnFocus(); }

void PNavBar::MainMenuOffFocus() { mainMenu->OnOutOfFocus(); }

void PNavBar::CustOffFocus() { customization->OnOutOfFocus(); }

void PNavBar::ShopOffFocus() { shop->OnOutOfFocus(); }

// The step grows with the frame time: a frame of 0.02 s gives 0.02 * 5 = 0.1.
void PNavBar::LerpBarPos(float position) { bar->LerpPosition(TabX(position), host::time::Delta() * kHighlightSpeed); }

void PNavBar::SetBarPos(float position) { bar->SetPosition(TabX(position), kHighlightY); }

PNavBar& PNavBar::UpdateNotification() {
  // Counts afresh from the domain cache; storing the count draws nothing, so the redraw must
  // follow.
  customization->SetNotificationCount(CountNotSeen()).UpdateNotification();
  return *this;
}

PNavBar& PNavBar::IncrementCustNotification() {
  // Adds one to the stored count without asking the cache, so a later `UpdateNotification`
  // replaces it with the real number.
  customization->IncrementNotificationCount().AnimateNotification().UpdateNotification();
  return *this;
}

PNavBar& PNavBar::ShopNotifyAgressiveStart() {
  // A white belt's badge is actively hidden and stopped. With the setting off, by contrast, the
  // badge is left as it is.
  if (MDomainCache::player->isWhiteBelt()) return ShopNotifyAgressiveStop();
  if (AppSettings::notification->enabled) shop->ShowNotification().AnimateNotificationAgressiveStart();
  return *this;
}

PNavBar& PNavBar::ShopNotifyAgressiveStop() {
  return After(shop->HideNotification().AnimateNotificationAgressiveStop());
}
