#include "social/profiles/profile_stat.h"

PPlayerProfileStat& PPlayerProfileStat::SetSharedData(std::string newTitle, std::string newValue, int fontSize) {
  titleData = std::move(newTitle);
  valueData = std::move(newValue);
  titleFontSize = fontSize;
  return *this;
}

PPlayerProfileStat& PPlayerProfileStat::SetSharedData(std::string newTitle, int newValue, int fontSize) {
  return SetSharedData(std::move(newTitle), std::to_string(newValue), fontSize);
}

void PPlayerProfileStat::RenderPipeline() {
  title = MFactory::CreateMText(root, titleData, "title", 298, 61, titleFontSize)->SetAlignment(Anchor::MiddleLeft);
  title->SetColor(profile_look::kTitleColor, 255);
  bg = MFactory::CreateMImage(root, MSpriteCache::Get("Profile_Stat_BG"), "bg", 0, 0, 1);
  value = MFactory::CreateMText(bg, valueData, "value", 298, 5, 30)->SetAlignment(Anchor::MiddleLeft);
}

PPlayerProfileStat& PPlayerProfileStat::Update() {
  title->SetText(titleData).SetFontSize(titleFontSize);
  return After(value->SetText(valueData));
}
