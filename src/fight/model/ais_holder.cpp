/*
 * Sorts opponents into collections by the first letter of a tournament's id and finds them again
 * by their level key. One table ties each letter to a record key, a collection name and a slot,
 * and `KindOf` turns an id into that slot for the lookups. `formNullables` runs on construction
 * and after a read, so the other methods can use a slot without testing it.
 */
#include "fight/model/ais_holder.h"

namespace {

// Two kinds may name the same collection, as 'g' and 'f' do, and still have separate slots.
struct Kind {
  char letter;
  const char* key;
  const char* collectionName;
};

/// In the order of `AisHolder::collections`.
constexpr std::array<Kind, 9> kKinds{{
    {'n', "normal", "aisNormal"},
    {'e', "element", "aisElement"},
    {'s', "survival", "aisSurvival"},
    {'c', "challenge", "aisChallenge"},
    {'b', "boss", "aisBosses"},
    {'g', "egolden", "aisGolden"},
    {'f', "pgolden", "aisGolden"},
    {'d', "sdprogress", "aisSdprogress"},
    {'t', "tutorialais", "aisTutorial"},
}};

/// -1 for an id of no kind.
int KindOf(std::string_view tournamentId) {
  // Only the letter counts, not the key: an id starting with 's' gives 2, one starting with 'd'
  // gives 7, and an empty id gives -1.
  for (int i = 0; i < std::ssize(kKinds); ++i) {
    if (tournamentId.starts_with(kKinds[i].letter)) return i;
  }
  return -1;
}

}  // namespace

Ref<Ai> Ais::getAiByLvl(std::string_view aiLvl) const {
  if (isNull()) return nullptr;
  const auto found = std::ranges::find(*this, aiLvl, &Ai::getLvl);
  return found == end() ? nullptr : *found;
}

std::string AisHolder::getCollectionName(std::string_view tournamentId) {
  const int kind = KindOf(tournamentId);
  return kind < 0 ? "" : kKinds[kind].collectionName;
}

Ref<Ais> AisHolder::getAisOnTournament(std::string_view tournamentId) const {
  const int kind = KindOf(tournamentId);
  return kind < 0 ? nullptr : collections[kind];
}

AisHolder& AisHolder::addAi(const Ref<Ai>& ai, std::string_view tournamentId, const std::string& lvl,
                            const std::string& belt) {
  // Level "3" and belt "2" make the key "32". The opponent is renamed even when the id is of no
  // kind and nothing stores it.
  ai->setId(lvl + belt);
  ai->setLvl(lvl + belt);
  if (const Ref<Ais> ais = getAisOnTournament(tournamentId)) ais->add(ai);
  return *this;
}

void AisHolder::formNullables() {
  for (Ref<Ais>& ais : collections) {
    if (!ais || ais->isNull()) ais = New<Ais>();
  }
}

void AisHolder::clear() {
  // Emptied in place, so whoever already holds one of these collections sees it emptied too.
  for (const Ref<Ais>& ais : collections) ais->clear();
}

void AisHolder::Describe(Fields& fields) {
  for (int i = 0; i < std::ssize(kKinds); ++i) fields(kKinds[i].key, collections[i]);
}

void AisList::Describe(Fields& fields) { fields("collection", collection); }

void AisHolderObj::Describe(Fields& fields) {
  fields("normal", normal);
  fields("element", element);
  fields("survival", survival);
  fields("challenge", challenge);
  fields("boss", boss);
  fields("egolden", egolden);
  fields("pgolden", pgolden);
  fields("sdprogress", sdprogress);
}
