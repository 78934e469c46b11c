// Amounts of a currency, as prices carry them.
#pragma once

#include <string>

#include "domain/model/base_object.h"

/// The price of something in the shop.
class Valute final : public Record {
 public:
  Valute() = default;
  /// The icon follows from the currency.
  Valute(double price, std::string valute);
  Valute(double price, std::string valute, std::string icon);

  double getCost() const { return price; }
  void setCost(double value) { price = value; }
  void increaseCost(double value) { price += value; }
  void decreaseCost(double value) { price -= value; }
  void resetCost() { price = 1; }
  bool isFree() const { return price == 0; }
  /// The amount followed by its currency's glyph, or "Free".
  std::string getCostFull() const;

  const std::string& getValute() const { return valute; }
  const std::string& getIcon() const { return icon; }
  /// Leaves the icon as it is for a currency that has none.
  void populateIcon();

  bool isDiamond() const;
  bool isDolar() const;
  /// The particle of an element that is written in capitals.
  std::string getParticleType() const;

 private:
  void Describe(Fields& fields) override;

  double price = 0;
  std::string valute;
  std::string icon;
};

/// A whole amount with an id.
class Price final : public BaseObject {
 public:
  Price() = default;
  Price(int cost, std::string valute, std::string id);

  int getCost() const { return cost; }
  const std::string& getValute() const { return valute; }

 private:
  void Describe(Fields& fields) override;

  int cost = 0;
  std::string valute;
};
