// Where interface and fight objects come into being.
#pragma once

#include <string>

#include "host/core/ref.h"

namespace host {
class SkeletonData;
class Sprite;
}  // namespace host
class AMScriptableEvent;
class MBoundingBox;
class MBoxCollider;
class MButton;
class MCanvas;
class MEntity;
class MImage;
class MInputBox;
class MMask;
class MRigidBody;
class MScrollView;
class MSpineSkeleton;
class MSpineUI;
class MSpriteAnimation;
class MSVContent;
class MText;
enum class Layout;

/// Each creator copies a template under the parent (at the top level for none), fills it in, places it and names it.
/// The new node keeps its wrapper alive. An empty sprite leaves the template's white rectangle.
class MFactory {
 public:
  /// Whether all templates have registered.
  static inline bool MFACTORY_LOADED = false;

  /// Deactivates the templates; they can still be copied.
  static void DisposeAfterInit();

  /// A canvas in the world, the usual root of a view. Its children can be touched only after `AddRaycaster`.
  static Ref<MCanvas> NULL_WORLD(const Ref<MEntity>& parent);
  /// A canvas over the whole screen, whatever the camera does.
  static Ref<MCanvas> NULL_OVERLAY(const Ref<MEntity>& parent);
  /// An empty node, with or without a layout rectangle.
  static Ref<MEntity> NULL_RECT(const Ref<MEntity>& parent);
  static Ref<MEntity> NULL_EMPTY(const Ref<MEntity>& parent);

  static Ref<MImage> CreateMImage(const Ref<MEntity>& parent, const Ref<host::Sprite>& sprite, const std::string& name,
                                  float posX, float posY, float scale);
  static Ref<MImage> CreateMImage(const Ref<MEntity>& parent, const Ref<host::Sprite>& sprite, const std::string& name,
                                  float posX, float posY, float posZ, float scale);
  static Ref<MText> CreateMText(const Ref<MEntity>& parent, const std::string& text, const std::string& name,
                                float posX, float posY, int fontSize);
  static Ref<MButton> CreateMButton(const Ref<MEntity>& parent, const Ref<host::Sprite>& sprite,
                                    const std::string& name, const Ref<AMScriptableEvent>& scriptedEvent, float posX,
                                    float posY, float scale);
  /// The bar along the bottom edge that closes a full-screen pop-up, unlabelled. On a taller screen it keeps to the
  /// screen's bottom edge, as the navigation bar does.
  static Ref<MButton> CreateCloseBar(const Ref<MEntity>& parent, const Ref<AMScriptableEvent>& scriptedEvent);
  static Ref<MInputBox> CreateMInputBox(const Ref<MEntity>& parent, const Ref<host::Sprite>& sprite,
                                        const std::string& hint, const std::string& name, float posX, float posY,
                                        float scale);
  /// Throws without a shape.
  static Ref<MMask> CreateMask(const Ref<MEntity>& parent, const Ref<host::Sprite>& maskShape,
                               const Ref<host::Sprite>& maskedImg, const std::string& name, float posX, float posY,
                               float scale);

  static Ref<MScrollView> CreateMScrollView(const Ref<MEntity>& parent, const Ref<host::Sprite>& baseImage,
                                            const std::string& name, Layout layout, float posX, float posY,
                                            float scale);
  /// A container that lays its children out without scrolling.
  static Ref<MSVContent> CreateMSVContent(const Ref<MEntity>& parent, const std::string& name, Layout layout,
                                          bool destroyFitter, float posX, float posY);

  static Ref<MSpineSkeleton> CreateMSpineSk(const Ref<MEntity>& parent, const Ref<host::SkeletonData>& skDataAsset,
                                            const std::string& initialAnimation, const std::string& initialSkin,
                                            bool loop, const std::string& name, float posX, float posY, float scale);
  static Ref<MSpineUI> CreateMSpineUI(const Ref<MEntity>& parent, const Ref<host::SkeletonData>& skDataAsset,
                                      const std::string& initialAnimation, const std::string& initialSkin, bool loop,
                                      const std::string& name, float posX, float posY, float scale);
  static Ref<MSpriteAnimation> CreateMSpriteAnimation(const Ref<MEntity>& parent, const std::string& animationName,
                                                      const std::string& name, int width, int height, bool loop,
                                                      float posX, float posY, float scale);

  static Ref<MRigidBody> CreateMRigidBody(const Ref<MEntity>& parent, const std::string& name, float posX, float posY,
                                          float scale);
  static Ref<MBoxCollider> CreateMBoxCollider(const Ref<MEntity>& parent, bool isTrigger, const std::string& name,
                                              float posX, float posY, float scale);
  /// A trigger under the skeleton that follows a bone, is shaped by a slot's box and is named after that slot.
  static Ref<MBoundingBox> CreateMBoundingBox(const Ref<MSpineSkeleton>& mSpineSk, const std::string& boneName,
                                              const std::string& slotName);
};
