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

namespace profile_look {

/// The pale blue of the titles on every profile.
inline const Color kTitleColor = Color::FromBytes(174, 223, 254);

}  // namespace profile_look
