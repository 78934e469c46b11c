// The painted stage of a fight.
#pragma once

#include <string>

#include "framework/views/prefab.h"

class MImage;
class Tournament;

/// Four pictures at different depths, to which the camera's perspective gives parallax.
class PFightMap final : public AMPrefab<PFightMap> {
 public:
  using AMPrefab::AMPrefab;

  PFightMap& SetSharedData(Ref<Tournament> newTournament);
  /// Shows the tournament's map, or the one named. The layers keep the places and scales of the first map.
  PFightMap& Update();
  PFightMap& Update(const std::string& path);
  /// Lets go of the layers' pictures, the largest of a bout, as the fight is left: the menus would otherwise hold
  /// them until the next fight's stage takes their place. `Update` brings them back.
  PFightMap& LetGoOfLayers();

  /// Hides the foreground until `FadeInForeGround`.
  PFightMap& PrepareForTutorialFade();
  PFightMap& FadeInForeGround();

 private:
  void RenderPipeline() override;

  Ref<MImage> firstPlan;
  Ref<MImage> secoundPlan;
  Ref<MImage> thirdPlan;
  Ref<MImage> foregroundPlan;
  Ref<Tournament> tournament;
};
