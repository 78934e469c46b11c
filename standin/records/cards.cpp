/*
 * Turns moves, characters, skins and elixirs into JSON records, for a player's own collection and
 * for the catalogues. Card records grow in layers: `PoolItem` gives the common fields,
 * `UpgradableItem` adds level and element numbers for skins and characters, and `SkinRecord`,
 * `CharacterRecord` and `MoveRecord` add their own through `With`, where the added keys win. The
 * public functions choose the items and decide whether an owner's levels show, then wrap the
 * result as one collection or as one pool for each belt.
 */
#include "records/cards.h"

#include <fmt/format.h>

namespace standin {
namespace {

// `id` is only a label for the record: skins and characters pass the word "enchantment", moves
// pass their own id.
Json UpgradesRecord(const Upgrades& table, std::string_view id) {
  return {{"id", id},
          {"cardsLimit", table.cards},
          {"cost", table.cost},
          {"fire", table.fire},
          {"water", table.water},
          {"wind", table.wind},
          {"maxLvl", table.MaxLevel()},
          {"startingLvl", table.startingLevel},
          {"maxCards", table.TotalCards()}};
}

// Throws if the rarity or the belt lies outside its word list, because both are looked up with
// `at`.
Json PoolItem(const Card& card, std::string_view itemType) {
  return {{"id", card.id},
          {"name", card.name},
          {"itemType", itemType},
          {"description", card.description},
          {"setColor", card.element},
          {"rareness", kRarityWords.at(card.rarity)},
          {"sellable", false},
          {"price", 0},
          {"starter", card.starter},
          {"belt", kBeltWords.at(card.belt)},
          {"beltIndex", card.belt},
          {"poolIndex", card.poolIndex}};
}

Json UpgradableItem(const Content& content, const Card& card, const OwnedCard& owned, std::string_view itemType) {
  // A card without an upgrade table reports -1 for the next level, which also avoids asking
  // `CardsAt` about an empty table. `earthCoef` is set here because earth is not in `kElements`,
  // so the loop below never writes it.
  Json record = With(PoolItem(card, itemType),
                     {{"lvl", owned.level},
                      {"currentCards", owned.cards},
                      {"nextLevelCards", card.upgrades.cards.empty() ? -1 : card.upgrades.CardsAt(owned.level)},
                      {"enchantment", UpgradesRecord(card.upgrades, "enchantment")},
                      {"earthCoef", 0.0}});
  // The copy into a `std::string` is needed for `element + "Coef"`; two C strings cannot be added.
  // For a fire card of rarity 1, `fireCoef` is the coefficient of `rarities.at(1)` and `fireAdd`
  // the bonus at the owned level, while the water and wind fields are 0.
  for (const std::string element : kElements) {
    const bool has = element == card.element;
    record[element + "Coef"] = has ? content.rarities.at(card.rarity).coefficient : 0.0;
    record[element + "Add"] = has ? card.upgrades.BonusAt(element, owned.level) : 0.0;
  }
  return record;
}

// Without an owner, or when the owner lacks this skin, the record falls back to a default
// `OwnedCard` and is bound to "none". The wearer is looked up only for a skin that the owner has.
Json SkinRecord(const Content& content, const Skin& skin, const Account* owner = nullptr) {
  const OwnedCard* owned = owner ? FindById(owner->skins, skin.id) : nullptr;
  const OwnedCharacter* wearer = owned ? owner->WearerOf(skin) : nullptr;
  // A belt is given the gloves' position in `setPosition`, while `type` still names its real slot.
  // `Costumed` in the fighters' records relies on that `type` to find the slot again.
  return With(UpgradableItem(content, skin, owned ? *owned : OwnedCard{}, "SKIN"),
              {{"idSkin", skin.id},
               {"type", kSlotWords.at(skin.slot)},
               {"icon", skin.icon},
               {"rarity", skin.tier},
               {"equipName", skin.equipName},
               {"bindedTo", wearer ? wearer->id : "none"},
               {"bindedToIcon", wearer ? content.CharacterOf(wearer->id).icon : "none"},
               {"setName", skin.set},
               {"setPosition", skin.slot == kBeltSlot ? kGloves : skin.slot},
               {"maxLvl", skin.upgrades.MaxLevel()}});
}

template <typename Ids>
Json SkinRecords(const Content& content, const Ids& ids, const Account* owner = nullptr) {
  return Each(ids, [&](const std::string& id) { return SkinRecord(content, content.SkinOf(id), owner); });
}

// The last belt is included, so belt 2 gives three skins: white, yellow and orange.
// `content.belts` must be in the order of `kBeltWords`.
std::vector<std::string> BeltSkinsUpTo(const Content& content, BeltIndex last) {
  std::vector<std::string> ids;
  for (BeltIndex belt = kWhiteBelt; belt <= last; ++belt) ids.push_back(content.belts.at(belt).skin);
  return ids;
}

// The two lists are passed in because callers fill them differently: the catalogue leaves `worn`
// empty, `DressedCharacter` gives the same list twice, and `OwnCharacter` gives two different
// ones. `activeSkins` lists the worn ids in each case.
Json CharacterRecord(const Content& content, const OwnedCharacter& owned, Json skins, Json worn) {
  const Character& character = content.CharacterOf(owned.id);
  return With(UpgradableItem(content, character, owned, "CHARACTER"),
              {{"idCharacter", character.id},
               {"icon", character.icon},
               {"equipName", character.equipName},
               {"countryName", character.country},
               {"defaultGloves", character.defaults.at(kGloves)},
               {"defaultFeet", character.defaults.at(kFeet)},
               {"defaultKimono", character.defaults.at(kKimono)},
               {"activeSkins", owned.worn},
               {"activeSkinsObj", std::move(worn)},
               {"skins", std::move(skins)}});
}

/// The game resolves the worn skins from `skins`, so the catalogue need not carry them twice.
Json CatalogueCharacter(const Content& content, const Character& character) {
  // The temporary owned character has only an id and its default outfit, so its level and cards
  // are the defaults of `OwnedCard`.
  return CharacterRecord(content, {{character.id}, character.defaults}, SkinRecords(content, character.defaults),
                         Json::array());
}

// An empty pool is made for each belt first, so a pool's position equals its belt index and belts
// without items still appear. A purple item has belt 6 and lands in the seventh pool. Within a
// pool the items keep their order, and a belt outside the list throws.
template <typename Item, typename MakeRecord>
Json Pools(const std::vector<Item>& items, MakeRecord make) {
  Json pools = Each(kBeltWords, [](const char* belt) { return Collection(Json::array(), belt); });
  for (const Item& item : items) pools.at(item.belt).at("collection").push_back(make(item));
  return pools;
}

}  // namespace

// The `id` set here replaces the one from `PoolItem`: copy 1 of `ab_33` becomes `ab_33-1`, and
// `idAbility` keeps the plain id. `EquippedMoves` splits ids of this form at the hyphen, so the
// two must change together.
Json MoveRecord(const EquippedMove& equipped) {
  constexpr std::array kTurningMoves{"ab_33", "ab_41", "ab_52"};
  const auto& [move, row, copy] = equipped;
  // An element outside `kElements` counts as no enchantment, and `iconFull` is then the plain
  // icon.
  const bool enchanted = Contains(kElements, copy.element);
  // `type` joins two choices: a limb ending in "Fist" that aims at the head gives `PunchHead`, and
  // another limb that does not gives `KickBody`.
  Json record = With(
      PoolItem(move, "ABILITY"),
      {{"id", fmt::format("{}-{}", move.id, row)},
       {"idAbility", move.id},
       {"abRow", row},
       {"icon", move.icon},
       {"iconFull", enchanted ? move.icon + copy.element : move.icon},
       {"animationName", move.animation},
       {"type", fmt::format("{}{}", move.limb.ends_with("Fist") ? "Punch" : "Kick", move.toHead ? "Head" : "Body")},
       {"boneFollow", move.limb},
       {"velocity", move.velocity},
       {"timeScale", 1.0},
       {"blockBreak", 1.0},
       {"dynamicDistance", move.reach},
       {"rangeIndicator", 0.5 + (move.reach + 11) / 500},
       {"originalDuration", move.duration},
       {"points", move.points},
       {"combo", move.hits},
       {"reverse", Contains(kTurningMoves, move.id)},
       {"enchantment", copy.element},
       {"enchantmentLvl", copy.level},
       {"enchantmentAdd", move.upgrades.BonusAt(copy.element, copy.level)},
       {"enchantmentMax", move.upgrades.MaxLevel()},
       {"enchantmentValue", UpgradesRecord(move.upgrades, move.id)},
       {"startingLvl", move.upgrades.startingLevel}});
  // `refunds` may be shorter than the particle list: refunds of 5 and 2 give spark 5, drop 2, leaf
  // 0 and rock 0.
  for (size_t index = 0; index < kParticles.size(); ++index) {
    record[kParticles.at(index)] = index < copy.refunds.size() ? copy.refunds.at(index) : 0;
  }
  return record;
}

Json DressedCharacter(const Content& content, const OwnedCharacter& character, const Account* owner) {
  const Json worn = SkinRecords(content, character.worn, owner);
  return CharacterRecord(content, character, worn, worn);
}

Json OwnCharacter(const Content& content, const OwnedCharacter& character, const Account& owner) {
  const Outfit& defaults = content.CharacterOf(character.id).defaults;
  std::vector<std::string> own = BeltSkinsUpTo(content, owner.belt);
  // Only the slots before `kBeltSlot` come from the defaults, because the belts are already in the
  // list. A player with belt 2 gets those defaults followed by three belts.
  own.insert(own.begin(), defaults.begin(), defaults.begin() + kBeltSlot);
  // The own skins are drawn without an owner and show catalogue numbers; only the worn ones carry
  // the owner's levels and wearer.
  return CharacterRecord(content, character, SkinRecords(content, own), SkinRecords(content, character.worn, &owner));
}

// Walks the moves of the content, not of the account, so a move without copies still appears with
// an empty collection. The account needs an entry for each move.
Json MyAbilities(const World& world, const Account& account) {
  return Collection(Each(world.content.moves, [&](const Move& move) {
    const OwnedMove& owned = account.moves.at(move.id);
    // Starts again at 0 for each move, so that the row in the id is the copy's index in `copies`.
    int row = 0;
    const Json copies = Each(owned.copies, [&](const MoveCopy& copy) { return MoveRecord({move, row++, copy}); });
    return With(Collection(copies, move.id), {{"name", move.name},
                                              {"cards", owned.cards},
                                              {"setColor", move.element},
                                              {"beltIndex", move.belt},
                                              {"poolIndex", move.poolIndex}});
  }));
}

Json MyCharacters(const World& world, const Account& account) {
  return Collection(Each(account.characters,
                         [&](const OwnedCharacter& owned) { return OwnCharacter(world.content, owned, account); }));
}

Json MySkins(const World& world, const Account& account) {
  return Collection(Each(account.skins, [&](const OwnedCard& owned) {
    return SkinRecord(world.content, world.content.SkinOf(owned.id), &account);
  }));
}

// The belts follow from the account's rank, not from its owned skins, and are drawn without an
// owner.
Json MyBelts(const World& world, const Account& account) {
  return Collection(SkinRecords(world.content, BeltSkinsUpTo(world.content, account.belt)));
}

Json MyElixirs(const World& world, const Account& account) {
  // The return type must be written out, since a braced list gives the compiler nothing to deduce
  // it from.
  return Collection(Each(world.content.elixirs, [&](const Elixir& elixir) -> Json {
    const ElixirStock& stock = account.elixirs.at(elixir.id);
    return {{"id", elixir.id},
            {"idElixir", elixir.id},
            {"name", elixir.name},
            {"itemType", "ELIXIR"},
            {"description", elixir.description},
            {"setColor", elixir.color},
            {"rareness", kRarityWords.at(elixir.rarity)},
            {"sellable", false},
            {"price", 0},
            {"starter", false},
            {"lvl", 0},
            {"bonus", elixir.bonus},
            {"elixirType", elixir.type},
            {"elixirGroup", "UNIQUE"},
            {"icon", elixir.icon},
            {"count", stock.count},
            {"usedToday", stock.usedToday},
            {"resetTime", stock.resetTime},
            {"dailyLimit", elixir.dailyLimit}};
  }));
}

Json AllAbilities(const World& world) {
  return Pools(world.content.moves, [](const Move& move) {
    // `MoveRecord` needs a row and would give `ab_33-0`; the outer `With` puts the plain `ab_33`
    // back for the catalogue.
    return With(MoveRecord({move, 0, {.level = move.upgrades.startingLevel}}), {{"id", move.id}});
  });
}

Json AllCharacters(const World& world) {
  return Pools(world.content.characters,
               [&](const Character& character) { return CatalogueCharacter(world.content, character); });
}

Json AllSkins(const World& world) {
  // Works on a copy, because the belts are erased from it and the content must stay whole.
  // `AllBelts` lists the belts instead.
  std::vector<Skin> pieces = world.content.skins;
  std::erase_if(pieces, [](const Skin& skin) { return skin.slot == kBeltSlot; });
  return Pools(pieces, [&](const Skin& skin) { return SkinRecord(world.content, skin); });
}

Json AllBelts(const World& world) {
  return Collection(SkinRecords(world.content, BeltSkinsUpTo(world.content, kLastBelt)));
}

// Gives the same records as `AllCharacters`, but in one flat collection without pools.
Json Starters(const World& world) {
  Json starters = Json::array();
  for (const Character& character : world.content.characters) {
    if (character.starter) starters.push_back(CatalogueCharacter(world.content, character));
  }
  return Collection(starters);
}

}  // namespace standin
