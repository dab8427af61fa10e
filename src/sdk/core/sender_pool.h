// The few threads on which analytics batches are sent.
#pragma once

#include <condition_variable>
#include <deque>
#include <thread>

#include "engine/core/world.h"

namespace tavora::vek {

/// Work for a background thread. It returns promptly once a stop is asked for.
using BackgroundTask = std::function<void(std::stop_token)>;

/// The threads start with the first task. Tasks that have not run when the pool ends are dropped.
class SenderPool : public System {
 public:
  static constexpr size_t kThreads = 3;

  /// Main thread only. An empty task is skipped.
  void Run(BackgroundTask task);
  /// One after the other, on one thread.
  void RunInOrder(BackgroundTask first, BackgroundTask second);
  bool Busy() const override { return unfinished > 0; }

 private:
  void Work(std::stop_token stop);

  std::mutex mutex;
  std::condition_variable_any hasTasks;
  std::deque<BackgroundTask> tasks;
  std::atomic<int> unfinished = 0;
  std::vector<std::jthread> threads;
};

}  // namespace tavora::vek
