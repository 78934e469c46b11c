/*
 * Holds the tournaments of a belt by kind, finds them by id and works out how many medals reveal
 * each. Missing collections are replaced by empty ones on construction, after reading and before
 * getFirst, which is why the other methods use them without a null test. The getters refresh a
 * collection before handing it out. The medal methods build on each other: isReachedBy calls
 * hasMedals, which compares with getMinimalMedals, which adds the belt's border to the sum from
 * getMedalsWithinBelt.
 */
#include "progression/model/belt_tournaments.h"

#include "domain/model/exceptions.h"
#include "domain/player/player.h"

namespace {

/// The final tournaments are revealed this far above the start of their belt.
constexpr int kFinalMedals = 1000;
constexpr int kFinalSDMedals = 2000;

// Takes the members by reference and replaces those that are null or report isNull; the rest stay
// untouched, so repeated calls do no harm. The fold calls `form` once per argument, each with its
// own collection type.
template <class... Collections>
void FormIfMissing(const std::string& belt, Ref<Collections>&... collections) {
  const auto form = [&]<class Collection>(Ref<Collection>& collection) {
    if (!collection || collection->isNull()) collection = New<Collection>(belt);
  };
  (form(collections), ...);
}

template <class Collection>
bool HasId(const Ref<Collection>& collection) {
  return collection && collection->exists();
}

// Refreshes in place and returns the same collection, not a copy. It must not be null.
template <class Collection>
Ref<Collection> Refreshed(const Ref<Collection>& collection) {
  collection->refreshTournament();
  return collection;
}

// The reference lets the new empty collection stay in the member, so later calls and the medal
// sums see the same object that the caller got.
template <class Collection>
Ref<Collection> RefreshedOrEmpty(Ref<Collection>& collection, const std::string& belt) {
  if (!HasId(collection)) collection = New<Collection>(belt);
  return Refreshed(collection);
}

// Leaves the member as it is and only hides it from the caller, who has to be ready for null. The
// medal sums go on using the member.
template <class Collection>
Ref<Collection> RefreshedOrAbsent(const Ref<Collection>& collection) {
  return HasId(collection) ? Refreshed(collection) : nullptr;
}

}  // namespace

BeltTournaments::BeltTournaments(const std::string& belt) : BaseObject(belt), belt(belt) { formNullables(); }

BeltTournaments::BeltTournaments(const std::string& belt, Ref<BossTournaments> boss,
                                 Ref<ChallengeTournaments> challenge, Ref<NormalTournaments> normal,
                                 Ref<SurvivalTournaments> survival, Ref<ElementTournaments> element,
                                 Ref<GoldenEndlessTournaments> goldenEndless,
                                 Ref<GoldenProgressTournaments> goldenProgress, Ref<SDProgressTournaments> sdProgress,
                                 Ref<TutorialTournaments> tutorial)
    : BaseObject(belt),
      belt(belt),
      bossTournaments(std::move(boss)),
      challengeTournaments(std::move(challenge)),
      normalTournaments(std::move(normal)),
      survivalTournaments(std::move(survival)),
      elementTournaments(std::move(element)),
      goldenEndlessTournaments(std::move(goldenEndless)),
      goldenProgressTournaments(std::move(goldenProgress)),
      sdProgressTournaments(std::move(sdProgress)),
      tutorialTournaments(std::move(tutorial)) {
  formNullables();
}

// Turns just the exception for an unknown kind into null; any other passes through.
Ref<Tournament> BeltTournaments::tryFind(std::string_view tournamentId) const {
  try {
    return find(tournamentId);
  } catch (const NotSupportedTypeException&) {
    return nullptr;
  }
}

Ref<Tournament> BeltTournaments::find(std::string_view tournamentId) const {
  // An empty id has no front character to read, so a blank takes its place and ends in the default
  // case, which throws. Two letters differ from their kind's name: 'd' stands for SD progress and
  // 'f' for golden progress, as 's' and 'g' are taken by survival and golden endless.
  switch (tournamentId.empty() ? ' ' : tournamentId.front()) {
    case 'b':
      return bossTournaments->find(tournamentId);
    case 'c':
      return challengeTournaments->find(tournamentId);
    case 'd':
      return sdProgressTournaments->find(tournamentId);
    case 'e':
      return elementTournaments->find(tournamentId);
    case 'f':
      return goldenProgressTournaments->find(tournamentId);
    case 'g':
      return goldenEndlessTournaments->find(tournamentId);
    case 'n':
      return normalTournaments->find(tournamentId);
    case 's':
      return survivalTournaments->find(tournamentId);
    case 't':
      return tutorialTournaments->find(tournamentId);
    default:
      throw NotSupportedTypeException(std::string(tournamentId));
  }
}

Ref<Tournament> BeltTournaments::getFirst() {
  // Each collection below is dereferenced, so none may be null.
  formNullables();
  // The order of the array is the order of preference. With no tutorial tournament but a normal
  // and a challenge one, the normal one is returned.
  const Ref<Tournament> firsts[] = {tutorialTournaments->getFirst(),      normalTournaments->getFirst(),
                                    challengeTournaments->getFirst(),     survivalTournaments->getFirst(),
                                    goldenEndlessTournaments->getFirst(), elementTournaments->getFirst(),
                                    sdProgressTournaments->getFirst(),    goldenProgressTournaments->getFirst()};
  for (const Ref<Tournament>& first : firsts) {
    if (first) return first;
  }
  return nullptr;
}

Ref<Tournament> BeltTournaments::getFirstOrBoss() {
  if (Ref<Tournament> first = getFirst()) return first;
  return bossTournaments->getFirst();
}

// A new kind must be added to this list, or its member can stay null where the medal sums and
// lookups dereference it.
void BeltTournaments::formNullables() {
  FormIfMissing(belt, bossTournaments, challengeTournaments, normalTournaments, survivalTournaments, elementTournaments,
                goldenEndlessTournaments, goldenProgressTournaments, sdProgressTournaments, tutorialTournaments);
}

Ref<BossTournaments> BeltTournaments::getBossTournament() { return RefreshedOrEmpty(bossTournaments, belt); }

Ref<NormalTournaments> BeltTournaments::getNormalTournament() { return RefreshedOrEmpty(normalTournaments, belt); }

Ref<TutorialTournaments> BeltTournaments::getTutorialTournament() {
  return RefreshedOrEmpty(tutorialTournaments, belt);
}

Ref<SurvivalTournaments> BeltTournaments::getSurvivalTournament() {
  return RefreshedOrEmpty(survivalTournaments, belt);
}

Ref<GoldenEndlessTournaments> BeltTournaments::getGoldenEndlessTournament() {
  return RefreshedOrEmpty(goldenEndlessTournaments, belt);
}

Ref<GoldenProgressTournaments> BeltTournaments::getGoldenProgressTournament() {
  return RefreshedOrAbsent(goldenProgressTournaments);
}

Ref<ElementTournaments> BeltTournaments::getElementTournament() { return RefreshedOrAbsent(elementTournaments); }

Ref<SDProgressTournaments> BeltTournaments::getSDProgressTournament() {
  return RefreshedOrAbsent(sdProgressTournaments);
}

// Neither replaced nor hidden when it has no id. It relies on formNullables for not being null.
Ref<ChallengeTournaments> BeltTournaments::getChallengeTournament() { return Refreshed(challengeTournaments); }

int BeltTournaments::getMinimalMedals(const Ref<Tournament>& tournament, int beltBottomBorder) const {
  // Kinds outside this test are revealed from 0 medals, whatever the belt's border. For a final
  // tournament that passes it, a border of 500 gives 500 + 1000 = 1500, so hasMedals is false at
  // 1499 and true at 1500.
  const bool needsMedals = tournament->isBoss() || tournament->isChallenge() || tournament->isProgress();
  return needsMedals ? ClampedSum(beltBottomBorder, getMedalsWithinBelt(tournament)) : 0;
}

bool BeltTournaments::hasMedals(const Ref<Tournament>& tournament, int beltBottomBorder, int playerMedals) const {
  return playerMedals >= getMinimalMedals(tournament, beltBottomBorder);
}

bool BeltTournaments::isReachedBy(const Ref<Tournament>& tournament, const Player& player) const {
  return hasMedals(tournament, player.getBeltBottomBorder(), player.getMedals());
}

int BeltTournaments::getMedalsWithinBelt(const Ref<Tournament>& tournament) const {
  // The final tournaments are tested first because their threshold is fixed: a later test for
  // their kind would give them a sum instead.
  if (tournament->isFinalTournament()) return kFinalMedals;
  if (tournament->isFinalSDTournament()) return kFinalSDMedals;
  if (tournament->isTutorial()) return tutorialTournaments->getMedalsPreviousFirst(tournament);
  if (tournament->isNormal()) {
    // A normal tournament waits for the tutorial's first circle, not for all of the tutorial's
    // medals as the kinds below do.
    return tutorialTournaments->getMedalsFirstCircleAll() + normalTournaments->getMedalsPreviousFirst(tournament);
  }

  int medals = tutorialTournaments->getTotalMedals();
  // A boss asks for the full totals of tutorial, normal, element and challenge tournaments, plus
  // the share of the boss collection. Golden and SD progress do not count towards it.
  if (tournament->isBoss()) {
    return medals + normalTournaments->getTotalMedals() + elementTournaments->getTotalMedals() +
           challengeTournaments->getTotalMedals() + bossTournaments->getTotalMedals(tournament);
  }

  // Each further kind waits for one level of every kind before it.
  medals += normalTournaments->getMedalsFirst();
  // From here the sum grows kind by kind, so the order of these lines sets the order of revealing.
  // With 30 tutorial medals and first levels worth 10 for normal, 10 for element and 5 for golden
  // progress, a challenge whose own predecessors give 20 needs 30 + 10 + 10 + 5 + 20 = 75.
  if (tournament->isElement()) return medals + elementTournaments->getMedalsPreviousFirst(tournament);
  medals += elementTournaments->getMedalsFirst();
  if (tournament->isGoldenProgress()) return medals + goldenProgressTournaments->getMedalsPreviousFirst(tournament);
  medals += goldenProgressTournaments->getMedalsFirst();
  if (tournament->isChallenge()) return medals + challengeTournaments->getMedalsPreviousFirst(tournament);
  medals += challengeTournaments->getMedalsFirst();
  return medals + sdProgressTournaments->getMedalsPreviousFirst(tournament);
}

// SELECTED_TOURNAMENT is not listed, so the selection is no part of the described data.
// Collections left out of the data are filled in by AfterRead.
void BeltTournaments::Describe(Fields& fields) {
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
