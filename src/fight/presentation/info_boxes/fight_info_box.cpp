/*
 * Builds a speech bubble, its speaker, a small button and a large block, and moves them in and out
 * with short clips. Rendering has to come first, since the setters and clips work on the parts it
 * creates. Both buttons share one event: as built, a tap merely removes the listeners, while after
 * `EnableExit` it reaches the virtual `Destroy`. The distance box renders these common parts,
 * hangs its picture on the frame, and has a `Destroy` that closes the bubble but keeps the nodes.
 */
#include "fight/presentation/info_boxes/fight_info_box.h"

#include "domain/constants/translation_defaults.h"
#include "fight/engine/bout/fight_camera.h"
#include "framework/effects/spine_animator.h"
#include "framework/effects/spine_skeleton.h"
#include "framework/view_kit.h"

namespace {

constexpr const char* kOpenClip = "scaleUpInfoBox";
constexpr const char* kOpenSmallClip = "scaleUpInfoBoxAbQue";
constexpr const char* kWalkInClip = "moveIn";
constexpr const char* kWalkInLeftClip = "moveInLeft";
constexpr float kClipSeconds = 0.3f;
constexpr float kBubbleY = -31;
/// Where the sensei waits, beside the screen.
constexpr Vec2 kWings{530, -500};
constexpr float kSenseiScale = 23;
/// He is placed by the cloud that he sits on, while his skeleton hangs from his topknot.
constexpr float kSenseiHeight = 16 * kSenseiScale;

}  // namespace

Ref<MCanvas> PInfoBox::CreateRoot(const Ref<MEntity>& parent, std::string name) {
  // In the world, the fight's camera would be too close for the bubble to fit on the screen.
  const Ref<MCanvas> canvas = parent ? MFactory::NULL_WORLD(parent) : MFactory::NULL_OVERLAY(nullptr);
  return canvas->OverrideSorting(8).SetName(std::move(name));
}

void PInfoBox::RenderPipeline() {
  RootCanvas()->AddRaycaster();
  frame = MFactory::CreateMImage(root, MSpriteCache::Get("Text_Box_Bubble"), "frame", 0, kBubbleY, 0);
  // The cloud belongs at y -500, so the skeleton goes to -500 + 16 * 23 = -132.
  senseiSpine = MFactory::CreateMSpineSk(root, MSpineCache::Get("sensei/sensei"), "1", "default", true, "sensiSpine",
                                         kWings.x, kWings.y + kSenseiHeight, kSenseiScale);
  senseiSpine->SetMeshLayer(2);
  mSpineAnimator = New<MSpineAnimator>(senseiSpine);
  infoTitle = MFactory::CreateMText(frame, "", "title", 0, 128, 68)->SetColor(255, 255, 0, 255);
  infoText = MFactory::CreateMText(frame, "", "text", 0, 20, 65);
  // The longest lesson must fit in three lines.
  infoText->SetSize(1060, 800).SetScale(0.88f);

  const auto clear = New<EVENT_INFOBOX_CLEAR>(*this, false);
  xIcon = MFactory::CreateMButton(root, MSpriteCache::Get("Next"), "X", clear, 430, -926, 0.5f);
  block = MFactory::CreateMButton(root, nullptr, "block", clear, 0, 0, 10);

  // The frame was created at scale 0, so the bubble stays hidden until one of these clips grows
  // it.
  frame->EnableAnimations().Animations().AddAnimationScale(kClipSeconds, 0, 1, kOpenClip);
  frame->Animations().AddAnimationScale(kClipSeconds, 0, 0.65f, kOpenSmallClip).PlayAutomatically(false);
}

PInfoBox& PInfoBox::SetInfoTitle(std::string text) { return After(infoTitle->SetText(std::move(text))); }

PInfoBox& PInfoBox::SetTitleFontSize(int fontSize) { return After(infoTitle->SetFontSize(fontSize)); }

PInfoBox& PInfoBox::SetTitleFont(FontID font) { return After(infoTitle->SetFont(font)); }

PInfoBox& PInfoBox::SetTitlePosition(float posX, float posY) { return After(infoTitle->SetPosition(posX, posY)); }

PInfoBox& PInfoBox::SetInfoText(std::string text) { return After(infoText->SetText(std::move(text))); }

PInfoBox& PInfoBox::SetTextFont(int fontSize) { return After(infoText->SetFontSize(fontSize)); }

PInfoBox& PInfoBox::SetTextLineSpacing(float lineSpacing) { return After(infoText->SetLineSpacing(lineSpacing)); }

PInfoBox& PInfoBox::SetTextPosition(float posX, float posY) { return After(infoText->SetPosition(posX, posY)); }

PInfoBox& PInfoBox::SetFrameImage(const Ref<host::Sprite>& sprite) { return After(frame->SetSprite(sprite)); }

PInfoBox& PInfoBox::SetFramePosition(float posX, float posY) { return After(frame->SetPosition(posX, posY)); }

// Takes the place of the cloud, not of the skeleton: a `posY` of -500 puts the skeleton at -132.
PInfoBox& PInfoBox::SetNaratorPosition(float posX, float posY, float posZ) {
  return After(senseiSpine->SetPosition(posX, posY + kSenseiHeight, posZ));
}

PInfoBox& PInfoBox::SetBrenwick() { return SetFramePosition(85, 230); }

PInfoBox& PInfoBox::SetNormal() { return SetFramePosition(0, kBubbleY); }

// The block has scale 10, so this size covers 1100 by 2000. Zero alpha hides its image without
// disabling the button.
PInfoBox& PInfoBox::PrepareBlock() { return After(block->SetSize(110, 200).MImage()->SetAlpha(0)); }

// The button hangs under the root, not under the frame, so the clip doesn't scale it and it has to
// be shown separately.
PInfoBox& PInfoBox::OpenBubble(const char* clip) {
  frame->Animations().Play(clip);
  return After(xIcon->Show());
}

PInfoBox& PInfoBox::CloseBubble() {
  frame->Animations().Reverse(kOpenClip);
  return After(xIcon->Hide());
}

PInfoBox& PInfoBox::PlayScaleAnimation() { return OpenBubble(kOpenClip); }

PInfoBox& PInfoBox::PlayScaleAnimationAbQue() { return OpenBubble(kOpenSmallClip); }

// Setting the scale again brings back a sensei whom `RemoveTextAndNarator` shrank to nothing. The
// clips change only x, from 530 to 130 or from 570 to 221, so his height and depth must already be
// right.
PInfoBox& PInfoBox::WalkIn(const char* clip) {
  MAnimations& clips = senseiSpine->SetScale(kSenseiScale).EnableAnimations().Animations();
  clips.AddAnimationMoveX(kClipSeconds, kWings.x, 130, kWalkInClip);
  clips.AddAnimationMoveX(kClipSeconds, 570, 221, kWalkInLeftClip);
  return After(clips.Play(clip));
}

PInfoBox& PInfoBox::MoveInNarator() { return WalkIn(kWalkInClip); }

PInfoBox& PInfoBox::MoveInNaratorLeft() { return WalkIn(kWalkInLeftClip); }

PInfoBox& PInfoBox::BindSenseiToCamera(FightCamera& camera) {
  SetNaratorPosition(kWings.x, kWings.y, 3250);
  camera.BindPrefab(senseiSpine);
  return *this;
}

// Both have to go, because either button alone can carry the event that ends the box.
PInfoBox& PInfoBox::DisableExit() {
  xIcon->Disable();
  return After(block->Disable());
}

PInfoBox& PInfoBox::EnableExit() {
  // A second call still leaves one destroying event on each button, since the old listeners are
  // cleared before this one is added.
  const auto destroy = New<EVENT_INFOBOX_CLEAR>(*this, true);
  // An earlier tap may have cleared the buttons, so they start afresh.
  Clear();
  // `Enable` makes up for an earlier `DisableExit`.
  for (const Ref<MButton>& button : {xIcon, block}) button->Enable().AddDefaultListeners().AddScriptedEvent(destroy);
  return *this;
}

// Takes away the listeners only; the buttons stay visible and enabled.
PInfoBox& PInfoBox::Clear() {
  block->GetButton().onClick.Clear();
  xIcon->GetButton().onClick.Clear();
  return *this;
}

// Scale 0 hides the sensei but keeps his node, so `WalkIn` can bring him back.
PInfoBox& PInfoBox::RemoveTextAndNarator() {
  senseiSpine->SetScale(0);
  return CloseBubble();
}

PInfoBox& PInfoBox::Destroy() {
  // Once he is bound to the camera, the sensei is no longer under the root.
  senseiSpine->Destroy();
  root->Destroy();
  return *this;
}

Routine PInfoBox::iWaitToDestroy() {
  // Longer than the 0.3 seconds of the closing clip, so a bubble that starts to close at the same
  // moment is gone by then.
  co_await WaitSeconds(0.5f);
  // The qualified name bypasses the override, so even a `PInfoBoxDistance` is really destroyed
  // here instead of being put out of sight.
  PInfoBox::Destroy();
}

void PInfoBoxDistance::RenderPipeline() {
  PInfoBox::RenderPipeline();
  SetFrameImage(MSpriteCache::Get("Text_Box_Bubble_2")).SetInfoTitle(TranslationDefaults::lblDistanceUppercase);
  infoText->Disable();
  xIcon->SetPosition(417, -957);

  // Captions and pictures hang under the frame, so they grow and shrink with the bubble.
  titleOne = MFactory::CreateMText(frame, TranslationDefaults::lblMoveForward, "forward", -298, 40, 60);
  titleTwo = MFactory::CreateMText(frame, TranslationDefaults::lblStrike, "strike", 225, 40, 60);
  // At their full width they would run under their icons.
  for (const Ref<MText>& caption : {titleOne, titleTwo}) caption->SetScale(0.62f);
  const Ref<host::Sprite> range = MSpriteCache::Get("FightUI_Range_Indicator");
  const Vec3 onTheFloor{72, 0, 0};
  rangeOne = MFactory::CreateMImage(frame, range, "rangeOne", -280, -77, 0.6f)->SetColor(0, 255, 255, 170);
  rangeTwo = MFactory::CreateMImage(frame, range, "rangeTwo", 280, -77, 0.6f)->SetColor(0, 255, 255, 255);
  rangeOne->SetRotation(onTheFloor);
  rangeTwo->SetRotation(onTheFloor);
  const Ref<host::Sprite> knob = MSpriteCache::Get("FightUI_Knob");
  // The red knob lies 180 to the right of its ring's centre (-100 against -280), the green one
  // only 85 (365 against 280): the first strike falls short and the second lands.
  knobOne = MFactory::CreateMImage(frame, knob, "knobOne", -100, -102, 0.4f)->SetColor(255, 0, 0, 255);
  knobTwo = MFactory::CreateMImage(frame, knob, "knobTwo", 365, -92, 0.4f)->SetColor(0, 255, 0, 255);
  MFactory::CreateMImage(frame, MSpriteCache::Get("Icon_Move"), "moveForward", -133, 36, 0.15f);
  MFactory::CreateMImage(frame, MSpriteCache::Get("Icon_Strike"), "strikeIcon", 339, 36, 0.18f);
  // Unlike the plain box, this one can be dismissed by a tap as soon as it is rendered.
  PrepareBlock().EnableExit();
}

// The listeners go first, so that further taps on the closing box do nothing. The root survives.
PInfoBox& PInfoBoxDistance::Destroy() {
  Clear();
  senseiSpine->Disable();
  return CloseBubble();
}

void EVENT_INFOBOX_CLEAR::ScriptedEvent() {
  if (destroy) {
    // A virtual call: the distance box merely closes here, while the plain box destroys its nodes.
    pInfoBox->Destroy();
  } else {
    pInfoBox->DestroyWithAnimation();
  }
}
