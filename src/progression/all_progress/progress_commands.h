// The commands that open and close the all-progress screen and its popups.
#pragma once

#include <map>

#include "framework/events/scriptable_pipeline.h"
#include "progression/all_progress/belt_items.h"

class PAllProgressCards;
class PAllProgressPreview;
class PRateUs;

/// Shows the screen at the player's belt, with `animateScroll` coming up from the belt before. With `afterTutorial` it
/// gives a tour of all belts instead, during which it reports itself as running, and then closes by itself.
class PIPELINE_SHOW_ALL_PROGRESS final : public AMScriptablePipeline {
 public:
  PIPELINE_SHOW_ALL_PROGRESS(bool afterTutorial, bool animateScroll)
      : afterTutorial(afterTutorial), animateScroll(animateScroll) {}

 private:
  Routine iPipeline() override;
  Routine iShowOff();
  Routine iShowPlayersBelt();
  static void ShowScreen();
  static void EndShowOff();

  static inline Ref<PAllProgressPreview> progressPreview;

  bool afterTutorial;
  bool animateScroll;
};

/// Opens the items of the belt at `index`. Each belt keeps its popup.
class EVENT_ALL_PROGRESS_SHOW_CARDS final : public AMScriptableEvent {
 public:
  EVENT_ALL_PROGRESS_SHOW_CARDS(BeltItems items, int index) : items(std::move(items)), index(index) {}

 private:
  void ScriptedEvent() override;

  static inline std::map<int, Ref<PAllProgressCards>> progressCards;

  BeltItems items;
  int index;
};

class EVENT_ALL_PROGRESS_HIDE final : public AMScriptableEvent {
 public:
  explicit EVENT_ALL_PROGRESS_HIDE(Ref<PAllProgressPreview> allProgress) : allProgress(std::move(allProgress)) {}

 private:
  void ScriptedEvent() override;

  Ref<PAllProgressPreview> allProgress;
};

/// The first close after a won belt. From the orange belt on it asks for a rating, until the player has given one.
class EVENT_ALL_PROGRESS_HIDE_AFTER_BELT final : public AMScriptableEvent {
 public:
  explicit EVENT_ALL_PROGRESS_HIDE_AFTER_BELT(Ref<PAllProgressPreview> progressPreview)
      : progressPreview(std::move(progressPreview)) {}

 private:
  void ScriptedEvent() override;
  static void ShowRateUs();

  static inline Ref<PRateUs> rateUs;

  Ref<PAllProgressPreview> progressPreview;
};
