// The comics that tell the story.
#pragma once

#include <string>

#include "domain/model/item_collection.h"

/// A skeleton with one animation for each step, named "1", "2" and so on.
class Comic final : public BaseObject {
 public:
  Comic() = default;
  Comic(std::string id, int totalSteps, int currentStep = 1)
      : BaseObject(std::move(id)), totalSteps(totalSteps), currentStep(currentStep) {}

  std::string getSpineSkeleton() const { return "comic/" + id + "/comic"; }
  bool isSeen() const { return seen; }
  int getTotalSteps() const { return totalSteps; }
  int getCurrentStep() const { return currentStep; }
  /// It stops at the last step, whereas `completeStep` counts past it.
  int getNextStep() const { return std::min(currentStep + 1, totalSteps); }
  void completeStep() { ++currentStep; }
  void resetSteps() { currentStep = 1; }

 private:
  int totalSteps = 0;
  int currentStep = 1;
  bool seen = false;
};

/// The lookups give nothing where the story has no comic.
class Comics final : public ItemCollection<Comic> {
 public:
  static constexpr const char* TUTORIAL_STEP_1 = "TUTORIAL_STEP_1";
  static constexpr const char* TUTORIAL_STEP_4 = "TUTORIAL_STEP_4";
  static constexpr const char* BEFORE_BRENWICK = "BEFORE_BRENWICK";
  static constexpr const char* BEFORE_WHITE_BOSS = "BEFORE_WHITE_BOSS";
  static constexpr const char* AFTER_WHITE_BOSS = "AFTER_WHITE_BOSS";
  static constexpr const char* BEFORE_YELLOW_BOSS = "BEFORE_YELLOW_BOSS";
  static constexpr const char* BEFORE_ORANGE_BOSS = "BEFORE_ORANGE_BOSS";
  static constexpr const char* AFTER_ORANGE_BOSS = "AFTER_ORANGE_BOSS";
  static constexpr const char* BEFORE_RED_BOSS = "BEFORE_RED_BOSS";
  static constexpr const char* BEFORE_GREEN_BOSS = "BEFORE_GREEN_BOSS";
  static constexpr const char* BEFORE_GREEN_BOSS2 = "BEFORE_GREEN_BOSS2";
  static constexpr const char* BEFORE_BLUE_BOSS = "BEFORE_BLUE_BOSS";
  static constexpr const char* BEFORE_PURPLE_BOSS = "BEFORE_PURPLE_BOSS";
  static constexpr const char* BEFORE_BROWN_BOSS = "BEFORE_BROWN_BOSS";
  static constexpr const char* AFTER_BROWN_BOSS = "AFTER_BROWN_BOSS";

  /// Fills the collection with the story's comics.
  Comics& Init();
  /// A new comic for step 1 or 4 of the tutorial.
  static Ref<Comic> GetTutorialComic(int step);

  Ref<Comic> getComic(std::string_view comicId) const { return find(comicId); }
  Ref<Comic> getComicBeforeByBelt(std::string_view belt, bool firstBoss) const;
  Ref<Comic> getComicAfterByBelt(std::string_view belt) const;
};
