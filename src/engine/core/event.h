// Lists of listeners that tolerate change while they are walked and forget listeners that have died.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace tavora {

using Action = std::function<void()>;

/// Objects of one interface, in order of subscription. A walk visits each at most once, skips those removed
/// meanwhile and does not reach those added meanwhile.
template <class T>
class ListenerList {
 public:
  void Add(Ref<T> listener) {
    if (!Contains(listener)) listeners.push_back(std::move(listener));
  }
  void Remove(const Ref<T>& listener) { std::ranges::replace(listeners, listener, Ref<T>{}); }
  void Clear() { std::ranges::fill(listeners, Ref<T>{}); }
  bool Contains(const Ref<T>& listener) const { return std::ranges::find(listeners, listener) != listeners.end(); }
  int Count() const { return static_cast<int>(listeners.size() - std::ranges::count(listeners, Ref<T>{})); }

  void ForEach(auto&& visit) {
    const Walk walk(*this);
    for (size_t i = 0, count = listeners.size(); i < count; ++i)
      if (T* listener = listeners[i].Get()) visit(*listener);
  }
  void ForEachReversed(auto&& visit) {
    const Walk walk(*this);
    for (size_t i = listeners.size(); i-- > 0;)
      if (T* listener = listeners[i].Get()) visit(*listener);
  }

 private:
  // Removal only blanks an entry; the gaps close when the outermost walk ends.
  struct Walk {
    explicit Walk(ListenerList& list) : list(list) { ++list.walks; }
    ~Walk() {
      if (--list.walks == 0) std::erase(list.listeners, Ref<T>{});
    }
    ListenerList& list;
  };

  std::vector<Ref<T>> listeners;
  int walks = 0;
};

/// Callbacks, each of which ends with the object that subscribed it.
template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  void Subscribe(const Tracked& owner, Callback callback) {
    std::erase_if(entries, [](const auto& entry) { return !entry->owner; });
    entries.push_back(std::make_shared<Entry>(Entry{owner, std::move(callback)}));
  }
  void Unsubscribe(const Tracked& owner) {
    for (const auto& entry : entries)
      if (entry->owner.Get() == &owner) entry->owner = nullptr;
  }
  void Clear() {
    for (const auto& entry : entries) entry->owner = nullptr;
  }
  bool HasListeners() const {
    return std::ranges::any_of(entries, [](const auto& entry) { return static_cast<bool>(entry->owner); });
  }

  void operator()(Args... args) const {
    const auto snapshot = entries;
    for (const auto& entry : snapshot)
      if (entry->owner) entry->callback(args...);
  }

 private:
  struct Entry {
    Ref<const Tracked> owner;
    Callback callback;
  };
  std::vector<std::shared_ptr<Entry>> entries;
};

}  // namespace tavora
