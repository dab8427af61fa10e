// The containers that the main thread shares with the background senders.
#pragma once

#include <deque>
#include <limits>
#include <mutex>

#include "engine/core/event.h"

namespace tavora::vek {

template <class T>
class SharedValue {
 public:
  T Get() const {
    const std::lock_guard lock(mutex);
    return value;
  }
  /// What `question` says of the value, without copying it: the frame asks this, and must not allocate.
  template <class Question>
  bool Holds(Question question) const {
    const std::lock_guard lock(mutex);
    return question(value);
  }
  void Set(T next) {
    const std::lock_guard lock(mutex);
    value = std::move(next);
  }
  /// Only while it is still `expected`.
  bool Replace(const T& expected, T next) {
    const std::lock_guard lock(mutex);
    if (value != expected) return false;
    value = std::move(next);
    return true;
  }

 private:
  mutable std::mutex mutex;
  T value{};
};

/// First in, first out.
template <class T>
class ConcurrentQueue {
 public:
  void Enqueue(T item) {
    const std::lock_guard lock(mutex);
    items.push_back(std::move(item));
  }
  void EnqueueAll(const std::vector<T>& more) {
    const std::lock_guard lock(mutex);
    items.insert(items.end(), more.begin(), more.end());
  }
  std::vector<T> Take(size_t most = std::numeric_limits<size_t>::max()) {
    const std::lock_guard lock(mutex);
    const auto end = items.begin() + static_cast<std::ptrdiff_t>(std::min(most, items.size()));
    std::vector<T> taken(std::make_move_iterator(items.begin()), std::make_move_iterator(end));
    items.erase(items.begin(), end);
    return taken;
  }
  size_t Count() const {
    const std::lock_guard lock(mutex);
    return items.size();
  }

 private:
  mutable std::mutex mutex;
  std::deque<T> items;
};

/// An `Event` that any thread may subscribe to or raise. Listeners run on the thread that raises it.
template <class... Args>
class SharedEvent {
 public:
  void Subscribe(const Tracked& owner, typename Event<Args...>::Callback callback) {
    const std::lock_guard lock(mutex);
    event.Subscribe(owner, std::move(callback));
  }
  void Unsubscribe(const Tracked& owner) {
    const std::lock_guard lock(mutex);
    event.Unsubscribe(owner);
  }
  void operator()(Args... args) {
    const std::lock_guard lock(mutex);
    event(args...);
  }

 private:
  std::recursive_mutex mutex;
  Event<Args...> event;
};

}  // namespace tavora::vek
