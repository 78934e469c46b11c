// A belt's tournaments in the shape in which the socket transport receives them.
#pragma once

#include "progression/model/belt_tournaments.h"

/// The tournaments of one kind, as a plain list.
template <class T>
class SKindTournaments final : public BaseObject {
 public:
  using List = std::vector<Ref<T>>;

  SKindTournaments() = default;
  explicit SKindTournaments(std::string id) : BaseObject(std::move(id)) {}
  // The list is taken by value and moved on. Inside the initializer, the name in the parentheses
  // is the parameter, not the member.
  SKindTournaments(List collection, std::string id) : BaseObject(std::move(id)), collection(std::move(collection)) {}

  // Returns a reference into this object, so it must not outlive the object.
  const List& getCollection() const { return collection; }

 private:
  void Describe(Fields& fields) override {
    // The base describes its own fields first, so the id is carried next to the list.
    BaseObject::Describe(fields);
    fields("collection", collection);
  }
  // Null entries are refused right after reading, because loops such as
  // KindTournaments::refreshTournament call through each entry without testing it.
  void AfterRead() override { RefuseNulls(collection, "collection"); }

  List collection;
};

using SBossTournaments = SKindTournaments<TournamentBoss>;
using SChallengeTournaments = SKindTournaments<TournamentChallenge>;
using SNormalTournaments = SKindTournaments<TournamentNormal>;
using SSurvivalTournaments = SKindTournaments<TournamentSurvival>;
using SElementTournaments = SKindTournaments<TournamentElement>;
using SGoldenEndlessTournaments = SKindTournaments<TournamentGoldenEndless>;
using SGoldenProgressTournaments = SKindTournaments<TournamentGoldenProgress>;
using SSDProgressTournaments = SKindTournaments<TournamentSDProgress>;
using STutorialTournaments = SKindTournaments<TournamentTutorial>;

/// Any of its parts may be missing.
class SBeltTournaments final : public BaseObject {
 public:
  // This word becomes the id of every collection that toBeltTournaments builds.
  const std::string& getBelt() const { return belt; }
  // This getter and those below hand out the part as it was received, so the caller has to test
  // for null.
  Ref<SBossTournaments> getBossTournaments() const { return bossTournaments; }
  Ref<SChallengeTournaments> getChallengeTournaments() const { return challengeTournaments; }
  Ref<SNormalTournaments> getNormalTournaments() const { return normalTournaments; }
  Ref<SSurvivalTournaments> getSurvivalTournaments() const { return survivalTournaments; }
  Ref<SElementTournaments> getElementTournaments() const { return elementTournaments; }
  Ref<SGoldenEndlessTournaments> getGoldenEndlessTournaments() const { return goldenEndlessTournaments; }
  Ref<SGoldenProgressTournaments> getGoldenProgressTournaments() const { return goldenProgressTournaments; }
  // Unlike its neighbours, this part is already of the collection type used in play, not an
  // SKindTournaments. Rebuilt accepts both, since it only asks a part for getCollection.
  Ref<SDProgressTournaments> getSdProgressTournaments() const { return sdProgressTournaments; }
  Ref<STutorialTournaments> getTutorialTournaments() const { return tutorialTournaments; }

  /// The four newer kinds count only when the golden and the score-difference parts all came with an id.
  Ref<BeltTournaments> toBeltTournaments() const;

 private:
  void Describe(Fields& fields) override;

  std::string belt;
  // The parts stay null until they are filled, and toBeltTournaments reads a null part as an empty
  // kind.
  Ref<SBossTournaments> bossTournaments;
  Ref<SChallengeTournaments> challengeTournaments;
  Ref<SNormalTournaments> normalTournaments;
  Ref<SSurvivalTournaments> survivalTournaments;
  Ref<SElementTournaments> elementTournaments;
  // This part, the golden progress part and the score-difference part are tested together: if one
  // lacks an id, none of the three is used.
  Ref<SGoldenEndlessTournaments> goldenEndlessTournaments;
  Ref<SGoldenProgressTournaments> goldenProgressTournaments;
  Ref<SDProgressTournaments> sdProgressTournaments;
  // Its own id is not tested, but it is used only when the three parts above pass.
  Ref<STutorialTournaments> tutorialTournaments;
};
