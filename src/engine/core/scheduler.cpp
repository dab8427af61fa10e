/*
 * Holds routines as shared jobs and resumes each when its wait is over. Start runs a routine to
 * its first wait; after that ResumeDue serves the timed and next-frame waits, and
 * ResumeAtEndOfFrame the others before it drops the jobs that are over. Handles hold weak
 * references, so a dropped job reads as not running.
 */
#include "engine/core/scheduler.h"

#include <typeinfo>

#include "engine/core/world.h"

namespace tavora {

struct Job {
  Routine routine;
  Ref<Component> owner;
  // Tells a routine whose owner is gone from one that never had an owner; `owner` is null for
  // both.
  bool owned;
  Scheduler::Kind kind;
  bool stopped = false;
  Wait::Kind waitKind = Wait::Kind::NextFrame;
  double dueTime = 0;
  std::int64_t waitFrame = 0;

  bool Over() const { return stopped || (owned && !owner); }
};

namespace {

// Frame times are sums of fractions; without this a wait of a whole number of frames would last one more.
constexpr double kTimeTolerance = 1e-6;

void Resume(Job& job) {
  const Wait* wait = nullptr;
  const Component* owner = job.owner.Get();
  Guarded(owner ? typeid(*owner).name() : "a routine", [&] { wait = job.routine.Resume(); });
  if (!wait) {
    job.stopped = true;
    return;
  }
  job.waitKind = wait->kind;
  job.waitFrame = Time().frame;
  job.dueTime = (wait->kind == Wait::Kind::RealTime ? Time().realNow : Time().now) + wait->seconds - kTimeTolerance;
}

bool IsDue(const Job& job) {
  const FrameTime& time = Time();
  // Without the frame check a next-frame wait, due zero seconds from now, could resume again in
  // the same frame.
  if (job.waitFrame == time.frame || job.waitKind == Wait::Kind::EndOfFrame) return false;
  return (job.waitKind == Wait::Kind::RealTime ? time.realNow : time.now) >= job.dueTime;
}

}  // namespace

void RoutineHandle::Stop() {
  if (const auto live = job.lock()) live->stopped = true;
}

bool RoutineHandle::Running() const {
  const auto live = job.lock();
  return live && !live->Over();
}

RoutineHandle Scheduler::Start(Routine routine, Component* owner, Kind kind) {
  const auto job = std::make_shared<Job>(Job{std::move(routine), owner, owner != nullptr, kind});
  jobs.push_back(job);
  ++started;
  Resume(*job);
  return RoutineHandle(job);
}

void Scheduler::Stop(const Component& owner, Kind kind) {
  // Jobs are only marked here, so a routine may call this while ResumeWhere walks the list.
  for (const auto& job : jobs)
    if (job->kind == kind && job->owner.Get() == &owner) job->stopped = true;
}

void Scheduler::ResumeDue() { ResumeWhere(IsDue); }

void Scheduler::ResumeAtEndOfFrame() {
  ResumeWhere([](const Job& job) { return job.waitKind == Wait::Kind::EndOfFrame; });
  std::erase_if(jobs, [](const auto& job) { return job->Over(); });
}

void Scheduler::ResumeWhere(bool (*isDue)(const Job&)) {
  // The count is fixed beforehand: routines started during the walk have already run to their
  // first wait.
  for (size_t i = 0, count = jobs.size(); i < count; ++i) {
    Job& job = *jobs[i];
    if (!job.Over() && isDue(job)) Resume(job);
  }
}

}  // namespace tavora
