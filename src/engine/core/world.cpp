#include "engine/core/world.h"

#include "engine/core/prefetch.h"

namespace tavora {
namespace {

World* current = nullptr;

// After a stall, animations carry on from where they were instead of jumping to their ends.
constexpr double kLongestGameStep = 1.0 / 3;

// The start time is mixed in, or a restart with the same seed would repeat its instance ids.
std::uint64_t MixedSeed(std::uint64_t seed, DateTime start) {
  return Random(seed).Next() ^ static_cast<std::uint64_t>(static_cast<std::int64_t>(start.seconds * 1000));
}

}  // namespace

World::World(WallClock clock, std::uint64_t seed)
    : wallClock(clock), random(MixedSeed(seed, clock.Utc())), lookRandom(random.Next()) {
  if (current) throw std::logic_error("there is a world already");
  current = this;
}

World::~World() {
  scheduler.Clear();
  Lifecycle::Discard(scenes.Root());
  while (!services.empty()) {
    const std::shared_ptr<void> last = std::move(services.back());
    services.pop_back();
    std::erase_if(servicesByKey, [&](const auto& entry) { return entry.second == last.get(); });
  }
  current = nullptr;
}

World& World::Current() {
  if (!current) throw std::logic_error("there is no world");
  return *current;
}

bool World::Exists() { return current != nullptr; }

void ThrowNoSuchService(const std::type_info& type) {
  throw std::logic_error(fmt::format("no such service: {}", type.name()));
}

void World::Step(double realSeconds) {
  const double gameSeconds = std::min(realSeconds, kLongestGameStep) * time.scale;
  ++time.frame;
  time.realDelta = static_cast<float>(realSeconds);
  time.realNow += realSeconds;
  time.delta = static_cast<float>(gameSeconds);
  time.now += gameSeconds;
  wallClock.Advance(realSeconds);

  FetchAhead();
  lifecycle.StartPending();
  Poll();
  RunPosted();
  RunSystems(&System::BeforeUpdate);
  lifecycle.StartPending();
  lifecycle.Update();
  scheduler.ResumeDue();
  lifecycle.StartPending();
  RunSystems(&System::AfterUpdate);
  lifecycle.LateUpdate();
  scheduler.ResumeAtEndOfFrame();
  lifecycle.DestroyDoomed();
  lifecycle.StartPending();
  RunSystems(&System::AfterFrame);
}

// Drawing the last frame has pushed the tree out of the cache. Asked for all at once, its nodes arrive together, in
// the time that the frame's walks would wait for a few of them one by one.
void World::FetchAhead() {
  for (const NodeOrder::Entry& entry : fetchOrder.Of(scenes.Root())) PrefetchWhole(entry.node);
  lifecycle.FetchAhead();
}

void World::SetFocus(bool focused) {
  Lifecycle::NotifyFocus(scenes.Root(), focused);
  if (!focused) RunSystems(&System::Suspend);
}

void World::SetPaused(bool paused) {
  Lifecycle::NotifyPause(scenes.Root(), paused);
  if (paused) RunSystems(&System::Suspend);
}

void World::Quit() {
  Lifecycle::NotifyQuit(scenes.Root());
  RunSystems(&System::Suspend);
}

RoutineHandle World::RunAsync(Routine routine) {
  return scheduler.Start(std::move(routine), nullptr, Scheduler::Kind::Async);
}

void World::Post(Action action) {
  const std::lock_guard lock(postedMutex);
  posted.push_back(std::move(action));
}

void World::RunPosted() {
  std::vector<Action> actions;
  {
    const std::lock_guard lock(postedMutex);
    actions.swap(posted);
  }
  for (const Action& action : actions) Guarded("a posted action", action);
}

void World::Poll() { RunSystems(&System::Poll); }

bool World::Busy() {
  bool busy = false;
  systems.ForEach([&](const System& system) { busy = busy || system.Busy(); });
  return busy;
}

void World::RunSystems(void (System::*phase)()) {
  systems.ForEach([=](System& system) { Guarded(typeid(system).name(), [&] { (system.*phase)(); }); });
}

void World::Store(const void* key, std::shared_ptr<void> service) {
  servicesByKey[key] = service.get();
  services.push_back(std::move(service));
}

void* World::Lookup(const void* key) const {
  const auto found = servicesByKey.find(key);
  return found == servicesByKey.end() ? nullptr : found->second;
}

FrameTime& Time() { return World::Current().time; }

}  // namespace tavora
