/*
 * Keeps a card's "new" badge and lock shade in step with its item. An image is made only when none
 * is held, so repeated calls do not stack them.
 */
#include "items/views/card_prefab.h"

void CardParts::UpdateNewBadge() {
  if (item->getIsNew() && !newIcon) {
    newIcon = MFactory::CreateMImage(icon, MSpriteCache::Get("Icon_New"), "new", 106, 124, 1)->RemoveMaterial();
  } else if (!item->getIsNew() && newIcon) {
    newIcon->Destroy();
    // Clearing the reference lets a later call make the badge again.
    newIcon = nullptr;
  }
}

void CardParts::UpdateLock() {
  if (item->isLocked() && !lockedIcon) {
    const bool isPrecious = item->isEpic() || item->isLegendary();
    const char* shade = isPrecious ? "Locked_Ability_Epic_Legendary" : "Locked_Ability_Common_Rare";
    lockedIcon = MFactory::CreateMImage(icon, MSpriteCache::Get(shade), "abIcon", 0, 0, 16);
    lockedIcon->RemoveMaterial().SetColor(0, 0, 0, 84);
    icon->MImage()->SetAlpha(96);
    level->Disable();
  } else if (!item->isLocked()) {
    // This branch also runs for a card that was never locked, where it just sets full opacity and
    // enables the level again.
    if (lockedIcon) lockedIcon->Destroy();
    lockedIcon = nullptr;
    icon->MImage()->SetAlpha(255);
    level->Enable();
  }
}

void CardParts::RemovePartMaterials() {
  icon->MImage()->RemoveMaterial();
  level->RemoveMaterial();
}
