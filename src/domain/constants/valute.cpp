/*
 * Turns a currency's name into what is shown for it: an icon, a price text or a particle. The name
 * is a plain string, and each method compares it with its own set of spellings, so a name that one
 * method knows may be unknown to another. The icon is stored and does not follow later changes by
 * itself.
 */
#include "domain/constants/valute.h"

#include "domain/constants/constants.h"
#include "domain/constants/constants_valute.h"
#include "host/core/string_utils.h"

// The body reads the member, not the parameter, which has been moved from by then. An unlisted
// currency leaves the icon empty.
Valute::Valute(double price, std::string valute) : price(price), valute(std::move(valute)) { populateIcon(); }

Valute::Valute(double price, std::string valute, std::string icon)
    : price(price), valute(std::move(valute)), icon(std::move(icon)) {}

// A negative price also reads "Free", though isFree holds for exactly 0 only.
std::string Valute::getCostFull() const {
  return price > 0 ? strings::FromNumber(price) + CONSTANTS_VALUTE::VALUTE_ICON(valute) : "Free";
}

// Only the exact "DOLAR" gets the dollar icon, while isDolar accepts four spellings.
void Valute::populateIcon() {
  if (valute == CONSTANTS_VALUTE::SPARK) icon = "Icon_Spark";
  if (valute == CONSTANTS_VALUTE::DROP) icon = "Icon_Drop";
  if (valute == CONSTANTS_VALUTE::LEAF) icon = "Icon_Leaf";
  if (valute == CONSTANTS_VALUTE::ROCK) icon = "Icon_Rock";
  if (valute == CONSTANTS_VALUTE::DIAMOND) icon = "Icon_Diamond";
  if (valute == "DOLAR") icon = "Icon_Dollar";
}

bool Valute::isDiamond() const { return strings::IsOneOf(valute, {"diamond", "diamonds", "DIAMOND", "DIAMONDS"}); }

bool Valute::isDolar() const { return strings::IsOneOf(valute, {"dolar", "dolars", "DOLAR", "DOLARS"}); }

// An unmatched name gives the text "ERROR", not an empty string, so callers must compare for it.
std::string Valute::getParticleType() const {
  if (valute == CONSTANTS::VALUTE_FIRE_CAPITAL) return CONSTANTS_VALUTE::SPARK;
  if (valute == CONSTANTS::VALUTE_WATER_CAPITAL) return CONSTANTS_VALUTE::DROP;
  if (valute == CONSTANTS::VALUTE_WIND_CAPITAL) return CONSTANTS_VALUTE::LEAF;
  if (valute == CONSTANTS::VALUTE_EARTH_CAPITAL) return CONSTANTS_VALUTE::ROCK;
  return "ERROR";
}

void Valute::Describe(Fields& fields) {
  fields("price", price);
  fields("valute", valute);
  fields("icon", icon);
}

Price::Price(int cost, std::string valute, std::string id)
    : BaseObject(std::move(id)), cost(cost), valute(std::move(valute)) {}

void Price::Describe(Fields& fields) {
  BaseObject::Describe(fields);
  fields("cost", cost);
  fields("valute", valute);
}
