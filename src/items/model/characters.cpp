/*
 * Pairs each character of a catalogue with the player's own by id, and builds one single-card set
 * for each pair in catalogue order.
 */
#include "items/model/characters.h"

void Characters::addSkinToAllCharacters(const Ref<Skin>& skin) {
  for (const Ref<Character>& character : *this) character->addSkin(skin);
}

std::vector<Ref<Set<Character>>> Characters::createCBSets(int beltIndex, const Ref<Characters>& myCharacters) {
  std::vector<Ref<Set<Character>>> sets;
  for (const Ref<Character>& listed : *this) {
    const Ref<Character> owned = myCharacters->find(listed->getId());
    const Ref<Character> shown = owned ? owned : New<Character>(*listed);
    shown->setLocked(!owned);
    for (const Ref<Character>& character : {listed, shown}) {
      character->setBeltIndex(beltIndex);
      // The size is read before the push below, so it is this set's own place in the result, 0 for
      // the first.
      character->setPoolIndex(int(sets.size()));
    }
    const std::string countOf = CountText(owned ? 1 : 0, 1);
    sets.push_back(New<Set<Character>>(countOf, shown->getSetColor(), List{shown}, listed->getName()));
  }
  return sets;
}
