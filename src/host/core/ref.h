// Shared, nullable references that throw where a pointer would be undefined.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>

/// Thrown on the use of an empty reference, or of a node or component that has been destroyed.
class AbsentObjectError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

/// The base of everything that a `Ref` can hold. Make such objects with `New`.
class Shared : public std::enable_shared_from_this<Shared> {
 public:
  Shared() = default;
  Shared(const Shared&) = default;
  Shared& operator=(const Shared&) = default;
  virtual ~Shared() = default;

  /// Whether references to this object test as false although they still hold it, like those to a destroyed view.
  virtual bool IsAbsent() const { return false; }
};

namespace ref_detail {
[[noreturn]] void ThrowEmpty();
[[noreturn]] void ThrowWrongType();
std::shared_ptr<const Shared> OwnerOf(const Shared& object);
}  // namespace ref_detail

/// A shared reference whose `->` throws when it is empty. `T` may be an interface, or merely declared.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const Ref&) = default;
  Ref(Ref&& other) noexcept : owner(std::move(other.owner)), object(std::exchange(other.object, nullptr)) {}

  /// Shares an object that `New` made: `*this`, or the end of a chain of setters. Not from within its constructor.
  template <class U>
  requires(!requires(U & other) { typename U::Element; } && std::convertible_to<U*, T*> &&
           std::convertible_to<U*, const Shared*>) Ref(U& shared)
      : owner(ref_detail::OwnerOf(shared)), object(&shared) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(Ref<U> other) : owner(std::move(other.owner)), object(other.object) {}

  Ref& operator=(Ref other) noexcept {
    owner.swap(other.owner);
    std::swap(object, other.object);
    return *this;
  }

  T* operator->() const {
    if (!object) ref_detail::ThrowEmpty();
    return object;
  }
  T& operator*() const { return *operator->(); }

  /// False when empty, and also when it holds a destroyed wrapper or view.
  explicit operator bool() const { return object && !owner->IsAbsent(); }
  bool operator==(std::nullptr_t) const { return !*this; }
  /// Whether it holds nothing at all, not even a destroyed wrapper or view.
  bool IsEmpty() const { return !object; }

  /// Whether both hold the very same object.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return owner == other.owner;
  }

  /// The same object as a `U`; empty when it is none.
  template <class U>
  Ref<U> As() const {
    U* const converted = dynamic_cast<U*>(object);
    return converted ? Ref<U>(owner, converted) : Ref<U>();
  }

  /// The same object as a `U`; throws when it is of another type. Empty stays empty.
  template <class U>
  Ref<U> To() const {
    Ref<U> converted = As<U>();
    if (object && !converted.object) ref_detail::ThrowWrongType();
    return converted;
  }

  using Element = T;

 private:
  template <class>
  friend class Ref;
  template <class>
  friend class WeakRef;
  template <class U, class... Arguments>
  friend Ref<U> New(Arguments&&... arguments);
  template <class U, class Allocator, class... Arguments>
  friend Ref<U> NewWith(const Allocator& allocator, Arguments&&... arguments);

  Ref(std::shared_ptr<const Shared> owner, T* object) : owner(std::move(owner)), object(object) {}

  std::shared_ptr<const Shared> owner;
  T* object = nullptr;
};

template <std::derived_from<Shared> T>
Ref(T&) -> Ref<T>;

template <class T, class... Arguments>
Ref<T> New(Arguments&&... arguments) {
  // The object and its counts in one allocation, as most of what a screen is built of is made here.
  std::shared_ptr<T> owner = std::make_shared<T>(std::forward<Arguments>(arguments)...);
  T* const object = owner.get();
  return Ref<T>(std::move(owner), object);
}

/// The same, with the block of the object and its counts from `allocator`.
template <class T, class Allocator, class... Arguments>
Ref<T> NewWith(const Allocator& allocator, Arguments&&... arguments) {
  std::shared_ptr<T> owner = std::allocate_shared<T>(allocator, std::forward<Arguments>(arguments)...);
  T* const object = owner.get();
  return Ref<T>(std::move(owner), object);
}

/// A reference that does not keep its object alive, for pointing back up: child to parent, a command to its holder.
template <class T>
class WeakRef {
 public:
  WeakRef() = default;

  template <class Source>
  requires std::convertible_to<Source, Ref<T>> &&
      (!std::same_as<std::remove_cvref_t<Source>, WeakRef>)WeakRef(Source&& source) {
    const Ref<T> strong = std::forward<Source>(source);
    owner = strong.owner;
    object = strong.object;
  }

  /// The object, or an empty reference when it is gone.
  Ref<T> Lock() const {
    auto alive = owner.lock();
    return alive ? Ref<T>(std::move(alive), object) : Ref<T>();
  }

  /// Holds the object until the end of the expression; throws when it is gone.
  Ref<T> operator->() const { return Lock(); }
  explicit operator bool() const { return bool(Lock()); }

  using Element = T;

 private:
  std::weak_ptr<const Shared> owner;
  T* object = nullptr;
};
