// The figure of a fighter on the versus screen, in the shop and in the profiles.
#pragma once

#include <string>

#include "framework/views/prefab.h"

class FighterBase;
class MSpineCustomization;
class MSpineUI;

/// It idles in the default look until it is reloaded or dressed. Items go by their equip names.
class PFighterUI final : public AMPrefab<PFighterUI> {
 public:
  using AMPrefab::AMPrefab;

  PFighterUI& SetSharedData(Ref<FighterBase> value);
  /// Puts on the bound fighter's character and all that it wears.
  PFighterUI& ReloadFighter();
  /// An empty name stands for the bound fighter's own item. The belt is always the black one.
  PFighterUI& SetSkinManual(const std::string& character, const std::string& kimono, const std::string& gloves,
                            const std::string& feet);
  PFighterUI& SetCharacter(const std::string& character);
  PFighterUI& SetKimono(const std::string& kimono);
  PFighterUI& SetGloves(const std::string& gloves);
  PFighterUI& SetFeet(const std::string& feet);

  /// A silhouette; and back.
  PFighterUI& SetBlack();
  PFighterUI& SetNormalColor();
  PFighterUI& IgnoreLayoutAndForcePos(float x, float y);
  /// Plays a move once, and idles again.
  PFighterUI& Animate(const std::string& animationName);

 private:
  void RenderPipeline() override;

  Ref<FighterBase> fighterBase;
  Ref<MSpineUI> fighter;
  Ref<MSpineCustomization> mSpineCustomization;
};
