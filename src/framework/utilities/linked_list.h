// A ring of values with a cursor.
#pragma once

#include <deque>
#include <vector>

#include "host/core/ref.h"

/// Built by `Create` from a list, or by `SetFirst`, `AddNext` and `End`. Reaching for a missing node throws.
template <class T>
class MLinkedList final : public Shared {
 public:
  class MNode {
   public:
    MNode(T value, int index) : value(std::move(value)), index(index) {}

    const T& Value() const { return value; }
    MNode* Next() const { return next; }
    int Index() const { return index; }

    MNode& AddNext(MNode& node) {
      next = &node;
      return *this;
    }

   private:
    T value;
    MNode* next = nullptr;
    int index;
  };

  MLinkedList() = default;
  explicit MLinkedList(std::vector<T> arrayList) : arrayList(std::move(arrayList)) {}
  MLinkedList(const MLinkedList&) = delete;
  MLinkedList& operator=(const MLinkedList&) = delete;

  /// Builds the ring from the constructor's list, and leaves `Count` as it is.
  void Create() {
    first = current = &nodes.emplace_back(arrayList.at(0), 0);
    MNode* tail = first;
    for (int i = 1; i < std::ssize(arrayList); ++i) tail = tail->AddNext(nodes.emplace_back(arrayList[i], i)).Next();
    tail->AddNext(*first);
  }

  void SetFirst(T value) { first = last = current = &nodes.emplace_back(std::move(value), count++); }

  MLinkedList& AddNext(T value) {
    MNode& tail = Require(last);
    last = &nodes.emplace_back(std::move(value), count++);
    tail.AddNext(*last);
    return *this;
  }

  /// Closes the ring.
  void End() { Require(last).AddNext(Require(first)); }

  const T& GetCurrent() const { return Require(current).Value(); }
  const T& GetFirst() const { return Require(first).Value(); }
  const T& GetNext() const { return After(current).Value(); }
  int GetCurrentIndex() const { return Require(current).Index(); }
  /// The nodes added one by one, plus the calls of `QueNext`.
  int Count() const { return count; }

  void QueNext() {
    current = &After(current);
    ++count;
  }

  const T& GetCurrentQueNext() { return std::exchange(current, &After(current))->Value(); }

  /// Calls the action once for every node but the last.
  template <class Action>
  void Iterate(Action action) const {
    for (MNode* node = &After(first); node != first; node = &After(node)) action();
  }

 private:
  static MNode& Require(MNode* node) {
    if (!node) throw AbsentObjectError("The ring is empty or has not been closed");
    return *node;
  }

  static MNode& After(MNode* node) { return Require(Require(node).Next()); }

  std::vector<T> arrayList;
  std::deque<MNode> nodes;
  MNode* first = nullptr;
  MNode* last = nullptr;
  MNode* current = nullptr;
  int count = 0;
};
