#include "customization/views/dummy_section.h"

#include "framework/entities/scroll_content.h"

void PCBDummySectionFix::RenderPipeline() {
  section = MFactory::CreateMSVContent(root, "dummySection", Layout::VERTICAL, /*destroyFitter=*/true, 0, 0);
  section->SetVerticalLayoutParams(Anchor::MiddleCenter, 0).SetVerticalLayoutConstraints(false, false);
  background = MFactory::CreateMImage(section, MSpriteCache::Get("Customization_Popup_Tile"), "contaner", 0, 0, 1);
  background->SetAlpha(0).RemoveMaterial().AddLayoutElement(/*ignoreLayout=*/false);
  SetLayoutHeight(200);
}
