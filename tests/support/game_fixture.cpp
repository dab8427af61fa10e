#include "support/game_fixture.h"

#include "engine/io/storage.h"
#include "foundation/core/message_manager.h"
#include "foundation/core/utils.h"
#include "platform/analytics.h"
#include "progression/decoration/decoration_data_controller.h"

namespace tavora {
namespace {

constexpr const char* kAllTutorials[] = {"10000000",         "3_1_3",
                                         "11100000",         "GetItemFromInventoryTutorial",
                                         "ShopTutorial",     "DailyTutorial",
                                         "23_6_1",           "27_4_1",
                                         "204_4_3",          "107_6_1",
                                         "209_4_5",          "207_7_1",
                                         "202_4_5",          "tutorialDoubBubble",
                                         "20000000",         "tutorialRecharge",
                                         "TutShowOrderInfo", "FirstBuyEnergy",
                                         "0_1_1_1",          "12000000",
                                         "13000000",         "15000000",
                                         "17000000",         "tut_dailyTask_2",
                                         "ShowDailyMission", "ShowEventPass",
                                         "Story_OpenRes2",   "ShowRateUsPrompt",
                                         "Story_2"};

bool IsShowing(const std::string& scene) {
  const auto* scenes = SceneController::TryInstance();
  return scenes && !scenes->isLoading && Scenes().Active().name == scene;
}

void FinishLevelsBelow(int level) {
  GameData& record = Store().GetGameData();
  record.CurrentTasks.clear();
  for (int earlier = 1; earlier < level; ++earlier) {
    const PlayerLevelData* data = Store().GetPlayerLevelData(earlier);
    if (!data) break;
    record.DoneTasks.insert(record.DoneTasks.end(), data->TaskRequire.begin(), data->TaskRequire.end());
    const FurnitureName furniture(data->FunitureID);
    if (const auto state = DecorationDataController::Instance().GetDecorationState(furniture.id.value_or(0)))
      state->SetSkin(furniture.skin.value_or(kWornSkin));
  }
  Store().SetLevel(level);
}

// Every launch arms these anew, so this runs in each frame up to the arrival.
void DeclineStartUpOffers() {
  if (auto* store = DataController::TryInstance()) store->FirstCheckOpen = false;
  Prefs().SetInt("should_open_starter", 0);
  Prefs().SetInt("remove_ads_popup_timestamp", DateTime::Now().DayOfYear());
  Prefs().SetString("StarterPackAfterBFM", "1e12");
}

}  // namespace

GameTest::GameTest() {
  options.beforeBoot = [this] {
    for (const auto& [key, text] : tables) Assets().OverrideTable(key, text);
    if (beforeBoot) beforeBoot();
  };
}

void GameTest::StartGame() {
  Launch();
  const bool arrived = driver->WaitUntil([this] {
    if (Time().scale == 0 && driver->CanTap("BtnAgree")) driver->Tap("BtnAgree");
    if (IsShowing(kDecorationScene)) return true;
    if (declinesOffers) DeclineStartUpOffers();
    return false;
  });
  if (!arrived) throw std::runtime_error("the game did not reach the restaurant");
}

void GameTest::StartAtLevel(int level, const std::function<void(GameData&)>& prepare) {
  StartGame();
  FinishLevelsBelow(level);
  Store().GetGameData().Tutorials.assign(std::begin(kAllTutorials), std::end(kAllTutorials));
  declinesOffers = true;
  if (prepare) prepare(Store().GetGameData());
  Restart();
}

void GameTest::Restart(double secondsClosed) {
  Quit();
  options.game.clock.Advance(secondsClosed);
  StartGame();
}

void GameTest::GoTo(const std::string& scene) {
  if (IsShowing(kMergeScene)) Send(RuxMessageType::OnBackToMergeScene);
  SceneController::Instance().LoadScene(scene);
  WaitForScene(scene);
}

void GameTest::WaitForScene(const std::string& scene) {
  if (!driver->WaitUntil([&] { return IsShowing(scene); }))
    throw std::runtime_error("the scene " + scene + " did not open");
}

GameData GameTest::SavedRecord() const {
  const std::string text = ReadFile(DataPath() / DataController::kSaveFile).value();
  return json::Parse<GameData>(Utils::XOROperator(text, ReadSaveKey()));
}

std::vector<LoggedEvent> GameTest::Events(const std::string& name) const {
  std::vector<LoggedEvent> events;
  for (const std::string& line : Split(ReadFile(DataPath() / AnalyticsFile::kFileName).value_or(""), '\n')) {
    LoggedEvent event = json::Parse<LoggedEvent>(line.empty() ? "{}" : line);
    if (event["event"] == name) events.push_back(std::move(event));
  }
  return events;
}

ItemRecord GameTest::Item(std::string id, int x, int y, ITEM_STATUS status) {
  const auto item = std::make_shared<IngameItemData>(std::move(id), Point(x, y));
  item->ITEM_STATUS = status;
  return item;
}

}  // namespace tavora
