// The visible fighter: a dressed skeleton with six hit boxes.
#pragma once

#include <functional>
#include <string>

#include "framework/views/prefab.h"

class BaseObject;
class BodyCollider;
class Character;
class FighterBase;
class HeadCollider;
class MBoundingBox;
class MParticle;
class MSpineAnimator;
class MSpineCustomization;
class MSpineSkeleton;
class PPlayer;
class Skin;
template <class T>
class MMonoBehaviour;

/// It may be made without a root. Placing it acts on the skeleton, not on the root.
class PFighter final : public AMPrefab<PFighter> {
 public:
  using Action = std::function<void()>;

  /// As the `timescale` of an unlock: the speed that the skeleton has at that moment.
  static constexpr float kCurrentTimescale = -1;
  /// The names of the limbs' boxes, by which a hit tells what struck.
  static constexpr const char* kLeftFistBox = "L_Fist_Box";
  static constexpr const char* kRightFistBox = "R_Fist_Box";
  static constexpr const char* kLeftFootBox = "L_Foot_Box";
  static constexpr const char* kRightFootBox = "R_Foot_Box";

  explicit PFighter(Ref<MEntity> root = nullptr) : AMPrefab(std::move(root)) {}

  /// A loadout, or a character who then stands for a loadout without abilities. Throws for anything else.
  PFighter& SetSharedData(const Ref<BaseObject>& sharedData);

  // Dressing.
  PFighter& ReloadFighter();
  PFighter& Update() { return ReloadFighter(); }
  PFighter& ChangeSkin(const Ref<Skin>& skin);
  /// Tries a skin on, with the player's own for the rest. A belt changes nothing else.
  PFighter& ChangeSkinReloadOthers(const Ref<Skin>& skin);
  PFighter& ChangeKimono(const std::string& equipName);
  PFighter& ChangeGloves(const std::string& equipName);
  PFighter& ChangeFeet(const std::string& equipName);
  PFighter& ChangeBelt(const std::string& equipName);
  PFighter& ChangeCharacter(const std::string& equipName);

  // Placing.
  PFighter& SetPosition(float x, float y);
  PFighter& SetScale(float value);
  PFighter& SetScale(float scaleX, float scaleY);
  PFighter& FlipX();
  PFighter& SetParent(const Ref<MEntity>& parent);
  PFighter& SetLayer(int order);
  PFighter& Destroy();

  // Animating.
  PFighter& InitAnimator(int track);
  PFighter& SetLoopAnimation(bool loop);
  PFighter& SetAnimation(const std::string& animationName);
  /// Plays the first once, unless the animator is locked, then locks it. The second follows in a loop.
  PFighter& SetUninterruptableAnimation(const std::string& animationStart, const std::string& animationEnd);
  /// The same, and unlocks after that fraction of it.
  PFighter& SetUninterruptableAnimation(const std::string& animationStart, const std::string& animationEnd,
                                        float cancelPCT);
  /// Plays even while the animator is locked.
  PFighter& InterruptAnimation(const std::string& animationStart, const std::string& animationEnd);
  /// If the animator is locked: runs `preLock` now, and unlocks and runs `postLock` once the fraction `cancelPCT` of
  /// the current animation would have passed at that speed.
  PFighter& Unlocker(float cancelPCT, Action preLock, Action postLock, float timescale);
  PFighter& SetTimeScale(float value);
  PFighter& LerpTimeScale(float end, float time);
  PFighter& StopSkeleton() { return SetTimeScale(0); }
  /// Whether it still runs faster than normal.
  bool TimeScaleHack() const;
  float GetCurrentAnimTime() const;
  float GetAnimationDuration() const;
  float GetScaledAnimTime(float timescale) const;
  float GetScaledAnimTime() const;
  float GetCurrentAnimPCT() const;

  // Hit boxes.
  PFighter& AddBoundingBoxes();
  PFighter& BindParticleToLFist(const Ref<MParticle>& particle) { return BindParticle(leftFist, particle); }
  PFighter& BindParticleToRFist(const Ref<MParticle>& particle) { return BindParticle(rightFist, particle); }
  PFighter& BindParticleToLFoot(const Ref<MParticle>& particle) { return BindParticle(leftFoot, particle); }
  PFighter& BindParticleToRFoot(const Ref<MParticle>& particle) { return BindParticle(rightFoot, particle); }
  PFighter& BindParticleToHead(const Ref<MParticle>& particle) { return BindParticle(head, particle); }
  PFighter& BindParticleToBody(const Ref<MParticle>& particle) { return BindParticle(body, particle); }
  PFighter& AddCollisionControllers(const Ref<PPlayer>& player, const Ref<PPlayer>& opponent);
  PFighter& UpdateCollisionControllers(const Ref<PPlayer>& player, const Ref<PPlayer>& opponent);
  bool CheckAttachmentNameHead(const std::string& name) const { return GetHeadAttachementName() == name; }
  bool CheckAttachmentNameBody(const std::string& name) const { return GetBodyAttachementName() == name; }
  std::string GetHeadAttachementName() const;
  std::string GetBodyAttachementName() const;

  float DEBUG_Timescale() const;
  void DEBUG_ATTACHMENT() const;
  void DEBUG_ENTRIES() const;

 private:
  void RenderPipeline() override;
  PFighter& LockAndQueue(const std::string& animationEnd);
  PFighter& BindParticle(const Ref<MBoundingBox>& box, const Ref<MParticle>& particle);

  Ref<MSpineSkeleton> mSpineSkeleton;
  Ref<MSpineCustomization> mSpineCustomization;
  Ref<MSpineAnimator> mSpineAnimator;
  Ref<MBoundingBox> head;
  Ref<MBoundingBox> body;
  Ref<MBoundingBox> leftFist;
  Ref<MBoundingBox> rightFist;
  Ref<MBoundingBox> leftFoot;
  Ref<MBoundingBox> rightFoot;
  Ref<MMonoBehaviour<HeadCollider>> headCollider;
  Ref<MMonoBehaviour<BodyCollider>> bodyCollider;
  Ref<FighterBase> fighter;
};
