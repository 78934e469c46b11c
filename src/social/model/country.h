// The countries that a player can choose from.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "domain/model/item_collection.h"

class CountryRegion final : public BaseObject {
 public:
  CountryRegion() = default;
  CountryRegion(const std::string& name, std::string region, std::string icon);
  CountryRegion(std::string id, std::string name, std::string region, std::string icon);

  const std::string& getName() const { return name; }
  /// The region of the server that serves its players.
  const std::string& getRegion() const { return region; }
  /// The name of its sprite below "flags/".
  const std::string& getIcon() const { return icon; }

 private:
  void Describe(Fields& fields) override;

  std::string name;
  std::string region;
  std::string icon;
};

class Countries final : public ItemCollection<CountryRegion> {
 public:
  using ItemCollection::ItemCollection;

  /// The names of the tables that the chooser pages through: the featured countries, then one for each initial.
  static constexpr const char* countries_top10 = "Top";
  static constexpr std::array Letter_Countries{countries_top10,
                                               "A",
                                               "B",
                                               "C",
                                               "D",
                                               "E",
                                               "F",
                                               "G",
                                               "H",
                                               "I",
                                               "J",
                                               "K",
                                               "L",
                                               "M",
                                               "N",
                                               "O",
                                               "P",
                                               "Q",
                                               "R",
                                               "S",
                                               "T",
                                               "U",
                                               "V",
                                               "W",
                                               "Y",
                                               "Z"};

  /// Every country, in alphabetical order.
  static Ref<Countries> Serialize();
  /// One of the tables of `Letter_Countries`.
  static Ref<Countries> Serialize(std::string_view table);

  Ref<CountryRegion> findByName(std::string_view name) const;
};

/// A country without its region.
struct Country {
  static std::vector<std::string> LoadCountryNames();

  std::string Name;
  std::string Icon;
};
