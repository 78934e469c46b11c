// How everything outside the scene tree refers to nodes and components.
#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

#include "host/core/ref.h"

namespace host {

namespace slots {
/// The current generation of each slot. It is asked for several times for every object in every frame, so it is read
/// here, in line, and the table behind it keeps this pointer up to date. Before the first object it is one slot that
/// no handle matches.
inline constexpr std::uint32_t kNoSlots[] = {1};
inline constinit const std::uint32_t* generations = kNoSlots;
/// How many objects have been destroyed so far, so that a list knows when it may hold some that are gone.
inline constinit std::uint64_t retired = 0;
}  // namespace slots

/// A place in the table of living scene objects. Its generation grows when the object there is destroyed.
struct Slot {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;

  bool IsLive() const { return slots::generations[index] == generation; }
  bool operator==(const Slot&) const = default;
};

/// A node or a component.
class SceneObject : public Shared {
 public:
  SceneObject();
  SceneObject(const SceneObject&) : SceneObject() {}
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject() override { Retire(); }

  bool IsAbsent() const final { return !slot.IsLive(); }
  Slot GetSlot() const { return slot; }

  /// How many nodes and components are alive.
  static int LiveCount();

 protected:
  /// Makes every handle to this object absent.
  void Retire();

 private:
  Slot slot;
};

[[noreturn]] void ThrowDestroyed();

/// Tests as false once its object is destroyed, and then throws on use. `T` may be merely declared.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}

  template <class U>
  requires std::convertible_to<U*, T*> Handle(U* target) : object(target), slot(target ? target->GetSlot() : Slot()) {}

  template <class U>
  requires(!requires { typename U::Target; } && std::convertible_to<U*, T*>) Handle(U& target) : Handle(&target) {}

  /// The object, or null when it is gone.
  T* Get() const { return slot.IsLive() ? object : nullptr; }

  T* operator->() const {
    if (!slot.IsLive()) ThrowDestroyed();
    return object;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return slot.IsLive(); }
  bool operator==(const Handle&) const = default;

  using Target = T;

 private:
  T* object = nullptr;
  Slot slot;
};

/// Living objects of one kind, in the order they were added.
template <class T>
class HandleList {
 public:
  void Add(T& object) { handles.emplace_back(object); }

  /// Visits those that are there now. The visitor may add more, but must not visit this list again.
  template <class Visitor>
  void ForEach(Visitor&& visit) {
    if (compactedAt != slots::retired) {
      std::erase_if(handles, [](const Handle<T>& handle) { return !handle; });
      compactedAt = slots::retired;
    }
    for (std::size_t i = 0, count = handles.size(); i < count; ++i) {
      if (T* object = handles[i].Get()) visit(*object);
    }
  }

 private:
  std::vector<Handle<T>> handles;
  /// While no object has been destroyed since, every handle of the list is live.
  std::uint64_t compactedAt = 0;
};

}  // namespace host
