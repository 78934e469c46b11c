// The bodies of the operations that change a loadout or report a match.
#pragma once

#include <string>
#include <utility>

#include "host/json/json.h"

/// In the three ability bodies `id` is the player's, and the row travels as a text.
class Body_AbilityConvert {
 public:
  // The row must be a text already: a caller that holds the number 2 in an int has to turn it into
  // "2" first, as an int variable does not convert to std::string.
  Body_AbilityConvert(std::string id, std::string idAbility, std::string row, std::string enchantment)
      : id(std::move(id)), idAbility(std::move(idAbility)), row(std::move(row)), enchantment(std::move(enchantment)) {}

  const std::string& getId() const { return id; }
  const std::string& getIdAbility() const { return idAbility; }
  const std::string& getRow() const { return row; }
  const std::string& getEnchantment() const { return enchantment; }
  Json ToJson() const;

 private:
  std::string id;
  std::string idAbility;
  std::string row;
  std::string enchantment;
};

// Carries neither a gem nor an enchantment: the player, the ability and the row are all it gives
// to tell what is meant.
class Body_AbilityDisenchant {
 public:
  Body_AbilityDisenchant(std::string id, std::string idAbility, std::string row)
      : id(std::move(id)), idAbility(std::move(idAbility)), row(std::move(row)) {}

  const std::string& getId() const { return id; }
  const std::string& getIdAbility() const { return idAbility; }
  const std::string& getRow() const { return row; }
  Json ToJson() const;

 private:
  std::string id;
  std::string idAbility;
  std::string row;
};

class Body_AbilityEnchant {
 public:
  // All four are texts, so arguments in the order of Body_AbilityConvert would still compile: its
  // idAbility, row and enchantment would be stored as gem, idAbility and row, each under the wrong
  // key.
  Body_AbilityEnchant(std::string id, std::string gem, std::string idAbility, std::string row)
      : id(std::move(id)), gem(std::move(gem)), idAbility(std::move(idAbility)), row(std::move(row)) {}

  const std::string& getId() const { return id; }
  const std::string& getGem() const { return gem; }
  const std::string& getIdAbility() const { return idAbility; }
  const std::string& getRow() const { return row; }
  Json ToJson() const;

 private:
  std::string id;
  std::string gem;
  std::string idAbility;
  std::string row;
};

class Body_AiGet {
 public:
  // progress is the only int, between currentAiLvl and element. Four texts come before it, and the
  // compiler does not notice two of them swapped.
  Body_AiGet(std::string playerId, std::string belt, std::string idTournament, std::string currentAiLvl, int progress,
             std::string element)
      : playerId(std::move(playerId)),
        belt(std::move(belt)),
        idTournament(std::move(idTournament)),
        currentAiLvl(std::move(currentAiLvl)),
        progress(progress),
        element(std::move(element)) {}

  const std::string& getPlayerId() const { return playerId; }
  const std::string& getBelt() const { return belt; }
  const std::string& getIdTournament() const { return idTournament; }
  const std::string& getCurrentAiLvl() const { return currentAiLvl; }
  // Returned by value, unlike the texts, so the result outlives the body.
  int getProgress() const { return progress; }
  const std::string& getElement() const { return element; }
  Json ToJson() const;

 private:
  std::string playerId;
  std::string belt;
  std::string idTournament;
  std::string currentAiLvl;
  int progress;
  std::string element;
};

/// What `parrams` holds depends on the elixir.
class Body_ElixirActivate {
 public:
  // Nothing here interprets parrams. It goes out as one JSON text, so a structure written inside
  // it arrives as a quoted text and not as nested JSON.
  Body_ElixirActivate(std::string playerId, std::string elixirId, std::string parrams)
      : playerId(std::move(playerId)), elixirId(std::move(elixirId)), parrams(std::move(parrams)) {}

  const std::string& getPlayerId() const { return playerId; }
  const std::string& getElixirId() const { return elixirId; }
  const std::string& getParrams() const { return parrams; }
  Json ToJson() const;

 private:
  std::string playerId;
  std::string elixirId;
  std::string parrams;
};

// The player's id has a field of its own here, playerId, so id is not the player's, as it is in
// the three ability bodies.
class Body_Enchant {
 public:
  Body_Enchant(std::string playerId, std::string id) : playerId(std::move(playerId)), id(std::move(id)) {}

  const std::string& getPlayerId() const { return playerId; }
  const std::string& getId() const { return id; }
  Json ToJson() const;

 private:
  std::string playerId;
  std::string id;
};

class Body_Equip {
 public:
  // The item to put on comes before the one to take off. A swapped pair compiles and reverses the
  // request. An empty idOn or idOff is still sent under its key, as an empty text.
  Body_Equip(std::string playerId, std::string idOn, std::string idOff)
      : playerId(std::move(playerId)), idOn(std::move(idOn)), idOff(std::move(idOff)) {}

  const std::string& getPlayerId() const { return playerId; }
  const std::string& getIdOn() const { return idOn; }
  const std::string& getIdOff() const { return idOff; }
  Json ToJson() const;

 private:
  std::string playerId;
  std::string idOn;
  std::string idOff;
};

// Has the same fields as Body_TournamentWonMatch and gives the same JSON for the same values. The
// body alone does not tell a loss from a win, so that has to come from the address it is posted
// to.
class Body_TournamentLoseMatch {
 public:
  Body_TournamentLoseMatch(std::string playerId, std::string tournamentId, std::string belt)
      : playerId(std::move(playerId)), tournamentId(std::move(tournamentId)), belt(std::move(belt)) {}

  const std::string& getPlayerId() const { return playerId; }
  const std::string& getTournamentId() const { return tournamentId; }
  const std::string& getBelt() const { return belt; }
  Json ToJson() const;

 private:
  std::string playerId;
  std::string tournamentId;
  std::string belt;
};

class Body_TournamentSaveProgress {
 public:
  // oldProgress is a text, although Body_AiGet holds its progress as an int, so a value taken from
  // there has to be converted: 5 becomes "5".
  Body_TournamentSaveProgress(std::string playerId, std::string oldProgress, std::string tournamentId, bool ad,
                              std::string belt)
      : playerId(std::move(playerId)),
        oldProgress(std::move(oldProgress)),
        tournamentId(std::move(tournamentId)),
        ad(ad),
        belt(std::move(belt)) {}

  const std::string& getPlayerId() const { return playerId; }
  const std::string& getOldProgress() const { return oldProgress; }
  const std::string& getTournamentId() const { return tournamentId; }
  bool isAd() const { return ad; }
  const std::string& getBelt() const { return belt; }
  Json ToJson() const;

 private:
  std::string playerId;
  std::string oldProgress;
  std::string tournamentId;
  bool ad;
  std::string belt;
};

// A type of its own despite the equal fields: the compiler does not accept it where
// Body_TournamentLoseMatch is expected.
class Body_TournamentWonMatch {
 public:
  Body_TournamentWonMatch(std::string playerId, std::string tournamentId, std::string belt)
      : playerId(std::move(playerId)), tournamentId(std::move(tournamentId)), belt(std::move(belt)) {}

  const std::string& getPlayerId() const { return playerId; }
  const std::string& getTournamentId() const { return tournamentId; }
  const std::string& getBelt() const { return belt; }
  Json ToJson() const;

 private:
  std::string playerId;
  std::string tournamentId;
  std::string belt;
};
