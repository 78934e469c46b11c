// One titled figure on a profile: the belt, a rank, the games.
#pragma once

#include <string>

#include "framework/view_kit.h"

class PPlayerProfileStat final : public AMPrefab<PPlayerProfileStat> {
 public:
  using AMPrefab::AMPrefab;

  PPlayerProfileStat& SetSharedData(std::string title, std::string value, int titleFontSize);
  PPlayerProfileStat& SetSharedData(std::string title, int value, int titleFontSize);
  PPlayerProfileStat& Update();

 private:
  void RenderPipeline() override;

  Ref<MText> title;
  Ref<MImage> bg;
  Ref<MText> value;
  std::string titleData;
  std::string valueData;
  int titleFontSize = 32;
};

class Player;

/// The six tiles of a profile: the belt, the ranks and the games.
struct ProfileStatTiles {
  /// Each on a canvas of its own under `parent`; bind them before `Render`.
  void Build(const Ref<MEntity>& parent);
  /// The player's values under their titles.
  void Bind(const Player& player);
  /// The titles and values of a profile that is still loading.
  void BindPlaceholders();
  void Render();
  void Update();

  Ref<PPlayerProfileStat> belt;
  Ref<PPlayerProfileStat> rank;
  Ref<PPlayerProfileStat> gamesWon;
  Ref<PPlayerProfileStat> gamesTotal;
  Ref<PPlayerProfileStat> rankInCountry;
  Ref<PPlayerProfileStat> countryRank;
};

namespace profile_look {

/// The pale blue of the titles on every profile.
inline const Color kTitleColor = Color::FromBytes(174, 223, 254);

}  // namespace profile_look
