// The list of records that every collection type derives from.
#pragma once

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "domain/model/base_object.h"
#include "framework/debug.h"

/// Records in order, found by id or by `Equals`. One that was read without a "collection" key has no list at all,
/// and throws for anything that needs it.
template <class T>
class ItemCollection : public BaseObject {
 public:
  using List = std::vector<Ref<T>>;

  ItemCollection() : ItemCollection(List()) {}
  explicit ItemCollection(List collection) : ItemCollection("collection", std::move(collection)) {}
  explicit ItemCollection(std::string id, List collection = {})
      : BaseObject(std::move(id)), collection(std::move(collection)) {}

  /// The live list, not a copy.
  List& getCollection() { return collection.value(); }
  const List& getCollection() const { return collection.value(); }
  List& changeCollection(List newCollection) { return collection.emplace(std::move(newCollection)); }

  auto begin() const { return getCollection().begin(); }
  auto end() const { return getCollection().end(); }
  int size() const { return int(getCollection().size()); }
  virtual bool isEmpty() const { return size() == 0; }
  bool isNull() const { return !collection; }

  Ref<T> get(int index) const { return getCollection().at(index); }
  Ref<T> getAt(int index) const { return index >= 0 && index < size() ? get(index) : nullptr; }
  Ref<T> getFirst() const { return getAt(0); }
  Ref<T> getLast() const { return get(size() - 1); }

  List getFirst(int numberOfElements) const {
    if (numberOfElements < 0 || numberOfElements > size()) throw std::out_of_range("The collection is too short");
    return List(begin(), begin() + numberOfElements);
  }

  Ref<T> find(std::string_view wantedId) const { return getAt(getIndexOf(wantedId)); }
  Ref<T> find(const Ref<T>& obj) const { return getAt(indexOfEqual(obj)); }
  using BaseObject::exists;
  bool exists(std::string_view wantedId) const { return getIndexOf(wantedId) >= 0; }
  bool exists(const Ref<T>& obj) const { return indexOfEqual(obj) >= 0; }
  bool contains(std::string_view wantedId) const { return exists(wantedId); }

  /// Unlike `exists`, this asks the elements' `Equals`.
  bool contains(const Ref<T>& obj) const {
    return indexWhere([&](const Ref<T>& element) { return element->Equals(obj); }) >= 0;
  }

  int countOfOthers(std::string_view ownId) const {
    return int(std::count_if(begin(), end(), [&](const Ref<T>& element) { return element->getId() != ownId; }));
  }

  /// -1 when there is none.
  int getIndexOf(std::string_view wantedId) const {
    return indexWhere([&](const Ref<T>& element) { return element->getId() == wantedId; });
  }

  /// 0, not -1, when there is none.
  int getIndexOf(const Ref<T>& obj) const { return std::max(getIndexOf(obj->getId()), 0); }

  void add(Ref<T> obj) { getCollection().push_back(std::move(obj)); }

  ItemCollection& insert(Ref<T> obj) {
    add(std::move(obj));
    return *this;
  }

  void addAll(List list) {
    for (Ref<T>& obj : list) add(std::move(obj));
  }

  /// Replaces the equal element, or appends.
  Ref<T> update(Ref<T> obj) {
    const int index = indexOfEqual(obj);
    return index >= 0 ? getCollection()[index] = obj : getCollection().emplace_back(obj);
  }

  /// Replaces the equal element, or else the last: a newcomer to a leaderboard pushes its last entry out.
  Ref<T> updateNoInsert(Ref<T> obj) {
    const int index = indexOfEqual(obj);
    return getCollection().at(index >= 0 ? index : size() - 1) = obj;
  }

  bool remove(const Ref<T>& obj) { return removeAt(indexOfEqual(obj)); }
  bool remove(std::string_view unwantedId) { return removeAt(getIndexOf(unwantedId)); }
  void clear() { getCollection().clear(); }

  std::string ToString() const { return "ItemCollection{collection=" + WriteValue(collection).Dump() + "}"; }

  virtual void debug() const {
    MDebug::Log("size:" + std::to_string(size()));
    for (int i = 0; i < size(); ++i) MDebug::Log(std::to_string(i) + ": " + get(i)->getId());
  }

 protected:
  void Describe(Fields& fields) override {
    BaseObject::Describe(fields);
    if constexpr (std::default_initializable<T>) {
      fields("collection", collection);
    } else {
      // Elements that cannot be made from nothing, like abstract items, are only ever put in by code.
      fields.WriteOnly("collection", collection);
    }
  }

  void AfterRead() override {
    if (collection) RefuseNulls(*collection, "collection");
  }

 private:
  int indexWhere(const auto& matches) const {
    const auto found = std::find_if(begin(), end(), matches);
    return found == end() ? -1 : int(found - begin());
  }

  int indexOfEqual(const Ref<T>& obj) const {
    return indexWhere([&](const Ref<T>& element) { return obj->Equals(element); });
  }

  bool removeAt(int index) {
    if (index >= 0) getCollection().erase(begin() + index);
    return index >= 0;
  }

  std::optional<List> collection;
};
