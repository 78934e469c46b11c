/*
 * Builds interface and fight objects by making a wrapper, which brings its node into the scene,
 * and then running a chain of setters on it. `Make` ties the wrapper's life to its node, and the
 * creators rely on this when they hold plain references between steps. The final reference becomes
 * the returned `Ref`. Wrappers that copy a template need that template registered in
 * `MEntityCache` first, whereas the two creators of empty nodes do not use the table.
 */
#include "framework/entities/factory.h"

#include "framework/effects/spine_skeleton.h"
#include "framework/effects/spine_ui.h"
#include "framework/effects/sprite_animation.h"
#include "framework/entities/asset_caches.h"
#include "framework/entities/bounding_box.h"
#include "framework/entities/button.h"
#include "framework/entities/camera.h"
#include "framework/entities/canvas.h"
#include "framework/entities/entity_cache.h"
#include "framework/entities/input_box.h"
#include "framework/entities/mask.h"
#include "framework/entities/physics_bodies.h"
#include "framework/entities/scroll_view.h"
#include "host/scene/node.h"

namespace {

constexpr float kContainerExtraWidth = 0.2f;

/// A wrapper that its node keeps alive, so that the reference at the end of a chain of setters never dangles.
template <class Wrapper, class... Arguments>
Wrapper& Make(Arguments&&... arguments) {
  const auto wrapper = New<Wrapper>(std::forward<Arguments>(arguments)...);
  // The local `Ref` ends with this function, so without this the wrapper would die here and the
  // returned reference would dangle. The node now holds it until the node is destroyed, even if
  // the caller drops the result.
  wrapper->KeepAlive(wrapper);
  return *wrapper;
}

}  // namespace

// Looks up slot 0, so the factory object must have registered before this runs.
void MFactory::DisposeAfterInit() { MEntity::GetCached(MKey::mFactory)->Disable(); }

// The first argument tells the two kinds of canvas apart: true for one in the world, false for an
// overlay. Only the world canvas is centred here.
Ref<MCanvas> MFactory::NULL_WORLD(const Ref<MEntity>& parent) { return Make<MCanvas>(true, parent).ToCenter(); }

Ref<MCanvas> MFactory::NULL_OVERLAY(const Ref<MEntity>& parent) { return Make<MCanvas>(false, parent); }

// Starts from the empty node and adds the rectangle to it, so the parent is handled in one place,
// `NULL_EMPTY`.
Ref<MEntity> MFactory::NULL_RECT(const Ref<MEntity>& parent) {
  const Ref<MEntity> entity = NULL_EMPTY(parent);
  entity->GetNode().Add<host::RectTransform>();
  return entity;
}

// The node is created from nothing and then wrapped, so this works before the templates have
// loaded, and the entity's key is -1.
Ref<MEntity> MFactory::NULL_EMPTY(const Ref<MEntity>& parent) {
  return Make<MEntity>(host::Node::Create("node", MEntity::ParentNode(parent)));
}

// The overload without a depth places the image at z 0.
Ref<MImage> MFactory::CreateMImage(const Ref<MEntity>& parent, const Ref<host::Sprite>& sprite, const std::string& name,
                                   float posX, float posY, float scale) {
  return CreateMImage(parent, sprite, name, posX, posY, 0, scale);
}

Ref<MImage> MFactory::CreateMImage(const Ref<MEntity>& parent, const Ref<host::Sprite>& sprite, const std::string& name,
                                   float posX, float posY, float posZ, float scale) {
  // The setters inherited from `MEntityOf` return `MImage&` rather than `MEntity&`, which lets the
  // end of the chain convert to `Ref<MImage>`.
  return Make<MImage>(parent).SetSprite(sprite).SetScale(scale).SetPosition(posX, posY, posZ).SetName(name);
}

// Takes a font size in place of a scale, so the label keeps the scale it was copied with.
Ref<MText> MFactory::CreateMText(const Ref<MEntity>& parent, const std::string& text, const std::string& name,
                                 float posX, float posY, int fontSize) {
  return Make<MText>(parent).SetText(text).SetFontSize(fontSize).SetPosition(posX, posY).SetName(name);
}

Ref<MButton> MFactory::CreateMButton(const Ref<MEntity>& parent, const Ref<host::Sprite>& sprite,
                                     const std::string& name, const Ref<AMScriptableEvent>& scriptedEvent, float posX,
                                     float posY, float scale) {
  // The button is held by name because the sprite goes to its image part, and that call would
  // leave the button's own chain.
  MButton& button = Make<MButton>(parent).AddScriptedEvent(scriptedEvent).AddDefaultListeners();
  button.MImage()->SetSprite(sprite);
  return button.SetPosition(posX, posY).SetScale(scale).SetName(name);
}

Ref<MButton> MFactory::CreateCloseBar(const Ref<MEntity>& parent, const Ref<AMScriptableEvent>& scriptedEvent) {
  constexpr float kDesignY = -915;
  // The offset is subtracted because y grows upwards: at 0 the bar sits at -915, and at 100 it
  // sits at -1015. It is read once, when the bar is created.
  return CreateMButton(parent, MSpriteCache::Get("bg_mainMenu_Navbar"), "close", scriptedEvent, 0,
                       kDesignY - MCamera::BelowTheDesign(), 1);
}

Ref<MInputBox> MFactory::CreateMInputBox(const Ref<MEntity>& parent, const Ref<host::Sprite>& sprite,
                                         const std::string& hint, const std::string& name, float posX, float posY,
                                         float scale) {
  MInputBox& box = Make<MInputBox>(parent).AddDefaultListeners();
  box.MImage()->SetSprite(sprite);
  // The hint is a label of its own inside the box, so its text and alignment are set there and not
  // on the box.
  box.Hint()->SetText(hint).SetAlignment(Anchor::MiddleCenter);
  return box.SetPosition(posX, posY).SetScale(scale).SetName(name);
}

Ref<MMask> MFactory::CreateMask(const Ref<MEntity>& parent, const Ref<host::Sprite>& maskShape,
                                const Ref<host::Sprite>& maskedImg, const std::string& name, float posX, float posY,
                                float scale) {
  MMask& mask = Make<MMask>(parent);
  // Only the shape is checked here; the masked image is passed on as given.
  if (!maskShape) throw std::invalid_argument("Mask shape can't be null");
  return mask.SetMask(maskShape).SetMaskedImage(maskedImg).SetPosition(posX, posY).SetScale(scale).SetName(name);
}

Ref<MScrollView> MFactory::CreateMScrollView(const Ref<MEntity>& parent, const Ref<host::Sprite>& baseImage,
                                             const std::string& name, Layout layout, float posX, float posY,
                                             float scale) {
  MScrollView& view = Make<MScrollView>(parent).SetBaseImage(baseImage).CreateContainer(kContainerExtraWidth);
  // The layout belongs to the content and not to the view, so it is set through `Content` once the
  // container has been created.
  view.Content()->SetLayout(layout);
  return view.SetPosition(posX, posY).SetScale(scale).SetName(name);
}

Ref<MSVContent> MFactory::CreateMSVContent(const Ref<MEntity>& parent, const std::string& name, Layout layout,
                                           bool destroyFitter, float posX, float posY) {
  MSVContent& content = Make<MSVContent>(parent).SetLayout(layout);
  // When `destroyFitter` is false the container stays as the template made it.
  if (destroyFitter) content.RemoveSizeFitter();
  return content.SetPosition(posX, posY).SetName(name);
}

Ref<MSpineSkeleton> MFactory::CreateMSpineSk(const Ref<MEntity>& parent, const Ref<host::SkeletonData>& skDataAsset,
                                             const std::string& initialAnimation, const std::string& initialSkin,
                                             bool loop, const std::string& name, float posX, float posY, float scale) {
  // Skin, data, animation, speed and loop are all set before `Init`, and only placing and naming
  // come after it. A new setting that `Init` should take into account belongs before that call.
  MSpineSkeleton& skeleton = Make<MSpineSkeleton>(parent).SetInitSkin(initialSkin).SetDataAsset(skDataAsset);
  skeleton.SetInitAnimation(initialAnimation).SetTimeScale(1).SetLoop(loop).Init();
  return skeleton.SetPosition(posX, posY).SetScale(scale).SetName(name);
}

Ref<MSpineUI> MFactory::CreateMSpineUI(const Ref<MEntity>& parent, const Ref<host::SkeletonData>& skDataAsset,
                                       const std::string& initialAnimation, const std::string& initialSkin, bool loop,
                                       const std::string& name, float posX, float posY, float scale) {
  // Follows the same order as `CreateMSpineSk`, with the settings first, then `Init`, then the
  // placing. The setters for skin and animation have other names here, so the two chains are not
  // interchangeable.
  MSpineUI& skeleton = Make<MSpineUI>(parent).SetDataAsset(skDataAsset).SetSkin(initialSkin);
  skeleton.SetAnimation(initialAnimation).SetTimeScale(1).SetLoop(loop).Init();
  return skeleton.SetPosition(posX, posY).SetScale(scale).SetName(name);
}

Ref<MSpriteAnimation> MFactory::CreateMSpriteAnimation(const Ref<MEntity>& parent, const std::string& animationName,
                                                       const std::string& name, int width, int height, bool loop,
                                                       float posX, float posY, float scale) {
  // The animation's name and size go to the constructor, while `name` is only what the node is
  // called.
  MSpriteAnimation& animation = Make<MSpriteAnimation>(parent, animationName, width, height);
  return animation.SetLoop(loop).SetScale(scale).SetPosition(posX, posY).SetName(name);
}

Ref<MRigidBody> MFactory::CreateMRigidBody(const Ref<MEntity>& parent, const std::string& name, float posX, float posY,
                                           float scale) {
  return Make<MRigidBody>(parent).SetPosition(posX, posY).SetScale(scale).SetName(name);
}

Ref<MBoxCollider> MFactory::CreateMBoxCollider(const Ref<MEntity>& parent, bool isTrigger, const std::string& name,
                                               float posX, float posY, float scale) {
  MBoxCollider& box = Make<MBoxCollider>(parent);
  // False leaves the collider as the template has it; nothing here turns a trigger back into a
  // solid one.
  if (isTrigger) box.BecomeTrigger();
  return box.SetPosition(posX, posY).SetScale(scale).SetName(name);
}

// The skeleton serves twice, as the parent of the new node and as the skeleton the box is tied to,
// so it must be given. `slotName` likewise both picks the slot and names the node. Unlike
// `CreateMBoxCollider`, this offers no choice about being a trigger.
Ref<MBoundingBox> MFactory::CreateMBoundingBox(const Ref<MSpineSkeleton>& mSpineSk, const std::string& boneName,
                                               const std::string& slotName) {
  MBoundingBox& box = Make<MBoundingBox>(mSpineSk).SetMSpineSkeleton(mSpineSk).SetSkeletonRenderer();
  box.SetBoneName(boneName).SetSlotName(slotName).SetIsTrigger(true).DisableBoneProperties();
  return box.SetPosition(0, 0).SetScale(1).SetName(slotName);
}
