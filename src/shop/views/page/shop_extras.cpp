/*
 * Builds a shop header with an animated sensei between two chests, and a stamp that darkens a card
 * and marks it as purchased. The header is drawn at rest, and WelcomeAnimation, called after
 * Render, starts a coroutine that moves its parts in turn.
 */
#include "shop/views/page/shop_extras.h"

#include "chests/model/chest.h"
#include "chests/views/chest_view.h"
#include "framework/effects/spine_animator.h"
#include "framework/effects/spine_skeleton.h"

void PShopHeader::RenderPipeline() {
  const Ref<MCanvas> canvas = MFactory::NULL_WORLD(root)->OverrideSorting(4);
  canvas->SetName("senseiCanvas");
  senseiSpine = MFactory::CreateMSpineSk(canvas, MSpineCache::Get("sensei/sensei"), "1", "default", false,
                                         "senseiSpine", 0, -87, 10);
  senseiSpine->SetMeshLayer(4);
  mSpineAnimator = New<MSpineAnimator>(senseiSpine);
  chestOne = New<PChest>(MFactory::NULL_EMPTY(root))->SetSharedData(New<Chest>("epic")).Render().SetLayer(3);
  // Flipped, and placed as far to the left as the other chest is to the right, so that the two
  // mirror each other.
  chestOne->SetName("EpicChest").SetPosition(-116, -48).SetScale(0.8f).FlipX();
  chestTwo = New<PChest>(MFactory::NULL_EMPTY(root))->SetSharedData(New<Chest>("legendary")).Render().SetLayer(4);
  chestTwo->SetName("LegendaryChest").SetPosition(116, -48).SetScale(0.8f);
}

PShopHeader& PShopHeader::WelcomeAnimation() {
  MCoroutine::Instance().Init(iWelcomeAnimation());
  return *this;
}

Routine PShopHeader::iWelcomeAnimation() {
  // Holds a reference to the header, so it stays alive across both waits.
  const Ref<PShopHeader> self(*this);
  co_await WaitSeconds(0.3f);
  chestOne->Open();
  chestTwo->Open();
  co_await WaitSeconds(0.2f);
  // Runs half a second after the start, 0.3 before the chests open and 0.2 after.
  mSpineAnimator->Play("1", true);
}

void PBoughtStamp::RenderPipeline() {
  overlay = MFactory::CreateMImage(root, nullptr, "overlayImg", 0, 0, 1);
  // Black at an opacity of 130 out of 255, about half, so the card beneath stays visible.
  overlay->SetSize(300, 444).SetColor(0, 0, 0, 130);
  stamp = MFactory::CreateMImage(root, MSpriteCache::Get("Shop_Purchased"), "stamp", 0, 0, 0.5f);
  stamp->SetColor(0, 255, 96, 255);
}

PBoughtStamp& PBoughtStamp::RemoveMaterial() {
  // Overlay and stamp are separate images, so both have to drop their material.
  overlay->RemoveMaterial();
  return After(stamp->RemoveMaterial());
}

PBoughtStamp& PBoughtStamp::SetStampPosition(float x, float y) { return After(stamp->SetPosition(x, y)); }

PBoughtStamp& PBoughtStamp::SetOverlaySize(float width, float height) { return After(overlay->SetSize(width, height)); }
