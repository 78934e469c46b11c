/*
 * Copies, compares and binds a skin, and works out its row in a set. The wearer and the portrait
 * are two separate strings: bindTo writes both, resetBind only the first. A copied skin keeps both
 * bindings, so a copy meant for another character needs its own bindTo.
 */
#include "items/model/skin.h"

#include "items/model/character.h"

namespace {

constexpr char kNobody[] = "none";

// A new Skin has empty bindings while resetBind writes "none", so both must count as nobody.
bool NamesNobody(std::string_view binding) { return binding.empty() || binding == kNobody; }

}  // namespace

Skin::Skin(const Skin& source)
    : ItemCard(source),
      idSkin(source.idSkin),
      type(source.type),
      icon(source.icon),
      rarity(source.rarity),
      equipName(source.equipName),
      bindedTo(source.bindedTo),
      bindedToIcon(source.bindedToIcon),
      setName(source.setName),
      setPosition(source.setPosition) {
  // Replaces the id that the base copied, so a copy goes by its idSkin.
  id = idSkin;
}

bool Skin::Equals(const Ref<const BaseObject>& other) const {
  const auto skin = other.As<const Skin>();
  return skin && skin->idSkin == idSkin;
}

void Skin::setSetPosition() {
  // Gloves keep this 0, as does a belt.
  setPosition = 0;
  if (isFeet()) setPosition = 1;
  if (isKimono()) setPosition = 2;
}

Skin& Skin::bindTo(std::string idCharacter, std::string bindToIcon) {
  bindedTo = std::move(idCharacter);
  bindedToIcon = std::move(bindToIcon);
  return *this;
}

void Skin::resetBind() { bindedTo = kNobody; }

bool Skin::isNotBinded() const { return NamesNobody(bindedTo); }

bool Skin::isNotBindedToIconOK() const { return NamesNobody(bindedToIcon); }

bool Skin::isBindedToChar(const Ref<Character>& character) const { return bindedTo == character->getId(); }

void Skin::Describe(Fields& fields) {
  ItemCard::Describe(fields);
  fields("idSkin", idSkin);
  fields("type", type);
  fields("icon", icon);
  fields("rarity", rarity);
  fields("equipName", equipName);
  fields("bindedTo", bindedTo);
  fields("bindedToIcon", bindedToIcon);
  fields("setName", setName);
  fields("setPosition", setPosition);
}

void Skin::AfterRead() {
  itemType = ToString(ItemType::SKIN);
  ItemCard::AfterRead();
}
