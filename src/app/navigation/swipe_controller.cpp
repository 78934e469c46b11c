/*
 * Turns drags into camera movement and page changes. `Update` records the press, lets the camera
 * follow while the pointer is down, and on release picks a page and starts a glide. On arrival the
 * glide runs the page's commands, which move the tab focus. The static `current` and
 * `expectedPosition` tie the glides together: a glide goes on only while its target is still the
 * expected one. `Initialize` must run before the page methods are used.
 */
#include "app/navigation/swipe_controller.h"

#include <algorithm>
#include <cmath>

#include "app/navigation/nav_bar.h"
#include "app/navigation/navigation_commands.h"
#include "app/scenes/main_overlay.h"
#include "framework/entities/swipe_node.h"
#include "host/input/input.h"
#include "host/render/screen.h"
#include "host/scene/node.h"
#include "host/services/device.h"
#include "host/ui/event_system.h"
#include "shop/views/page/shop_reload.h"

namespace {

// Drags, on a screen that spans -100 to 100.
constexpr float kFollowThreshold = 38;
// Above the paging distance of 50: a drag of 60 from the shop towards the main page does not move
// the camera, yet pages on release.
constexpr float kShopFollowThreshold = 68;
// A drag across the whole screen measures 200, so a threshold of 1000 is not met.
constexpr float kOutOfReach = 1000;
constexpr float kFarOutOfReach = 1000000;
constexpr float kPagingDistance = 50;

// The camera, in world units.
constexpr float kDragReach = 850;
constexpr float kDragMargin = 5;
constexpr float kArrivalDistance = 1;
constexpr float kDragSpeed = 5;
constexpr float kGlideSpeed = 8;

constexpr float kSwitchDelay = 0.1f;

using Commands = std::vector<Ref<AMScriptableEvent>>;

// Maps the viewport's 0 to 1 onto -100 to 100: the middle, 0.5, gives 0 and 0.75 gives 50.
Vec2 Pointer() { return (MCamera::Main()->GetViewportPoint() - 0.5f) * 2.f * 100.f; }

float CameraX() { return MCamera::Main()->GetPosition().x; }

PNavBar& NavBar() { return *SMainOverlay::Instance().NavBar; }

Ref<AMScriptableEvent> FocusTab(float page) { return New<EVENT_NAVBAR_CHANGE>(page, /*swipe=*/false); }

bool PassesThreshold(const MSwipeNode& page, float drag) {
  // The left threshold is met by a finger moving right, which gives a negative drag and reveals
  // the page on the left.
  return drag <= -page.GetTresholdLeft() || drag >= page.GetTresholdRight();
}

}  // namespace

void SwipeController::Initialize() {
  // The order must stay left to right: `GlideBy` steps through the indices, and `Drag` takes the
  // first and last entries as the world's edges.
  scenes = {
      New<MSwipeNode>(kCustomizationPageX, kOutOfReach, kFollowThreshold, Commands{FocusTab(kCustomizationPageX)}),
      New<MSwipeNode>(kMainPageX, kFollowThreshold, kFollowThreshold, Commands{FocusTab(kMainPageX)}),
      New<MSwipeNode>(kShopPageX, kShopFollowThreshold, kOutOfReach,
                      Commands{New<EVENT_SHOP_WELCOME>(), FocusTab(kShopPageX)}),
  };
  current = PageAt(kMainPageX);
  isInitialized = true;
  host::EventSystem::Current().SetGestureTest(
      [self = host::Handle<SwipeController>(this)] { return self && self->IsSwiping(); });
}

void SwipeController::Update() {
  if (!isInitialized) return;
  const bool inputOn = MButton::EventsEnabled();
  // The press is recorded even while `inPMS` holds, ahead of the return below, so the start point
  // is up to date if paging comes back during the press.
  if (host::input::PointerWentDown() && inputOn) {
    currentCamerPos = MCamera::Main()->GetPosition();
    currentPos = Pointer();
  }
  if (inPMS) return;
  if (host::input::PointerIsDown() && inputOn) Drag();
  // Release does not ask for `inputOn`, so a drag under way when button events go off still ends
  // in a glide to a page.
  if (host::input::PointerWentUp()) Release();
}

void SwipeController::Drag() {
  const float x = CameraX();
  if (x < scenes.front()->GetPosition() - kDragMargin || x > scenes.back()->GetPosition() + kDragMargin) return;
  movingDelta = currentPos - Pointer();
  if (!PassesThreshold(*current, movingDelta.x)) return;
  // The target is counted from where the camera stood at the press, so it does not run ahead with
  // the camera. From the main page a drag to the left aims at 850, short of the shop at 1168.
  const float target = currentCamerPos.x + (movingDelta.x > 0 ? kDragReach : -kDragReach);
  MCamera::Main()->LerpCamPosition(target, host::time::Delta() * kDragSpeed);
}

void SwipeController::Release() {
  swipeDelta = currentPos - Pointer();
  if (swipeDelta.x < 0) {
    GoRight(kPagingDistance);
  } else if (swipeDelta.x > 0) {
    // A drag of 60 to the left from the main page goes to the shop; one of 40 passes the follow
    // threshold of 38 but not 50, so the camera slides back.
    GoLeft(kPagingDistance);
  } else if (interupted) {
    // A tap that stopped a glide has no drag, so both calls ask for zero pages and send the camera
    // to its current page. Without this case it would stay between two pages.
    GoLeft(kPagingDistance);
    GoRight(kPagingDistance);
    interupted = false;
  }
}

bool SwipeController::IsSwiping() const {
  if (!isInitialized || inPMS) return false;
  const float drag = currentPos.x - Pointer().x;
  return std::abs(drag) > kPagingDistance || PassesThreshold(*current, drag);
}

void SwipeController::GlideBy(int pages) {
  const auto index = std::ranges::find(scenes, current) - scenes.begin() + pages;
  // At the first page a step of -1 gives index -1 and falls through to the return glide. A camera
  // already exactly on its page starts none, so the page's commands do not run again.
  if (pages != 0 && index >= 0 && index < std::ssize(scenes)) {
    current = scenes[index];
    GlideTo(current->GetPosition());
  } else if (CameraX() != current->GetPosition()) {
    GlideTo(current->GetPosition());
  }
}

void SwipeController::GlideTo(float position) {
  // Must be set before the routine starts, which compares its own target with it. A glide still
  // running to another page sees the difference and gives up.
  expectedPosition = position;
  StartRoutine(iGlide(position));
}

Routine SwipeController::iGlide(float position) {
  // Steps that shrink with the distance would creep towards the page for long, so the last unit is
  // covered by setting the position outright below.
  while (std::abs(CameraX() - position) > kArrivalDistance) {
    if (host::input::PointerWentDown() || position != expectedPosition || inPMS) {
      interupted = true;
      co_return;
    }
    MCamera::Main()->LerpCamPosition(position, host::time::Delta() * kGlideSpeed);
    NavBar().LerpBarPos(position);
    co_await NextFrame();
  }
  currentPos.x = 0;
  movingDelta.x = 0;
  MCamera::Main()->SetPosition(position);
  NavBar().SetBarPos(position);
  // Reached only by a glide that was not cut short, so an interrupted one neither welcomes the
  // player to the shop nor moves the focus.
  current->ExecuteEvents();
}

void SwipeController::EnableSwipe() {
  inPMS = false;
  StartRoutine(iEnableSwipe());
}

Routine SwipeController::iEnableSwipe() {
  co_await WaitSeconds(kSwitchDelay);
  isInitialized = true;
  CameraAutoCorrectEnable();
  // Runs even if the camera is already there; the loop is then skipped and the page's commands run
  // at once.
  GlideTo(current->GetPosition());
}

void SwipeController::DisableSwipe(bool toZero) {
  // Stops a running glide at its next step, while the camera is put in place only after the delay.
  inPMS = true;
  isInitialized = false;
  StartRoutine(iDisableSwipe(toZero));
}

Routine SwipeController::iDisableSwipe(bool toZero) {
  co_await WaitSeconds(kSwitchDelay);
  CameraAutoCorrectDisable(toZero);
}

void SwipeController::ForceSwipe(float position) {
  if (isInitialized) StartRoutine(iForceSwipe(position));
}

Routine SwipeController::iForceSwipe(float position) {
  co_await WaitSeconds(kSwitchDelay);
  // A page asked for just before a screen switched paging off would take the camera away from that screen.
  if (inPMS) co_return;
  // The page must become current before the glide, which runs the commands of `current` on
  // arrival.
  ForceScene(position);
  GlideTo(position);
}

void SwipeController::KeepToPage(float position) {
  SwipeController* const swiper = MCamera::Main()->GetNode().Get<SwipeController>();
  const Ref<MSwipeNode> page = swiper ? swiper->PageAt(position) : nullptr;
  if (!page) return;
  current = page;
  // Makes a glide still heading for another page give up instead of pulling the camera away.
  expectedPosition = position;
  MCamera::Main()->SetPosition(position);
}

void SwipeController::CameraAutoCorrectEnable() {
  if (swipeDelta.x != 0) CameraAutoCorrectDisable(/*toZero=*/false);
}

void SwipeController::CameraAutoCorrectDisable(bool toZero) {
  swipeDelta.x = 0;
  // Moving to zero leaves `current` alone, so paging can later resume on the player's page.
  MCamera::Main()->SetPosition(toZero ? kMainPageX : current->GetPosition());
}

void SwipeController::ForceScene(float position) {
  if (const Ref<MSwipeNode> page = PageAt(position)) current = page;
}

Ref<MSwipeNode> SwipeController::PageAt(float position) const {
  const auto page = std::ranges::find(scenes, position, [](const Ref<MSwipeNode>& it) { return it->GetPosition(); });
  return page == scenes.end() ? nullptr : *page;
}

// Here and below the left threshold comes first, then the right. Each call sets both, so the last
// one wins: `DisableSwipeLeftMain` after `DisableShop` lets the camera follow towards the shop
// again.
void SwipeController::DisableShop() { PageAt(kMainPageX)->SetTreshold(kFollowThreshold, kOutOfReach); }

void SwipeController::DisableSwipeLeftMain() { PageAt(kMainPageX)->SetTreshold(kFarOutOfReach, kFollowThreshold); }

void SwipeController::DisableSwipeRightMain() { PageAt(kMainPageX)->SetTreshold(kFollowThreshold, kFarOutOfReach); }

void SwipeController::EnableSwipesMain() { PageAt(kMainPageX)->SetTreshold(kFollowThreshold, kFollowThreshold); }

void SwipeController::DisableSwipeCust() { PageAt(kCustomizationPageX)->SetTreshold(kOutOfReach, kOutOfReach); }

void SwipeController::EnableSwipeCust() { PageAt(kCustomizationPageX)->SetTreshold(kOutOfReach, kFollowThreshold); }

float SwipeController::GetDPI() {
  const float dotsPerInch = host::Device::Current().dotsPerInch;
  return dotsPerInch == 0 ? 1 : dotsPerInch;
}

float SwipeController::GetSpeed() const { return host::input::PointerPosition().x - lastPointerX; }

// Stored after the frame's updates, so `GetSpeed` called from an `Update` still compares with the
// frame before.
void SwipeController::LateUpdate() { lastPointerX = host::input::PointerPosition().x; }

bool SwipeController::CheckYPos(float percent) {
  // On a screen 1000 pixels high, 30 percent asks for a pointer y above 300; exactly 300 does not
  // count.
  return host::input::PointerPosition().y > host::screen::Size().y * percent / 100;
}
