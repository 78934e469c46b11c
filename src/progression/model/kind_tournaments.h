// A belt's tournaments of one kind, in the order of play. The id of each collection is the belt's word.
#pragma once

#include "domain/model/item_collection.h"
#include "progression/model/tournament_boss.h"
#include "progression/model/tournament_challenge.h"
#include "progression/model/tournament_endless.h"
#include "progression/model/tournament_progress.h"

template <class T>
class KindTournaments : public ItemCollection<T> {
 public:
  using ItemCollection<T>::ItemCollection;

  void refreshTournament() {
    for (const Ref<T>& tournament : *this) tournament->refreshTournament();
  }
};

/// The medals that a progress kind pays decide when the later tournaments are revealed.
template <class T>
class ProgressTournaments : public KindTournaments<T> {
 public:
  using KindTournaments<T>::KindTournaments;

  int getTotalMedals() const {
    int medals = 0;
    for (const Ref<T>& tournament : *this) medals += tournament->getTotalMedals();
    return medals;
  }

  /// What the first level of the first tournament pays.
  int getMedalsFirst() const {
    if (this->isEmpty()) return 0;
    const bool skipsFirst = this->size() > 1 && isSkippedAsFirst(*this->get(0));
    return this->get(skipsFirst ? 1 : 0)->getMedalsFirst();
  }

  /// What the first levels of the tournaments before this one pay.
  int getMedalsPreviousFirst(const Ref<Tournament>& later) const {
    int medals = 0;
    for (const Ref<T>& tournament : *this) {
      if (tournament->Equals(later) || endsTheCount(*tournament)) break;
      medals += tournament->getFirstLevelMedals();
    }
    return medals;
  }

 private:
  /// A belt's final tournaments stand outside the order in which the others are revealed.
  virtual bool isSkippedAsFirst(const Tournament& tournament) const { return endsTheCount(tournament); }
  virtual bool endsTheCount(const Tournament& /*tournament*/) const { return false; }
};

class BossTournaments final : public KindTournaments<TournamentBoss> {
 public:
  using KindTournaments::KindTournaments;

  /// What the bosses before this one pay.
  int getTotalMedals(const Ref<Tournament>& later) const {
    const int position = getIndexOf(later->getId());
    return TournamentBoss::kMedals * (position < 0 ? size() : position);
  }
};

class SurvivalTournaments final : public KindTournaments<TournamentSurvival> {
 public:
  using KindTournaments::KindTournaments;
};

class GoldenEndlessTournaments final : public KindTournaments<TournamentGoldenEndless> {
 public:
  using KindTournaments::KindTournaments;
};

class ElementTournaments final : public ProgressTournaments<TournamentElement> {
 public:
  using ProgressTournaments::ProgressTournaments;
};

class ChallengeTournaments final : public ProgressTournaments<TournamentChallenge> {
 public:
  using ProgressTournaments::ProgressTournaments;
};

class GoldenProgressTournaments final : public ProgressTournaments<TournamentGoldenProgress> {
 public:
  using ProgressTournaments::ProgressTournaments;
};

class NormalTournaments final : public ProgressTournaments<TournamentNormal> {
 public:
  using ProgressTournaments::ProgressTournaments;

 private:
  bool endsTheCount(const Tournament& tournament) const override { return tournament.isFinalTournament(); }
};

class SDProgressTournaments final : public ProgressTournaments<TournamentSDProgress> {
 public:
  using ProgressTournaments::ProgressTournaments;

 private:
  bool isSkippedAsFirst(const Tournament& tournament) const override { return tournament.isFinalSDTournament(); }
};

class TutorialTournaments final : public ProgressTournaments<TournamentTutorial> {
 public:
  using ProgressTournaments::ProgressTournaments;

  /// What one pass over all their first levels pays.
  int getMedalsFirstCircleAll() const {
    int medals = 0;
    for (const Ref<TournamentTutorial>& tournament : *this) medals += tournament->getMedalsFirst();
    return medals;
  }

  /// Only the last of them is asked.
  bool hasFinishedAll() const { return !isEmpty() && getLast()->isLevelsOverLimit(); }

 private:
  bool endsTheCount(const Tournament& tournament) const override { return tournament.isFinalTournament(); }
};
