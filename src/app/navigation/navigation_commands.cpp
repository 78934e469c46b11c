/*
 * Carries out page changes: one command moves the camera, the other moves the tab focus and can
 * run the first. Their static positions are shared by all commands of a kind.
 */
#include "app/navigation/navigation_commands.h"

#include "app/navigation/nav_bar.h"
#include "app/scenes/main_overlay.h"
#include "framework/entities/camera.h"

void EVENT_SWIPE::ScriptedEvent() {
  if (MCamera::Main()->GetPosition().x != position) MCamera::Main()->SwipeTo(position);
  currentPos = position;
  if (eventAfterSwipe) eventAfterSwipe->Execute();
}

void EVENT_NAVBAR_CHANGE::ScriptedEvent() {
  // The slide comes before the early return, so a tap on the focused tab still brings back a
  // camera that has strayed. When the glide arrives, its own focus command finds the position
  // unchanged and stops there.
  if (swipe) event_swipe->Execute();
  if (currentPosition == position) return;

  PNavBar& navBar = *SMainOverlay::Instance().NavBar;
  if (currentPosition == kMainPageX) navBar.MainMenuOffFocus();
  if (currentPosition == kCustomizationPageX) navBar.CustOffFocus();
  if (currentPosition == kShopPageX) navBar.ShopOffFocus();

  if (position == kMainPageX) navBar.MainMenuOnFocus();
  if (position == kCustomizationPageX) navBar.CustOnFocus();
  if (position == kShopPageX) navBar.ShopOnFocus();
  currentPosition = position;
}
