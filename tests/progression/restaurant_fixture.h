// The base of the tests that play in the restaurant.
#pragma once

#include "progression/decoration/decoration_data_controller.h"
#include "progression/decoration/decoration_item.h"
#include "progression/decoration/restaurant_camera.h"
#include "support/game_fixture.h"
#include "support/play_state.h"

namespace tavora {

inline void FinishLevelOrders() {
  GameData& record = Store().GetGameData();
  const std::vector<std::string>& orders = Store().GetPlayerLevelData(record.Level)->TaskRequire;
  record.DoneTasks.insert(record.DoneTasks.end(), orders.begin(), orders.end());
}

class RestaurantTest : public GameTest {
 protected:
  /// Starts at a level with its milestones claimed and no offer due.
  void StartQuietly(int level, const std::function<void(GameData&)>& prepare = nullptr) {
    StartAtLevel(level, [&](GameData& record) {
      QuietenRestaurant(level);
      if (prepare) prepare(record);
    });
    driver->Wait(1.5);
  }

  /// Two levels, the first of which is level 2.
  void UseShortGame() {
    SetTable("task_data", R"([
      {"TaskID":"0_9_1","TaskType":1,"FunitureID":"1_101","CompleteCondition":[{"Key":"2_1_2","Value":"1"}]},
      {"TaskID":"0_9_2","TaskType":1,"FunitureID":"1_106","CompleteCondition":[{"Key":"2_1_3","Value":"1"}]}])");
    SetTable("Level_Data", R"([
      {"Level":1,"TaskRequire":[]},
      {"Level":2,"TaskRequire":["0_9_1"],"FunitureID":"1_101_1","IconID":"furniture_101","Rewards":[
        {"Key":"204_4_3","Value":"2"},{"Key":"Gem","Value":"4"},{"Key":"2_1_1","Value":"1"},{"Key":"3_1_1","Value":"0"}]},
      {"Level":3,"TaskRequire":["0_9_2"],"FunitureID":"1_106_1","IconID":"furniture_106"}])");
    SetTable("DiscoveryList", "[]");
  }
  static DecorationDataController& Furniture() { return DecorationDataController::Instance(); }
  static std::vector<int>& Skins(int id) { return Furniture().GetDecorationState(id)->skins; }
  std::vector<int> SavedSkins(int id) const {
    for (const auto& state : SavedRecord().decorationStates)
      if (state->id == id) return state->skins;
    return {};
  }
  static DecorationItem& Piece(int id) {
    return *Scenes().Active().Find(fmt::format("Furniture{}", id))->Get<DecorationItem>();
  }
  /// The names of the piece's skins that are in the scene.
  static std::vector<std::string> Shown(int id) {
    std::vector<std::string> names;
    for (const auto& child : Piece(id).GetNode().Children())
      if (child->Get<Animator>()) names.push_back(child->name);
    return names;
  }
  static Vec2 CameraTarget() { return CameraFurnitureFocus::Instance().GetNode().Position(); }

  /// One drag across the stage, in pixels.
  void Swipe(Vec2 by) {
    constexpr float kSteps = 6;
    const Vec2 from = options.size / 2.0f;
    driver->Down(from);
    for (float step = 1; step <= kSteps; ++step) driver->Move(from + by * step / kSteps);
    driver->Up();
    driver->Wait(0.2);
  }
  /// Drags until the node is as near to the middle of the screen as the camera goes.
  void PanTo(const Node& node) {
    for (int swipes = 0; swipes < 40; ++swipes) {
      const Vec2 gap = options.size / 2.0f - Driver::CenterOf(node);
      if (std::abs(gap.x) < 150 && std::abs(gap.y) < 250) return;
      Swipe(glm::clamp(gap, Vec2{-260}, Vec2{260}));
    }
  }
};

}  // namespace tavora
