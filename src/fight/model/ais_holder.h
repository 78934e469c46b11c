// The opponents received so far, kept so that a level that is fought again has the same one.
#pragma once

#include <array>
#include <string>

#include "domain/model/item_collection.h"
#include "fight/model/ai.h"

class Ais final : public ItemCollection<Ai> {
 public:
  using ItemCollection::ItemCollection;

  /// The first opponent with that key, if any.
  Ref<Ai> getAiByLvl(std::string_view aiLvl) const;
  Ref<Ai> findByLvl(std::string_view lvlBelt) const { return getAiByLvl(lvlBelt); }
};

/// One collection for each kind of tournament, chosen by the first letter of its id. None of them is ever missing.
class AisHolder final : public Record {
 public:
  AisHolder() { formNullables(); }

  static bool isAiByLvl(std::string_view tournamentId) { return !tournamentId.starts_with('b'); }
  /// Both are empty for an id of no kind.
  static std::string getCollectionName(std::string_view tournamentId);
  Ref<Ais> getAisOnTournament(std::string_view tournamentId) const;
  Ref<Ais> getBoss() const { return getAisOnTournament("b"); }

  /// Keeps the opponent under the key `lvl` followed by `belt`.
  AisHolder& addAi(const Ref<Ai>& ai, std::string_view tournamentId, const std::string& lvl, const std::string& belt);
  void formNullables();
  void clear();

 private:
  void Describe(Fields& fields) override;
  void AfterRead() override { formNullables(); }

  std::array<Ref<Ais>, 9> collections;
};

/// A list of opponents without an id.
class AisList final : public Record {
 public:
  const std::vector<Ref<Ai>>& getCollection() const { return collection; }

 private:
  void Describe(Fields& fields) override;

  std::vector<Ref<Ai>> collection;
};

/// The same cache as plain lists, without the tutorial's.
class AisHolderObj final : public Record {
 public:
  Ref<AisList> getNormal() const { return normal; }
  Ref<AisList> getElement() const { return element; }
  Ref<AisList> getSurvival() const { return survival; }
  Ref<AisList> getChallenge() const { return challenge; }
  Ref<AisList> getBoss() const { return boss; }
  Ref<AisList> getEGolden() const { return egolden; }
  Ref<AisList> getPGolden() const { return pgolden; }
  Ref<AisList> getSDProgress() const { return sdprogress; }

 private:
  void Describe(Fields& fields) override;

  Ref<AisList> normal;
  Ref<AisList> element;
  Ref<AisList> survival;
  Ref<AisList> challenge;
  Ref<AisList> boss;
  Ref<AisList> egolden;
  Ref<AisList> pgolden;
  Ref<AisList> sdprogress;
};
