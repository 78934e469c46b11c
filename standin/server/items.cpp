// The operations that equip and upgrade moves, characters, skins and the block, switch presets, and buy the particles
// that an upgrade lacks.

#include "catalog/refusal.h"
#include "rules/loadout.h"
#include "rules/purchases.h"
#include "rules/upgrades.h"
#include "server/operations.h"

namespace standin {
namespace {

/// The upgrades of a move and of the block name their player "id".
Account& Upgrader(Call& call) { return call.Player(call.Text("id")); }

int ParseRow(const std::string& text) {
  // Rows are single digits; a longer text is no row, even when it reads as a number.
  Require(text.size() == 1, "Not a row: " + text);
  return ParseCount(text);
}

Json SwitchPreset(Call& call) {
  UsePreset(call.Sender(), call.Text("itemId"));
  return true;
}

Json PutOnMove(Call& call) {
  Account& account = call.Sender();
  EquipMove(call.world, account, call.Text("idOn"), ParseRow(call.Text("idOff")));
  return true;
}

/// The game sends "null" for the character taken off.
Json PutOnCharacter(Call& call) {
  EquipCharacter(call.Sender(), call.Text("idOn"));
  return true;
}

Json PutOnSkin(Call& call) {
  EquipSkin(call.world, call.Sender(), call.Text("idOn"), call.Text("idOff"));
  return true;
}

Json UpgradeMove(Call& call) {
  Account& account = Upgrader(call);
  EnchantMove(call.world, account, call.Text("idAbility"), ParseRow(call.Text("row")), call.Text("gem"));
  return true;
}

Json ChangeElement(Call& call) {
  Account& account = Upgrader(call);
  ConvertMove(call.world, account, call.Text("idAbility"), ParseRow(call.Text("row")), call.Text("enchantment"));
  return true;
}

Json TakeElementBack(Call& call) {
  Account& account = Upgrader(call);
  DisenchantMove(call.world, account, call.Text("idAbility"), ParseRow(call.Text("row")));
  return true;
}

/// Its path is "ability/block/enchant".
Json UpgradeBlock(Call& call) {
  Require(call.Segment(0) == "enchant", "Unknown operation: ability/block/" + call.Segment(0));
  EnchantBlock(call.world, Upgrader(call));
  return true;
}

Json UpgradeCharacter(Call& call) {
  Account& account = call.Sender();
  EnchantCharacter(call.world, account, call.Text("id"));
  return true;
}

Json UpgradeSkin(Call& call) {
  Account& account = call.Sender();
  EnchantSkin(call.world, account, call.Text("id"));
  return true;
}

Json BuyForDiamonds(Call& call) {
  Account& account = call.Sender();
  BuyParticles(call.world, account, call.Text("type"), call.Count("diamondAmount"), call.Flag("isAd"));
  return true;
}

Json BuyShortfall(Call& call) {
  Account& account = call.Sender();
  const std::array amounts{call.Count("sparkAmount"), call.Count("dropAmount"), call.Count("leafAmount")};
  BuyMissingParticles(call.world, account, amounts, call.Flag("isAd"));
  return true;
}

}  // namespace

void AddItemOperations(Operations& operations) {
  operations.insert({
      {"POST preset/use", SwitchPreset},
      {"POST ability/equip", PutOnMove},
      {"POST character/equip", PutOnCharacter},
      {"POST skin/equip", PutOnSkin},
      {"POST ability/enchant", UpgradeMove},
      {"POST ability/convert", ChangeElement},
      {"POST ability/disenchant", TakeElementBack},
      {"POST ability/block", UpgradeBlock},
      {"POST character/enchant", UpgradeCharacter},
      {"POST skin/enchant", UpgradeSkin},
      {"POST shop/buyvalute", BuyForDiamonds},
      {"POST shop/buyvalutes", BuyShortfall},
  });
}

}  // namespace standin
