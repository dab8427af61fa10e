/*
 * Exercises small shared helpers: the message bus, time texts, scrambling, the job queue, the
 * object pool, sound, text reveals, screen margins, the wheel and swipes. Apart from the time
 * texts and the scrambling, the tests hang components on nodes of a scene and act on them. Where
 * an effect takes time, the test moves the game's clock on by frames or seconds before it reads
 * the outcome, so the order of calls and the length of the waits matter.
 */
#include "engine/host/audio.h"
#include "foundation/core/audio_controller.h"
#include "foundation/core/clock.h"
#include "foundation/core/main_thread_queue.h"
#include "foundation/core/message_manager.h"
#include "foundation/core/pool_components.h"
#include "foundation/core/smart_pool.h"
#include "foundation/core/tool_helper.h"
#include "foundation/core/utils.h"
#include "foundation/ui/screen_adapters.h"
#include "foundation/ui/small_behaviours.h"
#include "foundation/ui/swipes.h"
#include "foundation/ui/text_animations.h"
#include "scenes/kit/kit.h"
#include "support/driver_fixture.h"

namespace tavora {
namespace {

using Utilities = EngineTest;

// Appends its letter to a string that the listeners of a test share, so the string spells the
// order of delivery.
struct Listener : IMessageHandle {
  Listener(std::string& heard, char name) : heard(heard), name(name) {}
  void Handle(const Message&) override {
    heard += name;
    // Runs after the letter is recorded, so a listener can change the bus's list in the middle of
    // a delivery.
    if (react) react();
  }
  std::string& heard;
  char name;
  Action react;
};

TEST_F(Utilities, TheBusCallsEachHandlerOnceFromTheLastDownWhileTheListChanges) {
  constexpr auto kType = RuxMessageType::OnDataChange;
  auto& bus = Scene().AddChild("Bus").Add<MessageManager>();
  std::string heard;
  Listener a(heard, 'a'), b(heard, 'b'), c(heard, 'c'), late(heard, 'l');
  auto dead = std::make_unique<Listener>(heard, 'd');
  for (Listener* listener : {&a, &b, &b, dead.get(), &c}) bus.AddSubcriber(kType, *listener);
  // Destroyed while still subscribed: the bus must pass over it, so no 'd' is heard.
  dead.reset();
  Send(kType);
  // b was added twice but is heard once. The exchange empties the string for the second send.
  EXPECT_EQ(std::exchange(heard, ""), "cba");

  // c is called first, so its reaction comes before a's turn: a, just removed, must stay silent,
  // and late, just added, must not join the send in progress.
  c.react = [&] {
    bus.RemoveSubcriber(kType, a);
    bus.AddSubcriber(kType, late);
  };
  Send(kType);
  EXPECT_EQ(heard, "cb");
}

TEST_F(Utilities, TimeTextsAndDays) {
  // With true, hours show only when there are some. Fractions are cut, negative times become zero,
  // and whole days drop out: 25 hours leave 1.
  for (const auto& [seconds, text] : std::vector<std::pair<double, std::string>>{
           {95, "01:35"}, {3725, "01:02:05"}, {59.9, "00:59"}, {-5, "00:00"}, {25 * 3600, "01:00:00"}})
    EXPECT_EQ(ToolHelper::GetTextTime(seconds, true), text);
  EXPECT_EQ(ToolHelper::GetTextTime(95, false), "00:01:35");
  // Seconds count from the start of 2000, not 1970, so a minute and a half into that year is 90.
  EXPECT_EQ(ToolHelper::ConvertToUnixTime(*DateTime::From(2000, 1, 1, 0, 1, 30)), 90);
  const auto stamp = [](int year, int month, int day, int hour = 0) {
    return ToolHelper::ConvertToUnixTime(*DateTime::From(year, month, day, hour));
  };
  // Today is 2026-03-05; a year ago the day of the year was the same.
  for (const auto& [when, earlier] : std::vector<std::pair<double, bool>>{{stamp(2026, 3, 4, 23), true},
                                                                          {stamp(2025, 12, 31), true},
                                                                          {stamp(2025, 3, 5, 12), true},
                                                                          {stamp(2026, 3, 5), false},
                                                                          {stamp(2027, 1, 1), false}})
    EXPECT_EQ(ToolHelper::IsPassNextDay(when), earlier) << Utils::ConvertFromUnixTime(when).ToString();
  EXPECT_EQ(Clock::DayOf(stamp(2026, 3, 5, 23)), Clock::Today());
  // The same day of the year, one year apart, must not count as the same day.
  EXPECT_NE(Clock::DayOf(stamp(2025, 3, 5, 12)), Clock::Today());
  // A count too large for a date gives one in 2000.
  EXPECT_EQ(ToolHelper::ConvertFromUnixTime(1e300).Year(), 2000);
  // Outer spaces are ignored and the time of day is dropped.
  EXPECT_EQ(ToolHelper::ToDateTime(" 2024/02/29  10:30 ", '/').ToString(), "2024-02-29T00:00:00");
  // 2023 has no 29 February, so the result falls in year 1 instead of rolling over to March.
  EXPECT_EQ(ToolHelper::ToDateTime("2023-02-29").Year(), 1);
}

TEST(Scramble, WorksPerSixteenBitUnitAndIsItsOwnInverse) {
  // U+1F370 is the units D83C DF70; with the keys 'B' and 'C' they become D87E DF33, which is U+2FB33.
  const std::string scrambled = Utils::XOROperator("A\U0001F370é", "ABCDEFGHI");
  // 'A' with the key 'A' gives 0. The pair uses up two keys, so é meets the fourth, 'D'.
  EXPECT_EQ(DecodeUtf8(scrambled), (std::u32string{0, 0x2FB33, U'é' ^ U'D'}));
  EXPECT_EQ(Utils::XOROperator(scrambled, "ABCDEFGHI"), "A\U0001F370é");
}

TEST_F(Utilities, AFailingJobLeavesTheRestOfTheQueueForTheNextFrame) {
  auto& queue = Scene().AddChild("Queue").Add<MainThreadQueue>();
  int done = 0;
  queue.AddJob([] { throw std::runtime_error("bad job"); });
  // The inner job is added while the queue is being run, and still runs in that same frame.
  queue.AddJob([&] { queue.AddJob([&] { ++done; }); });
  driver->Frame();
  ExpectError("bad job");
  EXPECT_EQ(done, 0);
  driver->Frame();
  EXPECT_EQ(done, 1);
}

TEST_F(Utilities, ThePoolReusesTheLastObjectGivenBackAndResetsIt) {
  auto& pool = Scene().AddChild("Pool").Add<SmartPool>();
  const Template item = [](Node& parent) -> Node& {
    Node& node = parent.AddChild("Item");
    node.Add<AutoDeActiveAfterDelay>().delay = 1;
    return node;
  };
  Node& first = pool.Spawn(item, Scene());
  Node& second = pool.Spawn(item, Scene());
  second.scale = Vec2{3};
  // Giving second back twice must not make the pool hand it out twice.
  for (Node* object : {&first, &second, &second}) pool.Despawn(*object);
  first.Destroy();
  driver->Frame();
  // second was given back last, and its scale of 3 must be gone.
  EXPECT_EQ(&pool.Spawn(item, Scene()), &second);
  EXPECT_EQ(second.scale, Vec2{1});
  // first was destroyed while pooled and second is in use, so a new object has to be made.
  EXPECT_EQ(pool.Spawn(item, Scene()).name, "Item_02");
  // Outlasts the delay of 1 second, after which both live objects are back under the pool's
  // container.
  driver->Wait(1.1);
  EXPECT_EQ(pool.Container().ChildCount(), 2);
}

TEST_F(Utilities, TheSoundSwitchesSilenceTheirOwnKindAndLast) {
  const auto start = [&]() -> AudioController& {
    auto& audio = Scene().AddChild("Audio").Add<AudioController>();
    audio.soundGameplays = {"sfx_click"};
    driver->Frame();
    return audio;
  };
  AudioController& audio = start();
  PlaySound("sfx_click");
  audio.SetSFX(false);
  PlaySound("sfx_click");
  EXPECT_THAT(Audio().RecentEffects(), testing::ElementsAre("sfx_click"));
  audio.SetMusic(false);
  // The music comes back on half a second after it went off, and must still end at its full
  // original volume.
  driver->Wait(0.5);
  audio.SetMusic(true);
  driver->Wait(1.1);
  EXPECT_EQ(Audio().Music(), "music");
  EXPECT_FLOAT_EQ(Audio().MusicVolume(), audio.originVol);

  audio.SetMusic(false);
  Quit();
  Launch();
  // Both switches outlive the restart: a new controller starts with effects off and plays no
  // music.
  EXPECT_FALSE(start().SFX());
  EXPECT_EQ(Audio().Music(), "");
}

TEST_F(Utilities, ARevealCompletesAtTheStepThatItsLengthGives) {
  // Ten letters take 7 steps more than three, and a space costs one step more than a letter.
  for (const auto& [text, steps] : {std::pair{"abc", 13}, {"abcdefghij", 20}, {"a b", 14}}) {
    const auto reveal = kit::Label(Scene(), "Label", kit::kBody, text).With<VertexRevealAnimation>();
    reveal->FadeSpeed = 0;
    bool complete = false;
    reveal->OnCompleteAnimationFadeIn.Subscribe(*reveal, [&] { complete = true; });
    const double start = Time().now;
    reveal->StartAnimateVertexFadeInColors();
    ASSERT_TRUE(driver->WaitUntil([&] { return complete; }));
    // The first step falls at time zero, hence the 1 added: "abc" completes after 12 waits of
    // 0.25, or 3 seconds.
    EXPECT_NEAR((Time().now - start) / 0.25 + 1, steps, 0.01) << text;
  }
}

TEST_F(Utilities, ATallScreenGetsMarginsAndAFlightLandsEvenOnLongFrames) {
  Screen().size = {1080, 2400};
  const auto frame = kit::Box(kit::Screen(Scene(), "Screen"), "Frame").Fill().With<SafeArea>();
  bool landed = false;
  Scene().AddChild("Item").Add<DropItemFly>().DOMove(30, 30, 2.2f, [&] { landed = true; });
  // Six frames of 0.3 seconds give the flight 1.8 seconds in coarse jumps.
  for (int i = 0; i < 6; ++i) World::Current().Step(0.3);
  EXPECT_TRUE(landed);
  EXPECT_FLOAT_EQ(frame.node.anchorMin.y, 0.05f);
  EXPECT_FLOAT_EQ(frame.node.anchorMax.y, 0.95f);
}

TEST_F(Utilities, TheWheelRestsOnTheSectorWonAndTheZoneTellsSwipesFromPresses) {
  const auto wheel = kit::Box(Scene(), "Wheel").With<FortuneWheelManager>();
  // The first two sectors have no chance, so neither may win; results count from 0.
  wheel->RewardChance = {0, 0, 100, 100};
  wheel->Circle = wheel;
  wheel->TurnWheel();
  driver->Wait(4.1);
  EXPECT_EQ(wheel->Result, 2);
  EXPECT_FLOAT_EQ(wheel.node.rotation, 270);

  const auto zone = kit::Screen(Scene(), "Zone").With<TkSwipeZone>();
  CatchPointer(zone);
  std::vector<float> heard;
  zone->ZoneSwiped.Subscribe(*zone, [&](const TkSwipeEvent& swipe) { heard.push_back(swipe.SwipeAngle); });
  // Presses are noted as -1, to stand apart from the swipe angles in the same list.
  zone->ZonePressed.Subscribe(*zone, [&] { heard.push_back(-1); });
  for (const float length : {8, 49, 200}) {
    driver->Down({500, 500});
    driver->Move({500, 500 + length});
    driver->Up();
  }
  // Three drags give two events: 8 is a press, 200 a swipe, and 49, in between, is neither.
  EXPECT_THAT(heard, testing::ElementsAre(-1, testing::FloatEq(270)));
}

}  // namespace
}  // namespace tavora
