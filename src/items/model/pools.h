// The records in which the server sends one belt's catalogue.
#pragma once

#include <string>
#include <vector>

#include "items/model/ability.h"
#include "items/model/character.h"
#include "items/model/skin.h"

/// An id and a list, without the operations of a collection.
template <class T>
class NamedList : public BaseObject {
 public:
  NamedList() = default;
  NamedList(std::string id, std::vector<Ref<T>> collection)
      : BaseObject(std::move(id)), collection(std::move(collection)) {}

  const std::vector<Ref<T>>& getCollection() const { return collection; }

 private:
  void Describe(Fields& fields) override {
    BaseObject::Describe(fields);
    fields("collection", collection);
  }

  void AfterRead() override { RefuseNulls(collection, "collection"); }

  std::vector<Ref<T>> collection;
};

class PoolAbilities final : public NamedList<Ability> {
 public:
  using NamedList::NamedList;
};

class PoolCharacters final : public NamedList<Character> {
 public:
  using NamedList::NamedList;
};

class PoolSkins final : public NamedList<Skin> {
 public:
  using NamedList::NamedList;
};
