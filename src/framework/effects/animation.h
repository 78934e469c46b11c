// Keyframe clips on one entity. Most views use them through `MAnimations`.
#pragma once

#include <string>

#include "host/animation/clip_player.h"

class MEntity;

using host::WrapMode;

/// Clips are shared by name across the whole process, without regard to case: what one entity has loaded or built,
/// every other can play.
class MAnimation final : public Shared {
 public:
  explicit MAnimation(const Ref<MEntity>& mEntity);
  MAnimation(const Ref<MEntity>& mEntity, host::ClipPlayer& animation);

  MAnimation& AddAnimationComponent();

  /// Registers a clip, replacing one of that name.
  MAnimation& BuildAnimationClip(Ref<host::Clip> animationClip, const std::string& clipName);
  /// Loads "folder/name" under "animations/", unless its name is known. Throws when there is no such clip.
  MAnimation& LoadClip(const std::string& path);
  /// No separator goes between the two.
  MAnimation& LoadClip(const std::string& rootFolder, const std::string& name);
  static bool Contains(const std::string& name);
  /// Loads the clip as `LoadClip` does, ahead of the entity that will ask for it, and gives whether it is known now.
  /// One that is missing is left to that entity, which reports it.
  static bool LoadAhead(const std::string& path);

  /// From the start forwards, or from the end backwards. These throw for an unknown name, and do nothing once the node
  /// is gone.
  MAnimation& Play(const std::string& clipName, WrapMode mode = WrapMode::Default);
  MAnimation& Reverse(const std::string& clipName, WrapMode mode = WrapMode::Default);
  /// Leaves everything where it is.
  MAnimation& Stop();
  /// For the clips started after this.
  MAnimation& SetSpeed(float value);

  /// Whether the last clip played plays again each time the node is activated, as it does at first.
  MAnimation& PlayAutomaticly(bool value);
  MAnimation& Enable();
  MAnimation& Disable();

 private:
  MAnimation& Start(const std::string& clipName, float signedSpeed, WrapMode mode);
  MAnimation& LoadUnlessKnown(const std::string& name, const std::string& path);

  host::Handle<host::Node> node;
  host::Handle<host::ClipPlayer> animation;
  float speed = 1;
};

/// Clips of two keys that last `speed` seconds. Only x changes evenly; y and z ease in and out. What a clip does not
/// move it holds at the value that the entity has now.
class MAnimationBuilder {
 public:
  static Ref<host::Clip> TranslationX(const Ref<MEntity>& mEntity, float speed, float start, float end);
  static Ref<host::Clip> TranslationY(const Ref<MEntity>& mEntity, float speed, float start, float end);
  static Ref<host::Clip> TranslationXY(const Ref<MEntity>& mEntity, float speed, float startX, float endX, float startY,
                                       float endY);
  static Ref<host::Clip> Scale(const Ref<MEntity>& mEntity, float speed, float start, float end);
  static Ref<host::Clip> RotationZ(const Ref<MEntity>& mEntity, float speed, float start, float end);
};
