// The overview of all belts that the all-progress screen shows.
#pragma once

#include <string_view>

#include "domain/model/item_collection.h"

/// The medals that a belt requires and its number of tournaments of each kind. Its id is the belt's word.
class TournamentInfo final : public BaseObject {
 public:
  int getRequiredMedals() const { return requiredMedals; }
  int getBossTournaments() const { return bossTournaments; }
  int getChallengeTournaments() const { return challengeTournaments; }
  int getNormalTournaments() const { return normalTournaments; }
  int getSdProgressTournaments() const { return sdProgressTournaments; }
  int getSurvivalTournaments() const { return survivalTournaments; }
  int getElementTournaments() const { return elementTournaments; }
  int getGoldenEndlessTournaments() const { return goldenEndlessTournaments; }
  int getGoldenProgressTournaments() const { return goldenProgressTournaments; }
  int getTutorialTournaments() const { return tutorialTournaments; }

 private:
  void Describe(Fields& fields) override;

  int requiredMedals = 0;
  int bossTournaments = 0;
  int challengeTournaments = 0;
  int normalTournaments = 0;
  int sdProgressTournaments = 0;
  int survivalTournaments = 0;
  int elementTournaments = 0;
  int goldenEndlessTournaments = 0;
  int goldenProgressTournaments = 0;
  int tutorialTournaments = 0;
};

class TournamentsInfo final : public ItemCollection<TournamentInfo> {
 public:
  using ItemCollection::ItemCollection;

  /// Where the screen scrolls to show a belt, and where it starts from when that belt has just been reached.
  static int getScrollValue(std::string_view belt);
  static int getScrollValuePrevious(std::string_view belt);
};
