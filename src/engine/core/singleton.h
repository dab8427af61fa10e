// Classes with one instance in a world.
#pragma once

#include "engine/core/world.h"

namespace tavora {

/// For a class that decides by itself when an object becomes the instance.
template <class T>
class HasInstance {
 public:
  /// Throws while there is none.
  static T& Instance() {
    if (T* instance = TryInstance()) return *instance;
    throw std::logic_error(std::string("no instance of ") + typeid(T).name());
  }
  static T* TryInstance() { return WorldState<Slot>().instance.Get(); }

 protected:
  void BecomeInstance() { WorldState<Slot>().instance = static_cast<T*>(this); }

 private:
  struct Slot {
    Ref<T> instance;
  };
};

/// A component that becomes the instance when it wakes.
template <class T>
class Singleton : public Component, public HasInstance<T> {
 public:
  /// Keeps the node across scene changes, and destroys later duplicates.
  bool keepAcrossScenes = false;

 protected:
  virtual void OnRegistration() {}

  void Awake() final {
    if (keepAcrossScenes && this->TryInstance()) {
      SetEnabled(false);
      return GetNode().Destroy();
    }
    this->BecomeInstance();
    if (keepAcrossScenes) GetNode().KeepAcrossScenes();
    OnRegistration();
  }
};

}  // namespace tavora
