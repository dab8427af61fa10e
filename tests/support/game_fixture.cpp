/*
 * Takes the game from launch to the restaurant and from scene to scene. StartGame launches and
 * polls until the restaurant shows; Restart and StartAtLevel go through it, so they end there too.
 * A scene that does not open in time throws, which stops the test at that call.
 */
#include "support/game_fixture.h"

#include "engine/io/storage.h"
#include "foundation/core/message_manager.h"
#include "foundation/core/utils.h"
#include "platform/analytics.h"
#include "support/play_state.h"

namespace tavora {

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
  MarkTutorialsSeen();
  // The first launch only serves to edit the record; offers are declined from the second one on,
  // which Restart brings.
  declinesOffers = true;
  if (prepare) prepare(Store().GetGameData());
  Restart();
}

void GameTest::Restart(double secondsClosed) {
  Quit();
  // Has to follow Quit, which overwrites this clock with the ended world's time. A world that ends
  // at 10:00 and stays closed for 3600 seconds starts again at 11:00.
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
    // A line without an "event" entry, such as an empty one, gets an empty name here and so
    // matches no real event.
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
