// The full-screen stages on which a chest opens: one for the main page's chests, one for those bought or granted.
#pragma once

#include "framework/view_kit.h"
#include "framework/views/interfaces.h"

class AmServerCallEvent;
class AnimationCondition;
class ChestBase;
class MParticle;
class PChest;
class PLoadingCircles;

/// What the tap loop needs of either stage.
class IMChestStage {
 public:
  virtual ~IMChestStage() = default;

  virtual void OnTap(const Ref<AnimationCondition>& condition) = 0;
  virtual void DisableTap() = 0;
  virtual void EnableTap() = 0;
  virtual void DisableBurstParticle() = 0;
  virtual void MoveChestUp() = 0;
  virtual void HideLoading() {}
  virtual Ref<MEntity> StageRoot() const = 0;
  virtual void DestroyStage() = 0;
};

/// The chest lies large under a tinted sky; every tap anywhere runs the screen's one tap command.
class PMSChestReward final : public AMPrefab<PMSChestReward>, public IMStackable, public IMChestStage {
 public:
  using AMPrefab::AMPrefab;

  /// Reads the files of the effects that it and the bought chests' stage show, so that the tap that opens the first
  /// chest does not parse them.
  static void ReadEffectsAhead();

  /// Both before `Render`.
  PMSChestReward& SetScriptedEvent(Ref<AmServerCallEvent> value);
  PMSChestReward& SetSharedData(const Ref<BaseObject>& sharedData, bool tutorial);

  void OnTap(const Ref<AnimationCondition>& condition) override;
  void DisableTap() override;
  void EnableTap() override;
  void DisableBurstParticle() override;
  void MoveChestUp() override;
  void HideLoading() override;
  PMSChestReward& StartLoading();
  PMSChestReward& StopLoading();
  Ref<MEntity> StageRoot() const override { return root; }
  void DestroyStage() override { DestroyNew(); }

  void Push(const Ref<BaseObject>& sharedData) override;
  void Pop() override { DestroyNew(); }
  bool IsActive() const override { return AMPrefab::IsActive(); }
  /// This screen is only ever built, never redrawn.
  [[noreturn]] void Update();

  const Ref<MButton>& TapArea() const { return tapAction; }

 private:
  void RenderPipeline() override;

  Ref<ChestBase> chest;
  bool isTutorialChest = false;
  Ref<AmServerCallEvent> eventToWait;
  Ref<MCanvas> uiElements;
  Ref<MImage> background;
  Ref<PChest> chestSpine;
  Ref<MButton> tapAction;
  Ref<MParticle> Chest_Open_Loop;
  Ref<MParticle> Chest_Open_Burst;
  Ref<MParticle> Reward_BG;
  Ref<PLoadingCircles> loading;
};

/// Waits with a glowing chest of the right type until the server has granted the real one.
class PMSChestNew final : public AMPrefab<PMSChestNew>, public IMChestStage {
 public:
  using AMPrefab::AMPrefab;

  PMSChestNew& SetSharedData(Ref<ChestBase> dummyChest);
  PMSChestNew& PlayChestWaitGlow();
  PMSChestNew& StopChestWaitGlow();
  PMSChestNew& SpawnParticleEffects();
  PMSChestNew& EnableTapAndSetEvent(const Ref<AmServerCallEvent>& serverCallEvent, const Ref<ChestBase>& realChest);
  PMSChestNew& EnableTapAndSetEvent(const Ref<AMScriptableEvent>& scriptedEvent);

  void OnTap(const Ref<AnimationCondition>& condition) override;
  void DisableTap() override;
  void EnableTap() override;
  void DisableBurstParticle() override;
  void MoveChestUp() override;
  Ref<MEntity> StageRoot() const override { return root; }
  void DestroyStage() override { DestroyNew(); }

  const Ref<MButton>& TapArea() const { return tapAction; }

 private:
  void RenderPipeline() override;

  Ref<ChestBase> chest;
  Ref<MCanvas> uiElements;
  Ref<MImage> background;
  Ref<PChest> chestSpine;
  Ref<MButton> tapAction;
  Ref<MParticle> ChestWaitGlow;
  Ref<MParticle> Chest_Open_Loop;
  Ref<MParticle> Chest_Open_Burst;
  Ref<MParticle> Reward_BG;
};
