/*
 * Edits the game record, the decoration states and the preferences directly instead of playing up
 * to them. The functions that change the record need a running game with its data loaded.
 * DeclineStartUpOffers and IsShowing cope with controllers that do not exist yet, so they can be
 * polled from the start of a launch.
 */
#include "support/play_state.h"

#include "economy/offers/offer_clock.h"
#include "engine/io/preferences.h"
#include "foundation/core/scene_controller.h"
#include "foundation/data/data_controller.h"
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

}  // namespace

void FinishLevelsBelow(int level) {
  GameData& record = Store().GetGameData();
  record.CurrentTasks.clear();
  // With level 4 this finishes levels 1, 2 and 3; with level 1 it finishes none. Orders are
  // appended without a search for duplicates, so a second call on the same record lists them
  // twice.
  for (int earlier = 1; earlier < level; ++earlier) {
    const PlayerLevelData* data = Store().GetPlayerLevelData(earlier);
    if (!data) break;
    record.DoneTasks.insert(record.DoneTasks.end(), data->TaskRequire.begin(), data->TaskRequire.end());
    // A name without a skin falls back to the worn skin, and furniture that has no decoration
    // state is skipped.
    const FurnitureName furniture(data->FunitureID);
    if (const auto state = DecorationDataController::Instance().GetDecorationState(furniture.id.value_or(0)))
      state->SetSkin(furniture.skin.value_or(kWornSkin));
  }
  Store().SetLevel(level);
}

void MarkTutorialsSeen() {
  GameData& record = Store().GetGameData();
  record.Tutorials.assign(std::begin(kAllTutorials), std::end(kAllTutorials));
  record.TutorialsUnderWay.clear();
}

void QuietenRestaurant(int level) {
  GameData& record = Store().GetGameData();
  // Raising Day has to bring up the next milestone, or the loop would not end. If the last
  // required levels are 5, 9 and 14 and `level` is 10, Day rises by two and stops at the third.
  while (Store().GetCurrentMilestonesData() && Store().GetCurrentMilestonesData()->LevelRequire.back() < level)
    ++record.Day;
  MarkToday("Ad_EnergyChest_1");
}

void DeclineStartUpOffers() {
  if (auto* store = DataController::TryInstance()) store->FirstCheckOpen = false;
  Prefs().SetInt("should_open_starter", 0);
  MarkToday("remove_ads_popup_timestamp");
  Prefs().SetString("StarterPackAfterBFM", "1e12");
}

bool IsShowing(const std::string& scene) {
  const auto* scenes = SceneController::TryInstance();
  return scenes && !scenes->isLoading && Scenes().Active().name == scene;
}

}  // namespace tavora
