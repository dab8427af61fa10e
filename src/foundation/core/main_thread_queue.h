// Runs on the main thread what other threads hand over.
#pragma once

#include <deque>
#include <mutex>

#include "engine/core/singleton.h"

namespace tavora {

class MainThreadQueue : public Singleton<MainThreadQueue> {
 public:
  MainThreadQueue() { keepAcrossScenes = true; }

  /// Safe on any thread; look the instance up on the main one.
  void AddJob(Action action);

 private:
  void Update() override;
  Action TakeJob();

  std::mutex mutex;
  std::deque<Action> jobs;
};

}  // namespace tavora
