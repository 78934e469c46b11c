/*
 * Builds the list of selectable countries from four fixed tables of names, one for each server
 * region. AddRegion turns each name into a CountryRegion with its region and flag sprite, and
 * Serialize() merges the four and sorts them by name. The overload with a table name starts from
 * that full list and picks either the featured countries or those with a given beginning. Nothing
 * is cached, so each call builds new objects.
 */
#include "social/model/country.h"

#include <span>

#include "domain/constants/sprite_names.h"
#include "host/core/string_utils.h"

namespace {

// The regions are those of the servers and differ in places from geography. The server knows the names as spelled here.
// clang-format off
constexpr const char* kEurope[] = {
    "Afghanistan", "Aland", "Albania", "Algeria", "Andorra", "Angola", "Armenia", "Austria", "Azerbaijan", "Bahrain",
    "Basque Country", "Belarus", "Belgium", "Benin", "Bosnia and Herzegovina", "Bulgaria", "Burkina Faso", "Burundi",
    "Cameroon", "Canary Islands", "Cape Verde", "Central African Republic", "Chad", "Cote dIvoire", "Croatia", "Cyprus",
    "Czech Republic", "Democratic Republic of the Congo", "Denmark", "Djibouti", "Egypt", "England",
    "Equatorial Guinea", "Eritrea", "Estonia", "Ethiopia", "Faroes", "Finland", "France", "Gabon", "Gambia", "Georgia",
    "Germany", "Ghana", "Gibraltar", "Greece", "Greenland", "Guernsey", "Guinea", "Guinea Bissau", "Hungary", "Iceland",
    "Iran", "Iraq", "Ireland", "Isle of Man", "Israel", "Italy", "Jersey", "Jordan", "Kazakhstan", "Kenya", "Kuwait",
    "Kyrgyzstan", "Laos", "Latvia", "Lebanon", "Lesotho", "Liberia", "Libya", "Liechtenstein", "Lithuania",
    "Luxembourg", "Macedonia", "Malawi", "Mali", "Malta", "Mauritania", "Moldova", "Monaco", "Montenegro", "Morocco",
    "Mozambique", "Nagorno Karabakh", "Namibia", "Netherlands", "Niger", "Nigeria", "Northern Cyprus", "Norway",
    "Pakistan", "Palestine", "Poland", "Portugal", "Qatar", "Republic of the Congo", "Romania", "Russia", "Rwanda",
    "San Marino", "Sao Tome and Principe", "Saudi Arabia", "Senegal", "Serbia", "Seychelles", "Sierra Leone",
    "Slovakia", "Slovenia", "Somalia", "Somaliland", "South Africa", "South Ossetia", "South Sudan", "Spain", "Sudan",
    "Sweden", "Switzerland", "Syria", "Tanzania", "Togo", "Turkey", "Turkmenistan", "Uganda", "Ukraine",
    "United Arab Emirates", "United Kingdom", "Uzbekistan", "Vatican City", "Wales", "Western Sahara", "Yemen",
    "Zambia", "Zimbabwe",
};

// A country's table alone decides what getRegion() returns, so India and Japan both get "oceania".
// Moving a name to another table changes its region but not its place in the sorted list.
constexpr const char* kOceania[] = {
    "Antarctica", "Australia", "Bangladesh", "Bhutan", "British Antarctic Territory", "Brunei", "Cambodia", "China",
    "Christmas Island", "Cocos Keeling Islands", "Comoros", "East Timor", "Fiji", "French Southern Territories", "Guam",
    "Hong Kong", "India", "Indonesia", "Japan", "Kiribati", "Macau", "Madagascar", "Malaysia", "Maldives",
    "Marshall Islands", "Mauritius", "Mayotte", "Micronesia", "Myanmar", "Nauru", "Nepal", "Niue", "Norfolk Island",
    "North Korea", "Northern Mariana Islands", "Palau", "Papua New Guinea", "Philippines", "Pitcairn Islands", "Samoa",
    "Singapore", "Solomon Islands", "South Korea", "Sri Lanka", "Swaziland", "Taiwan", "Thailand", "Tokelau", "Tonga",
    "Tuvalu", "Vanuatu", "Vietnam",
};

constexpr const char* kNorthAmerica[] = {
    "American Samoa", "Bahamas", "Belize", "Bermuda", "British Virgin Islands", "Canada", "Cayman Islands",
    "Cook Islands", "Costa Rica", "Cuba", "Curacao", "Dominica", "Dominican Republic", "El Salvador", "Guatemala",
    "Haiti", "Honduras", "Jamaica", "Martinique", "Mexico", "Montserrat", "Nicaragua", "Panama", "Puerto Rico",
    "Saint Barthelemy", "Saint Kitts and Nevis", "Saint Lucia", "Saint Martin", "Saint Vincent and the Grenadines",
    "Trinidad and Tobago", "Turks and Caicos Islands", "United States", "US Virgin Islands",
};

constexpr const char* kSouthAmerica[] = {
    "Anguilla", "Antigua and Barbuda", "Argentina", "Aruba", "Barbados", "Bolivia", "Botswana", "Brazil", "Chile",
    "Colombia", "Commonwealth", "Ecuador", "Falkland Islands", "French Polynesia", "Grenada", "Guyana", "Mongolia",
    "Netherlands Antilles", "New Caledonia", "New Zealand", "Oman", "Paraguay", "Peru", "Saint Helena", "Scotland",
    "South Georgia and the South Sandwich Islands", "Suriname", "Uruguay", "Venezuela", "Wallis And Futuna",
};

// These are looked up by name in the full list, so each must be spelled exactly as in its region's
// table above. Their order here is the order of the resulting list.
constexpr const char* kFeatured[] = {
    "Brazil", "India", "Indonesia", "United States", "Italy", "Russia", "Spain", "Iran", "Serbia", "Mexico",
};
// clang-format on

void AddRegion(Countries& countries, const char* region, std::span<const char* const> names) {
  // The name does triple duty: it becomes the id, the shown name and the key from which the flag
  // sprite is derived.
  for (const char* name : names) countries.add(New<CountryRegion>(name, region, sprite_names::FlagOf(name)));
}

}  // namespace

// Uses the name as the id too. It is taken by reference and copied twice, since both members need
// their own string.
CountryRegion::CountryRegion(const std::string& name, std::string region, std::string icon)
    : CountryRegion(name, name, std::move(region), std::move(icon)) {}

CountryRegion::CountryRegion(std::string id, std::string name, std::string region, std::string icon)
    : BaseObject(std::move(id)), name(std::move(name)), region(std::move(region)), icon(std::move(icon)) {}

// The quoted keys name the fields in the data, so renaming a member should leave its key alone.
void CountryRegion::Describe(Fields& fields) {
  BaseObject::Describe(fields);
  fields("name", name);
  fields("region", region);
  fields("icon", icon);
}

Ref<Countries> Countries::Serialize() {
  const auto all = New<Countries>();
  AddRegion(*all, "europe", kEurope);
  AddRegion(*all, "oceania", kOceania);
  AddRegion(*all, "northamerica", kNorthAmerica);
  AddRegion(*all, "southamerica", kSouthAmerica);
  // Compares lower-case copies, because plain byte order puts capitals before small letters: "US
  // Virgin Islands" would then come before "Uganda", but here it follows "Uruguay". The stored
  // names keep their case.
  std::ranges::sort(all->getCollection(), {},
                    [](const Ref<CountryRegion>& country) { return strings::ToLower(country->getName()); });
  return all;
}

Ref<Countries> Countries::Serialize(std::string_view table) {
  // The chosen list shares its entries with this one. They outlive it because the chosen list
  // holds references of its own.
  const Ref<Countries> all = Serialize();
  const auto chosen = New<Countries>();
  // "Top" has to be tested before the prefix search, where it would be taken as the beginning of a
  // name and match no country.
  if (table == countries_top10) {
    for (const char* name : kFeatured) chosen->add(all->findByName(name));
  } else {
    for (const Ref<CountryRegion>& country : *all) {
      // The match is case-sensitive, so "Z" finds Zambia and Zimbabwe but "z" finds nothing. The
      // entries stay in alphabetical order because the full list is already sorted.
      if (country->getName().starts_with(table)) chosen->add(country);
    }
  }
  return chosen;
}

// Returns null when no name matches exactly, case included.
Ref<CountryRegion> Countries::findByName(std::string_view name) const {
  const auto found = std::ranges::find(*this, name, &CountryRegion::getName);
  return found == end() ? nullptr : *found;
}

std::vector<std::string> Country::LoadCountryNames() {
  // The names come out in the sorted order of the full list, from Afghanistan to Zimbabwe.
  const Ref<Countries> all = Countries::Serialize();
  std::vector<std::string> names;
  for (const Ref<CountryRegion>& country : *all) names.push_back(country->getName());
  return names;
}
