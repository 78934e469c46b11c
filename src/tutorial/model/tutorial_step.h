// A guided step of the main menu, which winning a level of a tutorial tournament starts.
#pragma once

#include <string>

#include "domain/model/base_object.h"

class TutorialStep final : public BaseObject {
 public:
  TutorialStep() = default;
  TutorialStep(std::string id, std::string name, bool completed)
      : BaseObject(std::move(id)), name(std::move(name)), completed(completed) {}

  const std::string& getName() const { return name; }
  bool isCompleted() const { return completed; }
  TutorialStep& complete();
  int getCurrentPhase() const { return currentPhase; }
  TutorialStep& setCurrentPhase(int phase);

  /// Stores the step for the main menu to pick up. Only a white belt is guided.
  TutorialStep& playTutorialSequence();

 private:
  void Describe(Fields& fields) override;

  std::string name;
  bool completed = false;
  int currentPhase = 0;
};
