// The bodies of the operations that buy, open or claim something.
#pragma once

#include <string>
#include <utility>

#include "host/json/json.h"

/// `id` is an item's id, a chest type or a preset number.
class Body_Buy {
 public:
  Body_Buy(std::string playerId, std::string id) : playerId(std::move(playerId)), id(std::move(id)) {}

  const std::string& getPlayerId() const { return playerId; }
  const std::string& getId() const { return id; }
  // Not virtual, so the type at the call decides which ToJson runs. MPostRequest stores its body
  // by value as TBody: with Body_Buy as TBody, a Body_BuyWithParticles would be cut down to its
  // base and lose its particles.
  Json ToJson() const;

 private:
  std::string playerId;
  std::string id;
};

class Body_BuyWithParticles : public Body_Buy {
 public:
  // particles comes first here, ahead of the base's two. All three are texts, so adding it after
  // the arguments of Body_Buy would compile and fill the wrong fields.
  Body_BuyWithParticles(std::string particles, std::string playerId, std::string id)
      : Body_Buy(std::move(playerId), std::move(id)), particles(std::move(particles)) {}

  Json ToJson() const;

 private:
  std::string particles;
};

class Body_BuyParticleBundle {
 public:
  Body_BuyParticleBundle(std::string playerId, std::string belt, int index)
      : playerId(std::move(playerId)), belt(std::move(belt)), index(index) {}

  const std::string& getPlayerId() const { return playerId; }
  const std::string& getBelt() const { return belt; }
  int getIndex() const { return index; }
  Json ToJson() const;

 private:
  std::string playerId;
  std::string belt;
  int index;
};

class Body_BuyValute {
 public:
  // An int and a bool convert into each other silently: passed the wrong way round, as true and 5,
  // they would be stored as diamondAmount 1 and isAd true.
  Body_BuyValute(std::string playerId, std::string type, int diamondAmount, bool isAd)
      : playerId(std::move(playerId)), type(std::move(type)), diamondAmount(diamondAmount), isAd(isAd) {}

  const std::string& getPlayerId() const { return playerId; }
  const std::string& getType() const { return type; }
  int getDiamondAmount() const { return diamondAmount; }
  Json ToJson() const;

 private:
  std::string playerId;
  std::string type;
  int diamondAmount;
  // Has no getter; it leaves the object only through ToJson.
  bool isAd;
};

class Body_BuyValutes {
 public:
  // Spark, drop, leaf: three ints in a row, so the compiler does not notice two of them swapped.
  Body_BuyValutes(std::string playerId, int sparkAmount, int dropAmount, int leafAmount, bool isAd)
      : playerId(std::move(playerId)),
        sparkAmount(sparkAmount),
        dropAmount(dropAmount),
        leafAmount(leafAmount),
        isAd(isAd) {}

  const std::string& getPlayerId() const { return playerId; }
  int getSparkAmount() const { return sparkAmount; }
  int getDropAmount() const { return dropAmount; }
  int getLeafAmount() const { return leafAmount; }
  Json ToJson() const;

 private:
  std::string playerId;
  int sparkAmount;
  int dropAmount;
  int leafAmount;
  bool isAd;
};

class Body_ChestGetItem {
 public:
  Body_ChestGetItem(std::string playerId, std::string slotId, int slotRow)
      : playerId(std::move(playerId)), slotId(std::move(slotId)), slotRow(slotRow) {}

  const std::string& getPlayerId() const { return playerId; }
  const std::string& getSlotId() const { return slotId; }
  int getSlotRow() const { return slotRow; }
  Json ToJson() const;

 private:
  std::string playerId;
  std::string slotId;
  // A number here and in the JSON, while the row of the ability bodies is a text.
  int slotRow;
};

class Body_ChestUnlock {
 public:
  Body_ChestUnlock(std::string playerId, std::string slotId)
      : playerId(std::move(playerId)), slotId(std::move(slotId)) {}

  const std::string& getPlayerId() const { return playerId; }
  const std::string& getSlotId() const { return slotId; }
  Json ToJson() const;

 private:
  std::string playerId;
  std::string slotId;
};

// Gives the same two keys as Body_DebugAddChest, but as a separate type, so neither is accepted in
// place of the other.
class Body_RedeemChest {
 public:
  Body_RedeemChest(std::string playerId, std::string chestType)
      : playerId(std::move(playerId)), chestType(std::move(chestType)) {}

  const std::string& getPlayerId() const { return playerId; }
  const std::string& getChestType() const { return chestType; }
  Json ToJson() const;

 private:
  std::string playerId;
  std::string chestType;
};

class Body_RedeemCode {
 public:
  Body_RedeemCode(std::string playerId, std::string code) : playerId(std::move(playerId)), code(std::move(code)) {}

  const std::string& getPlayerId() const { return playerId; }
  const std::string& getCode() const { return code; }
  Json ToJson() const;

 private:
  std::string playerId;
  // Kept exactly as given: nothing here trims it or changes its case.
  std::string code;
};

// The item goes out as itemId, not as id as in Body_Buy, so the two bodies do not replace each
// other.
class Body_Use {
 public:
  Body_Use(std::string playerId, std::string itemId) : playerId(std::move(playerId)), itemId(std::move(itemId)) {}

  const std::string& getPlayerId() const { return playerId; }
  const std::string& getItemId() const { return itemId; }
  Json ToJson() const;

 private:
  std::string playerId;
  std::string itemId;
};
