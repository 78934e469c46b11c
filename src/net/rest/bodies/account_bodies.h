// The bodies of the operations that concern an account, and of the development aids.
#pragma once

#include <string>
#include <utility>

#include "host/json/json.h"

// No setter changes the fields, and ToJson is const. MPostRequest calls ToJson anew for each
// attempt, up to four for one start (the first and three resends), so it must give the same result
// every time.
class Body_DebugAddBelt {
 public:
  // The texts are taken by value and moved in, so temporaries are not copied. The parameters hide
  // the fields of the same name: code added to the constructor's body would read the moved-from
  // parameters, not the stored values.
  Body_DebugAddBelt(std::string playerId, std::string beltId)
      : playerId(std::move(playerId)), beltId(std::move(beltId)) {}

  // Refers to the field itself, so the reference is good only while this body lives and is not
  // moved from.
  const std::string& getPlayerId() const { return playerId; }
  const std::string& getBeltId() const { return beltId; }
  Json ToJson() const;

 private:
  std::string playerId;
  std::string beltId;
};

class Body_DebugAddChest {
 public:
  Body_DebugAddChest(std::string playerId, std::string chestType)
      : playerId(std::move(playerId)), chestType(std::move(chestType)) {}

  const std::string& getPlayerId() const { return playerId; }
  const std::string& getChestType() const { return chestType; }
  Json ToJson() const;

 private:
  std::string playerId;
  std::string chestType;
};

class Body_DebugError {
 public:
  Body_DebugError(std::string playerId, std::string errorMessage)
      : playerId(std::move(playerId)), errorMessage(std::move(errorMessage)) {}

  const std::string& getPlayerId() const { return playerId; }
  const std::string& getErrorMessage() const { return errorMessage; }
  Json ToJson() const;

 private:
  std::string playerId;
  // Kept and sent whole; nothing here shortens it.
  std::string errorMessage;
};

class Body_PlayerChangeCountry {
 public:
  Body_PlayerChangeCountry(std::string playerId, std::string newCountryName)
      : playerId(std::move(playerId)), newCountryName(std::move(newCountryName)) {}

  const std::string& getPlayerId() const { return playerId; }
  const std::string& getNewCountryName() const { return newCountryName; }
  Json ToJson() const;

 private:
  std::string playerId;
  // Sent as newCountryName, whereas Body_PlayerCreate sends its country as countryName; the two
  // keys are not interchangeable.
  std::string newCountryName;
};

class Body_PlayerCreate {
 public:
  // Four texts in a row: the compiler does not notice a swapped pair. Swapping the last two would
  // send the platform as countryName.
  Body_PlayerCreate(std::string name, std::string idCharacter, std::string countryName, std::string platform)
      : name(std::move(name)),
        idCharacter(std::move(idCharacter)),
        countryName(std::move(countryName)),
        platform(std::move(platform)) {}

  const std::string& getName() const { return name; }
  const std::string& getIdCharacter() const { return idCharacter; }
  const std::string& getCountryName() const { return countryName; }
  const std::string& getPlatform() const { return platform; }
  Json ToJson() const;

 private:
  std::string name;
  std::string idCharacter;
  std::string countryName;
  std::string platform;
};

class Body_PlayerFBConnect {
 public:
  // Fields are initialised in the order of their declaration, whatever order this list has. Each
  // reads only its own parameter, so none depends on another being set first.
  Body_PlayerFBConnect(std::string playerID, std::string fbId, std::string fbEmail, std::string fbGender,
                       std::string fbName)
      : playerID(std::move(playerID)),
        fbId(std::move(fbId)),
        fbEmail(std::move(fbEmail)),
        fbGender(std::move(fbGender)),
        fbName(std::move(fbName)) {}

  const std::string& getPlayerID() const { return playerID; }
  const std::string& getFbId() const { return fbId; }
  const std::string& getFbEmail() const { return fbEmail; }
  const std::string& getFbGender() const { return fbGender; }
  const std::string& getFbName() const { return fbName; }
  Json ToJson() const;

 private:
  std::string playerID;
  std::string fbId;
  std::string fbEmail;
  std::string fbGender;
  std::string fbName;
};

class Body_PlayerOverrideAccount {
 public:
  Body_PlayerOverrideAccount(std::string currentId, std::string serviceId)
      : currentId(std::move(currentId)), serviceId(std::move(serviceId)) {}

  const std::string& getCurrentId() const { return currentId; }
  const std::string& getServiceId() const { return serviceId; }
  Json ToJson() const;

 private:
  std::string currentId;
  std::string serviceId;
};

class Body_PlayerServiceConnect {
 public:
  // The old id first, then the new one. Both are plain texts, so a swapped pair compiles and sends
  // them the wrong way round.
  Body_PlayerServiceConnect(std::string oldId, std::string newId) : oldId(std::move(oldId)), newId(std::move(newId)) {}

  const std::string& getOldId() const { return oldId; }
  const std::string& getNewId() const { return newId; }
  Json ToJson() const;

 private:
  std::string oldId;
  std::string newId;
};

/// The id of a player or of an account.
class Body_SingleId {
 public:
  // Explicit, as a constructor with one argument would otherwise let a bare std::string turn into
  // a body unnoticed.
  explicit Body_SingleId(std::string id) : id(std::move(id)) {}

  const std::string& getId() const { return id; }
  Json ToJson() const;

 private:
  std::string id;
};
