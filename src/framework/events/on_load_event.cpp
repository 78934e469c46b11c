/*
 * Remembers the view a notice has opened and passes on the choice for its back button.
 */
#include "framework/events/on_load_event.h"

AmOnLoadEvent& AmOnLoadEvent::SetSortingLayer(int value) {
  sortingLayer = value;
  return *this;
}

void AmOnLoadEvent::Created(Ref<IMOnLoadPrefab> view) {
  // Set even for an empty view.
  created = true;
  LoadPrefab = std::move(view);
}

void AmOnLoadEvent::LoadPrefabDestroy() {
  if (LoadPrefab) LoadPrefab->SetDestroyThisBackButton();
}

void AmOnLoadEvent::LoadPrefabCloseMiddleScreen() {
  if (LoadPrefab) LoadPrefab->SetCloseMiddleScreenBackButton();
}
