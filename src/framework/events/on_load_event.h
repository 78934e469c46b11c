// Notices that are shown once, when the main menu has loaded.
#pragma once

#include "framework/events/scriptable_event.h"

/// A view that a notice opens. Notices pile up, and only the one at the bottom closes the middle screen.
class IMOnLoadPrefab {
 public:
  virtual ~IMOnLoadPrefab() = default;

  virtual void SetDestroyThisBackButton() = 0;
  virtual void SetCloseMiddleScreenBackButton() = 0;
};

/// Its action opens a view on a canvas of the order `GetSortingLayer` and reports that view with `Created`.
class AmOnLoadEvent : public AMScriptableEvent {
 public:
  /// Whether there is anything to show.
  virtual bool ShouldBeCreated() = 0;

  AmOnLoadEvent& SetSortingLayer(int value);
  int GetSortingLayer() const { return sortingLayer; }

  void Created(Ref<IMOnLoadPrefab> view);
  bool IsCreated() const { return created; }

  /// These choose what the view's back button does. Without a view they do nothing.
  void LoadPrefabDestroy();
  void LoadPrefabCloseMiddleScreen();

 private:
  int sortingLayer = 0;
  bool created = false;
  Ref<IMOnLoadPrefab> LoadPrefab;
};
