// What the lessons read of the dojo: where the options of a tapped card opened, and which boxes are open.
#pragma once

#include "customization/customization_scene.h"
#include "customization/views/active_abilities.h"
#include "customization/views/active_skins.h"
#include "customization/views/card_options.h"
#include "customization/views/cb_chooser.h"
#include "customization/views/content_box/content_box.h"

namespace dojo_watch {

inline SCustomization& Dojo() { return SCustomization::Instance(); }
inline PCBOptions& Options() { return *Dojo().PCBOptions; }
inline bool CardWasTapped() { return SCustomization::IsBuilt() && Options().HasClickedOnPCBable(); }
inline bool DojoIsActive() { return SCustomization::IsBuilt() && Dojo().IsActive(); }

/// The equipped card under the options, from their x: the lessons know the deck by these bounds.
inline int AbilitySlotAt(float popupX) {
  if (popupX <= -1520) return 0;
  if (popupX <= -1325) return 1;
  return popupX < -933 ? 2 : 3;
}
/// The same for the kimono, gloves and feet, whose middle bound lies one further.
inline int SkinSlotAt(float popupX) {
  if (popupX <= -1520) return 0;
  return popupX <= -1324 ? 1 : 2;
}

}  // namespace dojo_watch
