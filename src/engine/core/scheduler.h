// Advances the routines of a world.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace tavora {

class Component;
struct Job;

/// Names a started routine, to stop it or to ask whether it still runs.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<Job> job) : job(std::move(job)) {}

  /// A routine that stops itself runs on to its next wait.
  void Stop();
  bool Running() const;

 private:
  std::weak_ptr<Job> job;
};

class Scheduler {
 public:
  /// Timed routines stop when their object is switched off; the other kinds end only with their component.
  enum class Kind { Timed, Async, Invoke };

  /// Runs `routine` to its first wait. Without an owner it lasts as long as the world.
  RoutineHandle Start(Routine routine, Component* owner, Kind kind);
  void Stop(const Component& owner, Kind kind);
  void ResumeDue();
  void ResumeAtEndOfFrame();
  void Clear() { jobs.clear(); }
  /// How many routines have started, so that a measurement can tell the frames in which one did.
  std::uint64_t Started() const { return started; }

 private:
  void ResumeWhere(bool (*isDue)(const Job&));

  std::vector<std::shared_ptr<Job>> jobs;
  std::uint64_t started = 0;
};

}  // namespace tavora
