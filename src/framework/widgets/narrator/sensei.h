// The old master who guides the player, and the command that sends him away.
#pragma once

#include <string>

#include "framework/effects/spine_skeleton.h"
#include "framework/view_kit.h"

class IMTutorialResolver;
class PBlocker;
class PInfoBoxNew;

/// The narrator with his speech box.
class PSenseiNew final : public AMPrefab<PSenseiNew> {
 public:
  using AMPrefab::AMPrefab;

  PSenseiNew& Present(std::string title, std::string content, int titleFontSize, int contentFontSize);
  /// With "infoBoxAppear" these open and close the speech box.
  PSenseiNew& PlayInfoAnimation(const std::string& animationName);
  PSenseiNew& PlayReverseInfoAnimation(const std::string& animationName);
  PSenseiNew& AnimateOk();

  /// Dims the screen behind him, where a tap then hides him.
  PSenseiNew& EnableBlocker();
  /// From now on only a tap on the unlocked speech box counts, and it lets that resolver go on.
  PSenseiNew& SetTutorialEvent(Ref<IMTutorialResolver> resolver);
  PSenseiNew& LockInfoBox();
  PSenseiNew& UnlockInfoBox();

  PSenseiNew& SetTextPosition(float posX, float posY);
  PSenseiNew& SetInfoBoxScale(float value);
  PSenseiNew& SetInfoBoxPosition(float x, float y);
  PSenseiNew& SetSenseiScale(float scale);
  PSenseiNew& SetSenseiPosition(float posX, float posY);
  /// The figure's order among the canvases.
  PSenseiNew& SetOrderInLayer(int order);
  /// Slides the whole view to that x.
  PSenseiNew& Move(float x);

  Ref<MSpineSkeleton> mSpineSkeleton;

 private:
  void RenderPipeline() override;

  Ref<PInfoBoxNew> infoBox;
  Ref<PBlocker> blocker;
};

class EVENT_CLOSE_SENSEI_BOX final : public AMScriptableEvent {
 public:
  explicit EVENT_CLOSE_SENSEI_BOX(Ref<PSenseiNew> senseiBox) : senseiBox(std::move(senseiBox)) {}

 private:
  void ScriptedEvent() override { senseiBox->Hide(); }

  Ref<PSenseiNew> senseiBox;
};
