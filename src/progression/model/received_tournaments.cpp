/*
 * Turns the received lists of a belt into the collections that the game plays from. Each part goes
 * through Rebuilt, which gives every collection the belt's word as its id and leaves it empty when
 * the part is missing or does not count. The result therefore has a collection for each kind,
 * whatever was received.
 */
#include "progression/model/received_tournaments.h"

namespace {

bool HasId(const Ref<BaseObject>& part) { return part && part->exists(); }

template <class Collection, class Part>
Ref<Collection> Rebuilt(const std::string& belt, const Ref<Part>& part, bool counts = true) {
  // The null test comes first, so a missing part is never dereferenced, even when its kind counts.
  return part && counts ? New<Collection>(belt, part->getCollection()) : New<Collection>(belt);
}

}  // namespace

Ref<BeltTournaments> SBeltTournaments::toBeltTournaments() const {
  // One flag governs four kinds, tutorials included, though the tutorial part is not tested
  // itself. If the golden endless part has no id, for instance, received tutorials are dropped and
  // their collection starts empty.
  const bool hasNewerKinds = HasId(goldenEndlessTournaments) && HasId(goldenProgressTournaments) &&
                             HasId(sdProgressTournaments) && !sdProgressTournaments->isNull();
  return New<BeltTournaments>(
      belt, Rebuilt<BossTournaments>(belt, bossTournaments), Rebuilt<ChallengeTournaments>(belt, challengeTournaments),
      Rebuilt<NormalTournaments>(belt, normalTournaments), Rebuilt<SurvivalTournaments>(belt, survivalTournaments),
      Rebuilt<ElementTournaments>(belt, elementTournaments),
      Rebuilt<GoldenEndlessTournaments>(belt, goldenEndlessTournaments, hasNewerKinds),
      Rebuilt<GoldenProgressTournaments>(belt, goldenProgressTournaments, hasNewerKinds),
      Rebuilt<SDProgressTournaments>(belt, sdProgressTournaments, hasNewerKinds),
      Rebuilt<TutorialTournaments>(belt, tutorialTournaments, hasNewerKinds));
}

void SBeltTournaments::Describe(Fields& fields) {
  BaseObject::Describe(fields);
  fields("belt", belt);
  fields("bossTournaments", bossTournaments);
  fields("challengeTournaments", challengeTournaments);
  fields("normalTournaments", normalTournaments);
  fields("survivalTournaments", survivalTournaments);
  fields("elementTournaments", elementTournaments);
  fields("goldenEndlessTournaments", goldenEndlessTournaments);
  fields("goldenProgressTournaments", goldenProgressTournaments);
  fields("sdProgressTournaments", sdProgressTournaments);
  fields("tutorialTournaments", tutorialTournaments);
}
