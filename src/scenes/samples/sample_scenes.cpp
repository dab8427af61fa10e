/*
 * Builds the screens of the SDK's samples and registers each one under its scene name. A builder
 * makes a page, puts the sample's component on it and stores the widgets in that component's
 * fields, through which the component can fill and read them. The table kScenes pairs names with
 * builders and feeds both public functions, so a new sample needs an entry there. When a scene
 * loads, its builder runs first and the SDK's core object follows, if there is none yet.
 */
#include "scenes/samples/sample_scenes.h"

#include "scenes/samples/inhouse_ad_views.h"
#include "scenes/samples/sample_parts.h"
#include "sdk/core/vek_core.h"
#include "sdk/notify/notification_manager.h"
#include "sdk/samples/ads_samples.h"
#include "sdk/samples/leaderboard_controller.h"
#include "sdk/samples/main_sample_controller.h"
#include "sdk/samples/notification_sample.h"
#include "sdk/samples/test_benches.h"
#include "sdk/samples/vek_sample.h"

namespace tavora {
namespace {

using namespace samples;

constexpr TextStyle kFact = kit::kBody.Sized(32).Aligned(Align::Start);
// Two of these and the spacing make 2 * 420 + 20 = 860, the width of a WideButton. The three
// numbers must change together.
constexpr float kBenchButtonWidth = 420;
constexpr float kBenchSpacing = 20;

/// The test benches, which no sample leads to by itself.
constexpr std::pair<const char*, const char*> kBenches[] = {{vek::kApiTourScene, "API tour"},
                                                            {vek::kDurationScene, "Task durations"},
                                                            {vek::kEventBatchScene, "Event batches"},
                                                            {vek::kDeviceInfoScene, "This device"}};

void AddBenchButtons(Node& page) {
  // Together as wide as the samples' own buttons.
  const auto grid = kit::Grid(page, "Benches", 2, kBenchSpacing).Width(2 * kBenchButtonWidth + kBenchSpacing);
  for (const auto& [bench, label] : kBenches) {
    // The handler keeps only the pointer to the name, which is a constant and lives as long as the
    // program.
    const auto button = kit::BlankButton(
                            grid, fmt::format("btn{}", bench), [bench] { Scenes().Load(bench); }, kit::kGreyButton)
                            .Width(kBenchButtonWidth);
    kit::ButtonLabel(button, "Label", kit::kGreyButton, 36)->SetText(label);
  }
}

void BuildMain(Node& scene) {
  const auto page = Page(scene, "SDK samples");
  const auto ui = page.With<vek::MainGameUI>();
  const auto status = kit::Card(page, "Status");
  // The only one of these texts with something to read from the start; the others are empty until
  // they are set.
  ui->txtLoginStatus = Lines(status, "txtLoginStatus", "Not logged in", kit::kHeading);
  ui->txtUpdateMessage = Lines(status, "txtUpdateMessage");
  ui->txtDeviceId = Lines(status, "txtDeviceId", "", kFact);
  ui->txtOS = Lines(status, "txtOS", "", kFact);
  ui->txtVersion = Lines(status, "txtVersion", "", kFact);
  ui->txtPackageName = Lines(status, "txtPackageName", "", kFact);
  ui->txtSdkVersion = Lines(status, "txtSdkVersion", "", kFact);
  ui->txtIAPRevenue = Lines(status, "txtIAPRevenue", "", kFact);
  ui->txtLog = Lines(status, "txtLog", "", kit::kCaption);
  // These three buttons are built without an action. Their references in the UI component are the
  // way to give them one.
  ui->btnAdsInhouse = WideButton(page, "btnAdsInhouse", "In-house advertisements", nullptr);
  ui->btnLeaderboard = WideButton(page, "btnLeaderboard", "Leaderboard", nullptr, kit::kGoldButton);
  ui->btnNotification = WideButton(page, "btnNotification", "Notification", nullptr, kit::kTealButton);
  AddBenchButtons(page);
  // All fields of the UI are set by now, so the controller is handed a complete one.
  page.With<vek::MainSampleController>()->gameUI = ui;
  page.With<vek::NotificationManager>();
}

void BuildAds(Node& scene) {
  // The part that comes back has the type of the component added last. The ads controller
  // therefore has to end the chain, or page->textTime below would not compile.
  const auto page = SubPage(scene, "Advertisements").With<vek::LoginIfNeeded>().With<vek::TestAdsController>();
  const auto row = kit::Row(kit::Card(page, "Status"), "Row", 60);
  // The fixed width keeps the ad icon in its place while the number beside it gains digits.
  const auto played = kit::Column(row, "Played", 0).Width(480);
  kit::Label(played, "Heading", kit::kBody, "Seconds played");
  page->textTime = kit::Label(played, "textTime", kit::kHeading.Sized(90));
  AddAdIcon(row);
  WideButton(page, "btnInterstitial", "Show an interstitial", vek::TestAdsController::ShowInterstitial);
  WideButton(page, "btnVideo", "Show a rewarded video", vek::TestAdsController::ShowVideoAds, kit::kTealButton);
  // The manager goes on the scene itself and not into the page, whose column would lay it out as
  // one more part.
  AddAdsManager(scene);
}

void BuildLeaderboard(Node& scene) {
  const auto page = SubPage(scene, "Leaderboard").With<vek::LoginIfNeeded>().With<vek::LeaderboardController>();
  const auto board = kit::Card(page, "Board");
  kit::Icon(board, "Trophy", "icon_trophy", 120);
  // One text holds the whole board. It sits in the content of the list, so a board taller than 540
  // scrolls instead of pushing the score row down.
  page->txtLeaderboard = Lines(*kit::ScrollList(board, "Rows").Size(880, 540)->content, "txtLeaderboard");
  const auto row = kit::Row(page, "Score", 24);
  kit::Label(row, "Heading", kit::kHeading, "Score");
  page->inputScore = kit::TextField(row, "inputScore", "", 660);
  // Both buttons have no action here, as the controller gets the buttons themselves.
  page->btnUpdateScore = WideButton(page, "btnUpdateScore", "Send the score", nullptr);
  page->btnReload = WideButton(page, "btnReload", "Reload", nullptr, kit::kTealButton);
}

void BuildNotification(Node& scene) {
  const auto page = SubPage(scene, "Notification").With<vek::LoginIfNeeded>().With<vek::SendNotificationController>();
  const auto card = kit::Card(page, "Sent");
  kit::Icon(card, "Bell", "icon_bell", 200);
  Lines(card, "Heading", "Scheduled with the id");
  page->txtId = kit::Label(card, "txtId", kit::kHeading.Sized(90));
  Lines(card, "Hint", "It comes in ten seconds. Tap it and go back: the main screen reports the tap.", kit::kCaption);
}

void BuildApiTour(Node& scene) {
  const auto page = SubPage(scene, "API tour").With<vek::VekSample>();
  // A plain function, not bound to the page's component, unlike handlers made with Bind.
  WideButton(page, "btnSample", "Run the tour", vek::VekSample::Sample);
  // The rest of the tour is run by keys, and each button stands in for one. The first string has
  // to be a key name that the input knows.
  KeyButton(page, "Escape", "send a progress score");
  KeyButton(page, "Backspace", "list the events");
  KeyButton(page, "Return", "claim finished events");
  KeyButton(page, "S", "start the stopwatch");
  KeyButton(page, "E", "stop the stopwatch");
}

void BuildDuration(Node& scene) {
  const auto page = SubPage(scene, "Task durations").With<vek::LoginIfNeeded>().With<vek::VekDurationSample>();
  KeyButton(page, "S", "start the task");
  KeyButton(page, "C", "it can be done");
  KeyButton(page, "E", "it is done");
}

void BuildEventBatch(Node& scene) {
  // LoginIfNeeded is left out on purpose: events are to pile up until the button below logs in,
  // and an early login would leave nothing to batch.
  const auto page = SubPage(scene, "Event batches").With<vek::TestEventBatch>();
  Lines(kit::Card(page, "Note"), "Hint", "This screen has deleted the preferences. Events wait for the login.");
  WideButton(page, "btnLogin", "Log in", vek::TestEventBatch::Login);
  WideButton(page, "btnSendEvent", "Log two level events", vek::TestEventBatch::SendEvent, kit::kTealButton);
}

void BuildDeviceInfo(Node& scene) { SubPage(scene, "This device").With<vek::Test>(); }

// Holds a plain function pointer, which lets the table below be a compile-time constant.
struct SampleScene {
  const char* name;
  void (*build)(Node& scene);
};

constexpr SampleScene kScenes[] = {
    {vek::kMainSampleScene, BuildMain},         {vek::kSampleAdsScene, BuildAds},
    {vek::kLeaderBoardScene, BuildLeaderboard}, {vek::kNotificationScene, BuildNotification},
    {vek::kApiTourScene, BuildApiTour},         {vek::kDurationScene, BuildDuration},
    {vek::kEventBatchScene, BuildEventBatch},   {vek::kDeviceInfoScene, BuildDeviceInfo}};

}  // namespace

void RegisterSampleScenes() {
  for (const SampleScene& sample : kScenes) {
    // The scene is built later, and again on each load, so the handler takes its own copy of the
    // pointer. The check for an instance keeps a second scene from adding a second core object.
    Scenes().Register(sample.name, [build = sample.build](Node& scene) {
      build(scene);
      // Last, so that a sample can delete the stored timers before the core object reads them.
      if (!vek::VekCoreBase::GetInstance()) vek::VekCore::AddTo(scene);
    });
  }
}

// The names come in the order of the table, the main screen first.
std::vector<std::string> SampleSceneNames() {
  std::vector<std::string> names;
  for (const SampleScene& sample : kScenes) names.emplace_back(sample.name);
  return names;
}

}  // namespace tavora
