// The large fighter of the dojo, who wears what the player equips.
#pragma once

#include <string>

#include "framework/view_kit.h"

class Ability;
class FighterBase;
class MParticle;
class PFighter;
class Skin;

/// A whole fighter skeleton in the world, drawn just behind the content boxes. It hangs from no scene.
class PGUIPlayer final : public AMPrefab<PGUIPlayer> {
 public:
  using AMPrefab::AMPrefab;

  static constexpr float kDefaultX = -1099;
  static constexpr float kDefaultY = -121;
  static constexpr float kSkeletonScale = 30;
  static constexpr int kMeshLayer = 1;
  /// Behind every canvas for a moment, while the halo flares.
  static constexpr int kHaloMeshLayer = -1;

  /// Nothing is redrawn.
  PGUIPlayer& SetSharedData(Ref<FighterBase> sharedData);
  /// Unless it is already at the default x, whatever its y.
  PGUIPlayer& SetDefaultPosition();
  PGUIPlayer& ReloadFighter();
  void Update() { ReloadFighter(); }
  PGUIPlayer& PlayAnimation(const std::string& animation, bool loop);
  PGUIPlayer& ChangeSkin(const Ref<Skin>& skin);
  PGUIPlayer& ChangeSkinReloadOthers(const Ref<Skin>& skin);
  PGUIPlayer& PlayPerfectBlock();
  PGUIPlayer& PreviewAbility(const Ref<Ability>& ability);
  PGUIPlayer& ResetTimeScale();
  /// The sound, the particle and a moment behind the panels.
  PGUIPlayer& PlayHalo();
  /// Of the skeleton.
  PGUIPlayer& SetScale(float scale);

  const Ref<FighterBase>& SharedData() const { return fighterBase; }
  const Ref<PFighter>& Fighter() const { return fighter; }

 private:
  void RenderPipeline() override;
  Routine iPlayHalo();

  Ref<FighterBase> fighterBase;
  Ref<PFighter> fighter;
  Ref<MParticle> halo;
  Routine haloRoutine;
};
