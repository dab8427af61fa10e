// The base of tests that play the real game.
#pragma once

#include "board/items/ingame_item_data.h"
#include "foundation/core/scene_controller.h"
#include "foundation/data/data_controller.h"
#include "progression/orders/daily_missions_controller.h"
#include "support/driver_fixture.h"

namespace tavora {

/// One line of the analytics stand-in's file, with every value as text.
using LoggedEvent = std::map<std::string, std::string>;

class GameTest : public DriverTest {
 protected:
  GameTest();

  /// Stands in for a shipped table from the next launch on.
  void SetTable(const std::string& key, std::string text) { tables[key] = std::move(text); }
  /// Makes the driver's device a test device.
  void BecomeTestDevice() { SetTable("test_ids", R"({"ids":["virtual-device"]})"); }

  /// Launches, answers the consent form if it shows, and waits for the restaurant.
  void StartGame();
  /// Starts as a player who has reached `level`: earlier orders done, every tutorial seen, today's start-up offers
  /// declined. `prepare` may then change the record and the preferences, before the launch that the test sees.
  void StartAtLevel(int level, const std::function<void(GameData&)>& prepare = nullptr);
  /// Quits, lets `secondsClosed` pass and starts again.
  void Restart(double secondsClosed = 0);
  /// Switches scene as the game's own buttons do, and waits for the end of the switch.
  void GoTo(const std::string& scene);
  void WaitForScene(const std::string& scene);

  /// The record as the file holds it now.
  GameData SavedRecord() const;
  /// How often the mission has been counted today.
  static int Progress(Mission mission) {
    return DailyMissionsController::Instance().Progress(static_cast<int>(mission));
  }
  std::vector<LoggedEvent> Events(const std::string& name) const;
  static ItemRecord Item(std::string id, int x = 0, int y = 0, ITEM_STATUS status = ITEM_STATUS::NONE);

  /// Runs at every launch before the first scene, after the tables are in place.
  Action beforeBoot;
  /// Keeps the restaurant from opening offers by itself; `StartAtLevel` sets it.
  bool declinesOffers = false;

 private:
  std::map<std::string, std::string> tables;
};

}  // namespace tavora
