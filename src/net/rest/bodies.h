// The bodies of the POST operations. Their keys, and the order of those, are what the server reads.
#pragma once

#include <string>

#include "host/json/json.h"

/// In the three ability bodies `id` is the player's, and the row travels as a text.
struct Body_AbilityConvert {
  std::string id;
  std::string idAbility;
  std::string row;
  std::string enchantment;
  Json ToJson() const;
};

struct Body_AbilityDisenchant {
  std::string id;
  std::string idAbility;
  std::string row;
  Json ToJson() const;
};

struct Body_AbilityEnchant {
  std::string id;
  std::string gem;
  std::string idAbility;
  std::string row;
  Json ToJson() const;
};

struct Body_AiGet {
  std::string playerId;
  std::string belt;
  std::string idTournament;
  std::string currentAiLvl;
  int progress;
  std::string element;
  Json ToJson() const;
};

/// `id` is an item's id, a chest type or a preset number.
struct Body_Buy {
  std::string playerId;
  std::string id;
  Json ToJson() const;
};

// ToJson is not virtual, so this one hides the base's instead of overriding it. The request has to
// be made with this exact type: copied into a Body_Buy, the object would lose `particles`.
struct Body_BuyWithParticles : Body_Buy {
  std::string particles;
  Json ToJson() const;
};

struct Body_BuyParticleBundle {
  std::string playerId;
  std::string belt;
  int index;
  Json ToJson() const;
};

struct Body_BuyValute {
  std::string playerId;
  std::string type;
  // Receives the `amount` of buyValute, in whatever unit `type` names.
  int diamondAmount;
  bool isAd;
  Json ToJson() const;
};

struct Body_BuyValutes {
  std::string playerId;
  int sparkAmount;
  int dropAmount;
  int leafAmount;
  bool isAd;
  Json ToJson() const;
};

struct Body_ChestGetItem {
  std::string playerId;
  std::string slotId;
  // A number, unlike the row of the ability bodies, which is a text.
  int slotRow;
  Json ToJson() const;
};

// Serves both unlock routes, the one for diamonds and the one for keys.
struct Body_ChestUnlock {
  std::string playerId;
  std::string slotId;
  Json ToJson() const;
};

// Shared by addBelt and addBeltWithRewards, so a new field would reach both routes.
struct Body_DebugAddBelt {
  std::string playerId;
  std::string beltId;
  Json ToJson() const;
};

struct Body_DebugAddChest {
  std::string playerId;
  std::string chestType;
  Json ToJson() const;
};

struct Body_DebugError {
  std::string playerId;
  std::string errorMessage;
  Json ToJson() const;
};

/// What `parrams` holds depends on the elixir.
struct Body_ElixirActivate {
  std::string playerId;
  std::string elixirId;
  // For example "t1-3-gold" for tournament "t1", old progress 3 and belt "gold", or just a slot
  // id.
  std::string parrams;
  Json ToJson() const;
};

// Holds the same fields as Body_Buy but stays a type of its own, so either can change without the
// other. Used for characters and skins.
struct Body_Enchant {
  std::string playerId;
  std::string id;
  Json ToJson() const;
};

// `idOn` and `idOff` are neighbouring strings, and braces fill fields in the order of declaration,
// so reordering them would swap their meaning without a compile error.
struct Body_Equip {
  std::string playerId;
  std::string idOn;
  std::string idOff;
  Json ToJson() const;
};

struct Body_PlayerChangeCountry {
  std::string playerId;
  std::string newCountryName;
  Json ToJson() const;
};

// Has no id, since it describes a player who is still to be created.
struct Body_PlayerCreate {
  std::string name;
  std::string idCharacter;
  std::string countryName;
  // "ANDROID", "IOS" or "EDITOR", as given by PlatformWord.
  std::string platform;
  Json ToJson() const;
};

struct Body_PlayerFBConnect {
  std::string playerID;
  std::string fbId;
  std::string fbEmail;
  std::string fbGender;
  std::string fbName;
  Json ToJson() const;
};

struct Body_PlayerOverrideAccount {
  std::string currentId;
  std::string serviceId;
  Json ToJson() const;
};

struct Body_PlayerServiceConnect {
  std::string oldId;
  std::string newId;
  Json ToJson() const;
};

// Names the chest by type, not by slot.
struct Body_RedeemChest {
  std::string playerId;
  std::string chestType;
  Json ToJson() const;
};

struct Body_RedeemCode {
  std::string playerId;
  std::string code;
  Json ToJson() const;
};

/// The id of a player or of an account.
struct Body_SingleId {
  std::string id;
  Json ToJson() const;
};

struct Body_TournamentLoseMatch {
  std::string playerId;
  std::string tournamentId;
  std::string belt;
  Json ToJson() const;
};

struct Body_TournamentSaveProgress {
  std::string playerId;
  std::string oldProgress;
  std::string tournamentId;
  bool ad;
  std::string belt;
  Json ToJson() const;
};

struct Body_TournamentWonMatch {
  std::string playerId;
  std::string tournamentId;
  std::string belt;
  Json ToJson() const;
};

struct Body_Use {
  std::string playerId;
  // An achievement's id arrives here already respelled for the platform.
  std::string itemId;
  Json ToJson() const;
};
