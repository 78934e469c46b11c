/*
 * Builds an invisible tile, 200 high at first, inside a vertical stack in a scroll list.
 */
#include "customization/views/dummy_section.h"

#include "framework/entities/scroll_content.h"

namespace {

constexpr const char* kName = "dummySection";

}  // namespace

void PCBDummySectionFix::RenderPipeline() {
  const Ref<MSVContent> own = root.As<MSVContent>();
  // Type and name must both match for the root to be reused; other scroll content gets a new child
  // stack.
  section =
      own && own->GetName() == kName ? own : MFactory::CreateMSVContent(root, kName, Layout::VERTICAL, true, 0, 0);
  section->SetVerticalLayoutParams(Anchor::MiddleCenter, 0).SetVerticalLayoutConstraints(false, false);
  background = MFactory::CreateMImage(section, MSpriteCache::Get("Customization_Popup_Tile"), "contaner", 0, 0, 1);
  // Alpha 0 hides the tile, but the layout still counts it, so its minimum height makes the room.
  background->SetAlpha(0).RemoveMaterial().AddLayoutElement(/*ignoreLayout=*/false);
  SetLayoutHeight(200);
}

void PCBDummySectionFix::DestroySection() { section->Destroy(); }
