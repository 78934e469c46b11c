// How each challenge of a bout turned out.
#pragma once

#include <map>
#include <string>

#include "host/core/ref.h"

class MEntity;
class MSVContent;
class Tournament;

/// The column of challenge rows that the win and the lose screen of a challenge share.
class ChallengeResults {
 public:
  using HitCounts = std::map<std::string, int>;

  void SetCounters(int newPerfectBlocks, int newRecievedHits, HitCounts newHitsWith);
  /// Builds the empty column on a canvas that is given to it.
  void Build(const Ref<MEntity>& canvas);
  /// Grows the column, with a judged row for each challenge of the tournament's current level.
  void SpawnChallenges(const Ref<Tournament>& tournament, bool won);
  void Shrink();

 private:
  Ref<MEntity> msvContentRoot;
  Ref<MSVContent> msvContent;
  int perfectBlocks = 0;
  int recievedHits = 0;
  HitCounts hitsWith;
};
