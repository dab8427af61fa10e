/*
 * Pins down when components hear their callbacks and what ends a routine. Components write each
 * call into a log, or count it, and the tests run single frames or seconds between changes to see
 * which calls come at once and which wait for the frame. Switching nodes on and off answers
 * immediately, while starts, updates and destruction happen as a frame runs.
 */
#include "engine/core/state_machine.h"
#include "support/driver_fixture.h"

namespace tavora {
namespace {

using testing::ElementsAre;
using Calls = std::vector<std::string>;

// Logs each callback with its node's name, so that order can be checked across nodes. The log is
// held by reference and must outlive the component.
struct Recorder : Component {
  explicit Recorder(Calls& calls) : calls(calls) {}
  void Note(const char* call) { calls.push_back(GetNode().name + " " + call); }
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  Calls& calls;
};

struct Plain : Component {};

class Life : public EngineTest {
 protected:
  // Empties the log as it hands it over, so each expectation covers only what came since the last
  // one.
  Calls Take() { return std::exchange(calls, {}); }
  Calls calls;
};

TEST_F(Life, CallbacksComeInOrderAndWaitForTheWholeTemplate) {
  Node& root = Instantiate([&](Node& parent) -> Node& {
    Node& a = parent.AddChild("a");
    a.Add<Recorder>(calls);
    a.AddChild("b").Add<Recorder>(calls);
    Node& off = a.AddChild("off");
    off.Add<Recorder>(calls);
    // Switched off before the template is finished, this node is never woken, and none of its
    // calls appear below.
    off.SetActive(false);
    EXPECT_THAT(calls, testing::IsEmpty());
    return a;
  });
  EXPECT_THAT(Take(), ElementsAre("a awake", "b awake", "a enable", "b enable"));
  driver->Frame();
  EXPECT_THAT(Take(), ElementsAre("a start", "b start", "a update", "b update"));

  root.SetActive(false);
  driver->Frame();
  root.SetActive(true);
  // No second awake or start, and no update from the frame spent switched off.
  EXPECT_THAT(Take(), ElementsAre("a disable", "b disable", "a enable", "b enable"));

  const Ref child = root.Find("b");
  root.Destroy();
  EXPECT_TRUE(child) << "destruction waits for the end of the frame";
  driver->Frame();
  // The updates come first because the destroyed nodes live through the frame. A parent then
  // finishes its disable and destroy before its child begins.
  EXPECT_THAT(Take(), ElementsAre("a update", "b update", "a disable", "a destroy", "b disable", "b destroy"));
  EXPECT_FALSE(child);
  EXPECT_THROW(child->SetActive(true), std::logic_error);
}

struct Ticker : Component {
  void Update() override { ++updates; }
  void LateUpdate() override { ++lateUpdates; }
  int updates = 0, lateUpdates = 0;
};

// A component leaves the frame's lists while it is off, and comes back on them once however often it was switched.
TEST_F(Life, AComponentUpdatesOnceAFrameWhileOnAndNotAtAllWhileOff) {
  Node& node = Instantiate([](Node& parent) -> Node& { return parent.AddChild("ticker"); });
  Ticker& ticker = node.Add<Ticker>();
  const auto counts = [&] { return std::pair(ticker.updates, ticker.lateUpdates); };
  driver->Frame();
  EXPECT_EQ(counts(), std::pair(1, 1));

  node.SetActive(false);
  driver->Frame();
  driver->Frame();
  EXPECT_EQ(counts(), std::pair(1, 1));
  node.SetActive(true);
  node.SetActive(false);
  // Ends up on after three switches; a component listed twice would count 3 here and not 2.
  node.SetActive(true);
  driver->Frame();
  EXPECT_EQ(counts(), std::pair(2, 2));

  // The frame spent disabled adds nothing. The one after it makes 3, and the one after the node's
  // quick off and on makes 4.
  ticker.SetEnabled(false);
  driver->Frame();
  ticker.SetEnabled(true);
  driver->Frame();
  node.SetActive(false);
  node.SetActive(true);
  driver->Frame();
  EXPECT_EQ(counts(), std::pair(4, 4));
}

// Never returns by itself, so a count that stands still means the routine was stopped or its clock
// was. The counter is reached by pointer and must outlive the routine.
Routine CountSeconds(int* count, Wait wait) {
  while (true) {
    co_await wait;
    ++*count;
  }
}

TEST_F(Life, WhatStopsARoutineAndWhatDoesNot) {
  Node& node = Scene().AddChild("node");
  Plain& owner = node.Add<Plain>();
  int timed = 0, real = 0, async = 0, onWorld = 0;
  owner.StartRoutine(CountSeconds(&timed, Seconds(1)));
  owner.StartRoutine(CountSeconds(&real, RealSeconds(1)));
  owner.StartAsync(CountSeconds(&async, RealSeconds(1)));
  World::Current().RunAsync(CountSeconds(&onWorld, RealSeconds(1)));
  const auto afterASecond = [&] {
    driver->Wait(1);
    return std::vector{timed, real, async, onWorld};
  };
  // Disabling the component stops none of the four. After that, a time scale of 0 holds back only
  // the scaled wait, switching the node off ends the two begun with StartRoutine, destroying it
  // ends the async one, and the world's own keeps counting.
  owner.SetEnabled(false);
  EXPECT_THAT(afterASecond(), ElementsAre(1, 1, 1, 1));
  Time().scale = 0;
  EXPECT_THAT(afterASecond(), ElementsAre(1, 2, 2, 2));
  Time().scale = 1;
  node.SetActive(false);
  node.SetActive(true);
  EXPECT_THAT(afterASecond(), ElementsAre(1, 2, 3, 3));
  node.Destroy();
  EXPECT_THAT(afterASecond(), ElementsAre(1, 2, 3, 4));
}

Routine Inner(Calls* calls, bool fails) {
  co_await NextFrame();
  if (fails) throw std::runtime_error("broken step");
  calls->push_back("inner");
}

Routine Outer(Ref<Component> owner, Calls* calls, bool fails) {
  Routine inner = Inner(calls, fails);
  // An exception in the inner routine comes out here and ends this one too, so the failing owner
  // logs nothing.
  co_await inner;
  // Stopping takes effect at the next wait, so the line below still runs and the last one does
  // not.
  owner->StopAllRoutines();
  calls->push_back("stopped itself");
  co_await NextFrame();
  calls->push_back("went on");
}

TEST_F(Life, ARoutineThatStopsItselfRunsToItsNextWaitAndAnExceptionEndsOnlyItsOwn) {
  Plain& failing = Scene().AddChild("failing").Add<Plain>();
  Plain& sound = Scene().AddChild("sound").Add<Plain>();
  failing.StartRoutine(Outer(failing, &calls, true));
  sound.StartRoutine(Outer(sound, &calls, false));
  driver->Wait(0.1);
  EXPECT_THAT(calls, ElementsAre("inner", "stopped itself"));
  ExpectError("broken step");
}

TEST_F(Life, AStateMachineKeepsOneChildActiveAndStaysOnTheLast) {
  auto& machine = Instantiate<StateMachine>([&](Node& parent) -> Node& {
    Node& root = parent.AddChild("machine");
    auto& states = root.Add<StateMachine>();
    for (const char* name : {"one", "two"}) root.AddChild(name).Add<Recorder>(calls);
    states.defaultState = root.Child(0);
    return root;
  });
  driver->Frame();
  EXPECT_THAT(Take(), ElementsAre("one awake", "one enable", "one start", "one update"));
  // The first call moves on to two, and the second finds no later child and changes nothing. No
  // frame runs in between, so two is woken and enabled but never started.
  machine.Next();
  machine.Next();
  machine.ChangeState("one");
  EXPECT_THAT(Take(), ElementsAre("one disable", "two awake", "two enable", "two disable", "one enable"));
}

struct Keeper : Singleton<Keeper> {
  Keeper() { keepAcrossScenes = true; }
};

TEST_F(Life, AKeptInstanceOutlivesItsSceneAndItsDuplicatesButNotItsWorld) {
  const Ref first = Scene().AddChild("first").Add<Keeper>();
  const Ref duplicate = Scene().AddChild("second").Add<Keeper>();
  // Loading replaces the scene that both nodes were added to, so the first survives only because
  // it is marked to be kept.
  Scenes().Load("Test");
  driver->Frame();
  EXPECT_EQ(Keeper::TryInstance(), first.Get());
  EXPECT_TRUE(first && !duplicate);
  // A new launch brings a new world, which must not find the instance of the old one.
  Launch();
  EXPECT_EQ(Keeper::TryInstance(), nullptr);
}

}  // namespace
}  // namespace tavora
