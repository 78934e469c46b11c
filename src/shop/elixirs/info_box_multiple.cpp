/*
 * Builds an info box whose frame is filled piece by piece with pictures, texts and masks, and
 * which grows and shrinks with scale clips. Rendering makes the frame, the closing controls and
 * the clips; the adding methods then place content as children of the frame, so it moves and
 * scales along with it. For an elixir, the box draws what its type does, mostly as a before and an
 * after with an arrow. Closing only shrinks the box, while destroying it shrinks it first and
 * removes it after a delay.
 */
#include "shop/elixirs/info_box_multiple.h"

#include <fmt/core.h>

#include "framework/entities/mask.h"
#include "shop/model/elixir.h"

namespace {

// Has to stay below the 0.5 seconds that iDestroyLater waits, or the box would vanish before it
// has finished shrinking.
constexpr float kClipSeconds = 0.3f;
// The frame is created at scale 2 and settles at this size once its opening clip has played.
constexpr float kOpenFrameScale = 1.65f;
// The negative scale mirrors the button. Its clips run between 0 and this same value, so it stays
// mirrored while it grows and shrinks.
constexpr float kCloseButtonScale = -0.35f;

/// One clip that grows the entity from nothing, and one that shrinks it again.
Ref<MAnimation> BuildScaleClips(const Ref<MEntity>& entity, float scale, const std::string& up,
                                const std::string& down) {
  // For the frame, the first clip runs from 0 to 1.65 and the second from 1.65 to 0. The second
  // starts from full size, even if it is played while the box is still opening.
  return New<MAnimation>(entity)
      ->AddAnimationComponent()
      .BuildAnimationClip(MAnimationBuilder::Scale(entity, kClipSeconds, 0, scale), up)
      .BuildAnimationClip(MAnimationBuilder::Scale(entity, kClipSeconds, scale, 0), down);
}

}  // namespace

void PInfoBoxMultipleItems::RenderPipeline() {
  RootCanvas()->AddRaycaster();
  frame = MFactory::CreateMImage(root, MSpriteCache::Get("Text_Box_Small"), "frame", 0, -31, 2);
  narator = MFactory::CreateMImage(frame, MSpriteCache::Get("Sensei"), "narator", 0, 168, 1);
  infoTitle = MFactory::CreateMText(frame, "", "title", 0, 62, 40);

  const auto clear = New<EVENT_MULTIPLEINFO_CLEAR>(*this);
  xIcon = MFactory::CreateMButton(root, MSpriteCache::Get("Close"), "X", clear, 346, 93, kCloseButtonScale);
  // Carries the same command as the X, so a tap on either does the same. It has no picture, and
  // its scale of 10 multiplies the size that PrepareBlock sets.
  block = MFactory::CreateMButton(root, nullptr, "block", clear, 0, 0, 10);

  popUp = BuildScaleClips(frame, kOpenFrameScale, "scaleUp", "scaleDown");
  xScale = BuildScaleClips(xIcon, kCloseButtonScale, "scaleUpX", "scaleDownX");
}

PInfoBoxMultipleItems& PInfoBoxMultipleItems::ChangeFrameImage(const Ref<host::Sprite>& sprite, int r, int g, int b,
                                                               int a) {
  return After(frame->SetSprite(sprite).SetColor(r, g, b, a));
}

PInfoBoxMultipleItems& PInfoBoxMultipleItems::SetInfoTitleFont(FontID font, int fontSize) {
  return After(infoTitle->SetFont(font).SetFontSize(fontSize));
}

PInfoBoxMultipleItems& PInfoBoxMultipleItems::SetShowNarator(const std::string& img) {
  return After(narator->SetSprite(MSpriteCache::Get(img)));
}

PInfoBoxMultipleItems& PInfoBoxMultipleItems::AddMImage(const std::string& sprite, float scale, float posX, float posY,
                                                        float rotation) {
  // Position and scale are relative to the frame. At the open scale of 1.65, an x of -254 lies
  // about 419 units left of the frame's centre.
  const auto image = MFactory::CreateMImage(frame, MSpriteCache::Get(sprite), "image: " + sprite, posX, posY, scale);
  return After(image->SetRotation(rotation));
}

PInfoBoxMultipleItems& PInfoBoxMultipleItems::AddMText(const std::string& text, const std::string& name, float posX,
                                                       float posY, int fontSize, FontID font, Anchor anchor) {
  return After(MFactory::CreateMText(frame, text, name, posX, posY, fontSize)->SetFont(font).SetAlignment(anchor));
}

PInfoBoxMultipleItems& PInfoBoxMultipleItems::AddMask(const std::string& maskImg, const std::string& maskedImg,
                                                      float posX, float posY, float scale) {
  return After(MFactory::CreateMask(frame, MSpriteCache::Get(maskImg), MSpriteCache::Get(maskedImg), maskedImg, posX,
                                    posY, scale));
}

// Pieces are only added and nothing is cleared, so a second call on the same box would draw over
// the first. For the paired layouts, negative x holds the state before and positive x the state
// after.
PInfoBoxMultipleItems& PInfoBoxMultipleItems::SetElixirDescription(const Ref<Elixir>& elixir) {
  switch (elixir->getElixirType()) {
    case ElixirType::WIN_BONUS:
      AddLeaves("Before", -254).AddLeaves("After", 254).AddArrow();
      // A bonus of 2 is shown as "2x".
      return AddBonus(*elixir, fmt::format("{}x", elixir->getBonus()), -366, -108);
    case ElixirType::TIME_REDUCE:
      AddMImage("Shop_Chest_Epic", 0.7f, -254, 0).AddMImage("Shop_Chest_Epic", 0.7f, 254, 0).AddArrow();
      AddMImage("Icon_Clock", 2, 52, -90);
      // A bonus of 3 is shown as "-3h", for the hours taken off.
      return AddBonus(*elixir, fmt::format("-{}h", elixir->getBonus()), -389, -94);
    case ElixirType::LOSE_RETRY:
      return AddMImage("WinScreen_Lose", 0.64f, -300, 0).AddMImage("Text_Fight", 0.64f, 300, 0).AddArrow();
    case ElixirType::UPGRADE_CHEST:
      return AddMImage("Shop_Chest_Gold", 0.7f, -254, 0).AddMImage("Shop_Chest_Random", 0.8f, 254, 0).AddArrow();
    case ElixirType::UNLOCK_TOURNAMENT:
      AddMask("Story_blue_Belt", "Story_Locked", -300, 0, 1.4f).AddArrow();
      return AddMask("Story_blue_Belt", "Map_newyork", 300, 0, 1.4f);
    case ElixirType::REROLL_ITEM:
      // A reroll gets no picture from this method, and the box is returned as it was.
      break;
  }
  return *this;
}

PInfoBoxMultipleItems& PInfoBoxMultipleItems::AddLeaves(const std::string& name, float posX) {
  return AddMImage("Reward_Leaf", 0.8f, posX, 0)
      .AddMText("80", name, posX, 300, 60, FontID::GREEN, Anchor::LowerCenter);
}

PInfoBoxMultipleItems& PInfoBoxMultipleItems::AddBonus(const Elixir& elixir, const std::string& text, float posX,
                                                       float posY) {
  // The level only names the text's entity; what the player reads is the text passed in.
  return AddMText(text, std::to_string(elixir.getLvl()), posX, posY, 80, FontID::WHITE, Anchor::MiddleRight);
}

PInfoBoxMultipleItems& PInfoBoxMultipleItems::PrepareBlock() {
  // Makes the block invisible. With its scale of 10, the size of 110 by 200 covers 1100 by 2000
  // units of the root.
  return After(block->MImage()->SetAlpha(0).SetSize(110, 200));
}

// Removes both controls that carry the closing command, and the narrator with them. PrepareBlock
// and SetShowNarator use these objects, so they have to be called before this.
PInfoBoxMultipleItems& PInfoBoxMultipleItems::SetUncloseable() {
  xIcon->Destroy();
  block->Destroy();
  narator->Destroy();
  return *this;
}

PInfoBoxMultipleItems& PInfoBoxMultipleItems::PlayScaleAnimation() {
  // The frame and the X have separate clips, which are started together and last equally long, so
  // they open as one.
  popUp->Play("scaleUp");
  return After(xScale->Play("scaleUpX"));
}

// The content stays in place at scale 0, so PlayScaleAnimation can bring the same box back.
PInfoBoxMultipleItems& PInfoBoxMultipleItems::Clear() {
  popUp->Play("scaleDown");
  return After(xScale->Play("scaleDownX"));
}

void PInfoBoxMultipleItems::DestroyWithAnimation() {
  Clear();
  // The wait runs as a routine, so this returns at once while the box still exists and is
  // shrinking.
  MCoroutine::Instance().Init(iDestroyLater());
}

Routine PInfoBoxMultipleItems::iDestroyLater() {
  // The clips take 0.3 seconds, which leaves 0.2 to spare before the root and all its children go.
  co_await WaitSeconds(0.5f);
  root->Destroy();
}
