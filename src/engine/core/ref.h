// Handles that read as null once their target is destroyed, so that nothing dangles.
#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

#include "engine/core/prefetch.h"

namespace tavora {

/// The base of whatever a `Ref` can point at. Interfaces derive from it virtually.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() = default;

  std::weak_ptr<const void> Lifetime() const { return lifetime; }

 private:
  std::shared_ptr<const void> lifetime = std::make_shared<char>();
};

/// `T` may be incomplete wherever a `Ref<T>` is only declared, copied or tested.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* target) : target(target) {
    if (target) lifetime = target->Lifetime();
  }
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return lifetime.expired() ? nullptr : target; }
  /// Asks for the target's first `bytes` ahead of a walk that will read it. Nothing is read, so a target that is
  /// gone does no harm.
  void Prefetch(std::size_t bytes) const { tavora::Prefetch(target, bytes); }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (T* live = Get()) return *live;
    throw std::logic_error(target ? "followed a Ref whose target is destroyed" : "followed an empty Ref");
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* target = nullptr;
  std::weak_ptr<const void> lifetime;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Tracked> T>
Ref(T&) -> Ref<T>;

}  // namespace tavora
