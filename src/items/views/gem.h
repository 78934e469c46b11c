// The gem of the large ability card, which grows with every level.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/views/prefab.h"

class Ability;
class MCanvas;
class MParticle;
class MSpineUI;
class PBlocker;

class PGemNew final : public AMPrefab<PGemNew> {
 public:
  using AMPrefab::AMPrefab;

  /// The skeletons of the gems of every element, which a card reads as it is built.
  static std::vector<std::string> Skeletons();
  /// Has the files of its glows read on a thread, ahead of the first card.
  static void ReadEffectsAhead();

  PGemNew& SetSharedData(Ref<Ability> value);
  /// Grows to the ability's level, or to the one given, in the ability's element. A level below 1 counts as 1.
  PGemNew& Update();
  PGemNew& Update(int level);
  PGemNew& Play();
  /// In seconds, at the speed at which it plays.
  float GetAnimDuration() const;

  /// These bring it in front of the card, and send it behind.
  PGemNew& Show();
  PGemNew& Hide();
  /// An invisible sheet that catches every touch during an upgrade.
  PGemNew& EnableBlocker();
  PGemNew& DisableBlocker();
  PGemNew& HighlightOn();
  PGemNew& HighlightOff();

  /// Only fire, wind and water have a glow.
  PGemNew& ShowGlow(std::string_view enchant);
  /// That of the ability's element.
  PGemNew& HideGlow();
  PGemNew& ForceHideAllGlow();

 private:
  void RenderPipeline() override;
  void PlaceGem();
  std::string SkeletonPath() const;
  /// Empty for a word that has none.
  Ref<MParticle> GlowOf(std::string_view enchant) const;

  Ref<PBlocker> blocker;
  Ref<MCanvas> gemRoot;
  Ref<MSpineUI> gem;
  Ref<MParticle> fireGlow;
  Ref<MParticle> windGlow;
  Ref<MParticle> waterGlow;
  Ref<Ability> ability;
};
