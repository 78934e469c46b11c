// All tournaments of one belt.
#pragma once

#include <string>

#include "progression/model/kind_tournaments.h"

class Player;

/// One collection for each kind. The server may leave any out; an empty one stands in for it from the start.
class BeltTournaments final : public BaseObject {
 public:
  BeltTournaments() = default;
  explicit BeltTournaments(const std::string& belt);
  BeltTournaments(const std::string& belt, Ref<BossTournaments> boss, Ref<ChallengeTournaments> challenge,
                  Ref<NormalTournaments> normal, Ref<SurvivalTournaments> survival, Ref<ElementTournaments> element,
                  Ref<GoldenEndlessTournaments> goldenEndless, Ref<GoldenProgressTournaments> goldenProgress,
                  Ref<SDProgressTournaments> sdProgress, Ref<TutorialTournaments> tutorial);

  /// Looks in the collection of the id's first letter; throws when that is no kind's.
  Ref<Tournament> find(std::string_view tournamentId) const;
  /// The same for an id that may be of no kind at all.
  Ref<Tournament> tryFind(std::string_view tournamentId) const;
  /// The tournament to show first, which is never a boss.
  Ref<Tournament> getFirst();
  /// That, or else the first boss. Nothing for a belt without tournaments.
  Ref<Tournament> getFirstOrBoss();
  void formNullables();

  /// Each brings the closures of its tournaments up to date. A collection without an id counts as empty,
  Ref<BossTournaments> getBossTournament();
  Ref<NormalTournaments> getNormalTournament();
  Ref<TutorialTournaments> getTutorialTournament();
  Ref<SurvivalTournaments> getSurvivalTournament();
  Ref<GoldenEndlessTournaments> getGoldenEndlessTournament();
  /// or as absent for these three,
  Ref<GoldenProgressTournaments> getGoldenProgressTournament();
  Ref<ElementTournaments> getElementTournament();
  Ref<SDProgressTournaments> getSDProgressTournament();
  /// and as it is for this one.
  Ref<ChallengeTournaments> getChallengeTournament();

  /// The medals from which a tournament is revealed, in a belt that starts at `beltBottomBorder` medals.
  int getMinimalMedals(const Ref<Tournament>& tournament, int beltBottomBorder) const;
  bool hasMedals(const Ref<Tournament>& tournament, int beltBottomBorder, int playerMedals) const;
  /// The same with that player's border and medals.
  bool isReachedBy(const Ref<Tournament>& tournament, const Player& player) const;

  /// The one that the player has selected on the main menu.
  Ref<Tournament> SELECTED_TOURNAMENT;

 private:
  void Describe(Fields& fields) override;
  void AfterRead() override { formNullables(); }
  int getMedalsWithinBelt(const Ref<Tournament>& tournament) const;

  std::string belt;
  Ref<BossTournaments> bossTournaments;
  Ref<ChallengeTournaments> challengeTournaments;
  Ref<NormalTournaments> normalTournaments;
  Ref<SurvivalTournaments> survivalTournaments;
  Ref<ElementTournaments> elementTournaments;
  Ref<GoldenEndlessTournaments> goldenEndlessTournaments;
  Ref<GoldenProgressTournaments> goldenProgressTournaments;
  Ref<SDProgressTournaments> sdProgressTournaments;
  Ref<TutorialTournaments> tutorialTournaments;
};

/// One entry for each belt.
class Tournaments final : public ItemCollection<BeltTournaments> {
 public:
  using ItemCollection::ItemCollection;

  Ref<BeltTournaments> getBelt(std::string_view belt) const { return find(belt); }
};
