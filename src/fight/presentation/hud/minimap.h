// The strip that shows where the fighters stand on the stage.
#pragma once

#include "framework/views/prefab.h"

class MFader;
class MImage;
class MParticle;

class PMinimap final : public AMPrefab<PMinimap> {
 public:
  using AMPrefab::AMPrefab;

  /// That end's warning pulses for as long as its fighter is in the danger zone. The bar itself stands still.
  PMinimap& UpdateBar(float position, bool dangerZone, bool left);
  PMinimap& UpdateTriangle(float position, bool left);
  PMinimap& BindMovingParticle(const Ref<MParticle>& particle);

 private:
  void RenderPipeline() override;

  Ref<MImage> bar;
  Ref<MImage> triangleBlue;
  Ref<MImage> triangleRed;
  Ref<MImage> flare;
  Ref<MImage> bgL;
  Ref<MImage> bgR;
  Ref<MImage> warningL;
  Ref<MImage> warningR;
  Ref<MCanvas> staticCont;
  Ref<MFader> faderL;
  Ref<MFader> faderR;
  bool canFadeL = true;
  bool canFadeR = true;
};
