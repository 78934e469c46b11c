// The root of the game's records.
#pragma once

#include <string>

#include "domain/model/record.h"

/// A record with an id. Two records are equal when their ids are.
class BaseObject : public Record {
 public:
  BaseObject() = default;
  explicit BaseObject(std::string id) : id(std::move(id)) {}

  virtual bool Equals(const Ref<const BaseObject>& other) const;
  const std::string& getId() const { return id; }
  BaseObject& setId(std::string newId);
  bool exists() const { return !id.empty(); }

  std::string getJson() const;
  void debug() const;

 protected:
  void Describe(Fields& fields) override;

  std::string id;
};
