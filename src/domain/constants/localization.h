// The languages that the server offers.
#pragma once

#include <string>

#include "domain/model/item_collection.h"

/// One language; its id is the language code.
class Localization final : public BaseObject {
 public:
  Localization() = default;
  Localization(std::string name, std::string id) : BaseObject(std::move(id)), name(std::move(name)) {}

  const std::string& getName() const { return name; }

 private:
  void Describe(Fields& fields) override {
    BaseObject::Describe(fields);
    fields("name", name);
  }

  std::string name;
};

class Localizations final : public ItemCollection<Localization> {
 public:
  using ItemCollection::ItemCollection;
};
