// The badges on a player's profile. They have nothing to do with the medals that fights pay.
#pragma once

#include <string>

#include "domain/model/item_collection.h"

class Medal final : public BaseObject {
 public:
  Medal() = default;
  Medal(std::string name, std::string date, int week, std::string icon, std::string id);

  const std::string& getName() const { return name; }
  const std::string& getDate() const { return date; }
  int getWeek() const { return week; }
  const std::string& getIcon() const { return icon; }
  bool isSeen() const { return seen; }
  void see() { seen = true; }

 private:
  void Describe(Fields& fields) override;

  std::string name;
  std::string date;
  int week = 0;
  std::string icon;
  bool seen = false;
};

class Medals final : public ItemCollection<Medal> {
 public:
  using ItemCollection::ItemCollection;

  List getUnseen() const;
  Medals& seeAllMedals();
};
