/*
 * Queues jobs under a mutex and runs them in order on update.
 */
#include "foundation/core/main_thread_queue.h"

namespace tavora {

void MainThreadQueue::AddJob(Action action) {
  const std::lock_guard lock(mutex);
  // An empty action would end the loop in `Update` early.
  if (action) jobs.push_back(std::move(action));
}

void MainThreadQueue::Update() {
  while (const Action job = TakeJob()) job();
}

// The lock is released before the job runs, so a job may add another.
Action MainThreadQueue::TakeJob() {
  const std::lock_guard lock(mutex);
  if (jobs.empty()) return nullptr;
  Action job = std::move(jobs.front());
  jobs.pop_front();
  return job;
}

}  // namespace tavora
