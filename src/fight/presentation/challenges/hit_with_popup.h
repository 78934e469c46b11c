// The warning that a challenge needs abilities that are not equipped.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/views/interfaces.h"
#include "framework/views/prefab.h"

class MImage;
class MSVContent;
class MText;
class PBlocker;
class PButtonBloop;

/// Its root must be a touchable canvas. It is kept, and shown again with `SetSharedData`, `Update` and `Show`.
class PChallengeHitWithPopup final : public AMPrefab<PChallengeHitWithPopup>, public IMPopup {
 public:
  using AMPrefab::AMPrefab;

  /// It shows the first five that the catalogue knows.
  PChallengeHitWithPopup& SetSharedData(const std::vector<std::string>& requieredAbIds);
  PChallengeHitWithPopup& Update();
  PChallengeHitWithPopup& Animate();
  PChallengeHitWithPopup& Close() override { return Hide(); }

 private:
  static constexpr std::size_t kSlots = 5;

  void RenderPipeline() override;

  Ref<PBlocker> blocker;
  Ref<MImage> bg;
  Ref<MSVContent> imgHolder;
  Ref<MText> title;
  Ref<MText> content;
  /// A slot gets its image when it is first needed.
  std::array<Ref<MImage>, kSlots> images;
  Ref<PButtonBloop> ok;
  std::vector<std::string> icons;
};
