#include "tutorial/guide/mask.h"

#include <array>
#include <optional>

#include "app/navigation/nav_bar.h"
#include "app/scenes/main_overlay.h"
#include "framework/entities/camera.h"
#include "framework/events/coroutine.h"
#include "framework/view_kit.h"
#include "host/scene/node.h"
#include "host/ui/hit_test.h"
#include "host/ui/rect_transform.h"

namespace {

constexpr std::array kClips{"tutorial/chestHand",
                            "tutorial/tutorialHandSwipe",
                            "tutorial/tutorialHandSwipeRight",
                            "tutorial/handBox",
                            "tutorial/handEnchantRotate",
                            "tutorial/handEnchantRotateFirst",
                            "tutorial/handEnchantRotateThird",
                            "tutorial/handEnchantRotateFourth",
                            "tutorial/handOverlay",
                            "tutorial/handOverlayHome"};

/// Where the hand rests on the upgrade point of each equipped card.
std::optional<Vec2> UpgradePoint(int strike) {
  constexpr std::array<Vec2, 4> kPoints{{{-24, -42}, {-12, -40}, {0, -40}, {13.5f, -40}}};
  if (strike < 0 || strike >= int(kPoints.size())) return std::nullopt;
  return kPoints[strike];
}

constexpr std::array kUpgradeClips{"handEnchantRotateFirst", "handEnchantRotate", "handEnchantRotateThird",
                                   "handEnchantRotateFourth"};
constexpr float kOverlayRotation = 220;

}  // namespace

void PMask::RenderPipeline() {
  mask = MFactory::CreateMButton(root, nullptr, "mask", nullptr, 0, 0, 1);
  mask->MImage()->SetColor(255, 255, 255, 255);
  handCanvas = MFactory::NULL_WORLD(mask);
  handCanvas->OverrideSorting(kHandOrder).SetScale(kHandCanvasScale).SetName("hand");
  // The clips give the hand its size, so until one plays it is not there.
  hand = MFactory::CreateMImage(handCanvas, MSpriteCache::Get("HandTutorial"), "tutHand", -6, -95, 0);
  // It is placed by its fingertip.
  hand->GetRectTransform().SetPivot({0.94f, 0.86f});
  hand->EnableAnimations();
  for (const char* clip : kClips) hand->Animations().AddPreMadeAnimation(clip);
}

PMask& PMask::SetAlpha(int alpha) { return After(mask->MImage()->SetColor(255, 255, 255, alpha)); }

PMask& PMask::BlankMaskSize(float width, float height) {
  mask->SetSize(width, height);
  return SetAlpha(1);
}

PMask& PMask::SetImage(const std::string& /*maskPath*/) { return SetAlpha(255); }

PMask& PMask::SetScriptedEvent(Ref<AMScriptableEvent> scriptedEvent) {
  return After(mask->AddScriptedEvent(std::move(scriptedEvent)));
}

PMask& PMask::SetScale(float scaleX, float scaleY) { return After(mask->SetScale(scaleX, scaleY)); }

PMask& PMask::Show(int layer) {
  // A mask that was made at another order takes the one asked for, as the block lesson's sheet depends on it.
  RootCanvas()->OverrideSorting(layer);
  return AMPrefab::Show();
}

bool PMask::InCustomization() const { return mask->GetPosition().x == kCustomizationX; }

PMask& PMask::PlayHand(const std::string& clip, bool loop) {
  return After(hand->Animations().Play(clip, loop ? WrapMode::Loop : WrapMode::Once));
}

PMask& PMask::LoopHand(float posX, float posY, float rotation, bool /*isOverlay*/) {
  if (!mask) return *this;
  handCanvas->SetPosition(0, 0);
  hand->SetAlpha(255);
  PlayHand("chestHand", true);
  hand->SetPosition(posX, posY).SetRotation(rotation);
  return *this;
}

PMask& PMask::LoopHandOverlay() {
  if (!mask) return *this;
  FollowNavigationBar();
  hand->SetAlpha(255).SetRotation(kOverlayRotation);
  return PlayHand("handOverlay", true);
}

PMask& PMask::LoopHandOverlayHome() {
  if (!mask) return *this;
  FollowNavigationBar();
  hand->SetAlpha(255).SetRotation(kOverlayRotation);
  return PlayHand("handOverlayHome", true);
}

Vec2 PMask::OffsetOf(const host::Node& target) const {
  // Through the screen, as the target may lie on an overlay and the mask in the world.
  const host::Node& origin = root->GetNode();
  const Vec2 zero = host::LocalToScreen(origin, {0, 0});
  const Vec2 unit = host::LocalToScreen(origin, {1, 1}) - zero;
  return (host::LocalToScreen(target, {0, 0}) - zero) / unit;
}

PMask& PMask::LoopHandAt(const MEntity& target, float rotation) {
  if (!mask) return *this;
  const Vec2 offset = OffsetOf(target.GetNode()) / kHandCanvasScale;
  return LoopHand(offset.x, offset.y, rotation, false);
}

void PMask::FollowNavigationBar() {
  // The overlay clips point where the bar stands on the reference screen; a taller one moves the bar to its edge.
  float shift = 0;
  if (SMainOverlay::IsBuilt() && SMainOverlay::Instance().NavBar) {
    const MEntity& bar = *SMainOverlay::Instance().NavBar->Root();
    shift = OffsetOf(bar.GetNode()).y - bar.GetPosition().y;
  }
  handCanvas->SetPosition(0, shift);
}

PMask& PMask::SpawnSwipeHand(float posX, float posY, float rotation, bool left) {
  handCanvas->SetPosition(550 - MCamera::Main()->GetCameraPosition().x, -50);
  hand->SetAlpha(255);
  PlayHand(left ? "tutorialHandSwipe" : "tutorialHandSwipeRight", true);
  hand->SetPosition(posX, posY).SetRotation(rotation);
  return *this;
}

PMask& PMask::SpawnChestHandAtChest(const std::string& slotId) {
  // The bar's hands may have moved the canvas down to a taller screen's bar; the slots are placed from its origin.
  handCanvas->SetPosition(0, 0);
  PlayHand("chestHand", true);
  hand->SetPosition(float(std::stoi(slotId)) * 36 - 23, -42).SetRotation(215);
  return *this;
}

PMask& PMask::MoveHandToBox() {
  MCoroutine::Instance().Init(iMoveHandToBox());
  return *this;
}

Routine PMask::iMoveHandToBox() {
  PlayHand("handBox", false);
  co_await WaitSeconds(1);
  LoopHand(-1, -21, 28, false);
}

PMask& PMask::MoveHandToBoxInstant() { return LoopHand(-1, -21, 28, false); }

PMask& PMask::MoveHandToUpgrade(int strike) {
  MCoroutine::Instance().Init(iMoveHandToUpgrade(strike));
  return *this;
}

Routine PMask::iMoveHandToUpgrade(int strike) {
  if (strike >= 0 && strike < int(kUpgradeClips.size())) PlayHand(kUpgradeClips[strike], false);
  co_await WaitSeconds(0.65f);
  MoveHandToUpgradeInstant(strike);
}

PMask& PMask::MoveHandToUpgradeInstant(int strike) {
  if (const std::optional<Vec2> point = UpgradePoint(strike)) LoopHand(point->x, point->y, -142, false);
  return *this;
}

PMask& PMask::HideHand() { return After(hand->SetAlpha(0)); }

float PMask::ReturnStrikeHandPosX(int strike) {
  constexpr std::array<float, 4> kSlotX{-26, -13, 0, 13};
  return strike >= 0 && strike < int(kSlotX.size()) ? kSlotX[strike] : 0;
}
