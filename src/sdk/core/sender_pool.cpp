/*
 * Runs tasks on a few threads that take them from one queue. `Run` adds a task and wakes a thread,
 * and `Work` is the loop of each thread; `mutex` guards the queue between them.
 */
#include "sdk/core/sender_pool.h"

namespace tavora::vek {

void SenderPool::Run(BackgroundTask task) {
  if (!task) return;
  while (threads.size() < kThreads) threads.emplace_back([this](std::stop_token stop) { Work(stop); });
  const std::lock_guard lock(mutex);
  // Counted while still queued, so `Busy` covers waiting tasks as well as running ones.
  ++unfinished;
  tasks.push_back(std::move(task));
  hasTasks.notify_one();
}

void SenderPool::RunInOrder(BackgroundTask first, BackgroundTask second) {
  Run([first = std::move(first), second = std::move(second)](std::stop_token stop) {
    // An exception here leaves the whole task, so `second` is then skipped.
    if (first) first(stop);
    if (second) second(stop);
  });
}

void SenderPool::Work(std::stop_token stop) {
  std::unique_lock lock(mutex);
  // The wait can report a task even after a stop was asked for; the second check leaves that task
  // unrun.
  while (hasTasks.wait(lock, stop, [this] { return !tasks.empty(); }) && !stop.stop_requested()) {
    const BackgroundTask task = std::move(tasks.front());
    tasks.pop_front();
    // Released for the length of the task, so that other threads can take work and `Run` does not
    // wait for a send.
    lock.unlock();
    Guarded("a background send", [&] { task(stop); });
    --unfinished;
    lock.lock();
  }
}

}  // namespace tavora::vek
