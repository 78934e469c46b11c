#include "customization/customization_scene.h"

#include "app/navigation/menu_pages.h"
#include "customization/views/static_background.h"
#include "framework/view_kit.h"

void SCustomization::Compose() {
  // TODO(customization): the deck's canvas
  const Ref<PStaticBackground> backdrop = New<PStaticBackground>(MFactory::NULL_WORLD(root))->Render();
  backdrop->ChangeImage(MSpriteCache::Get("Main_BG")).SetPosition(kCustomizationPageX, 0).SetScale(3);
  // TODO(customization): the deck, the fighter and the rest of the page
}
