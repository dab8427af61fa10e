// The base of tests that play the board, on a small item table that has every kind.
#pragma once

#include "board/items/effect_item_controller.h"
#include "board/items/item_clocks.h"
#include "board/scene/game_play_controller.h"
#include "support/board_invariant.h"
#include "support/game_fixture.h"

namespace tavora {

class BoardPlayTest : public GameTest {
 protected:
  // Two plain chains of eight; the first one's icons are "17_1_1" and so on.
  static constexpr const char *kCone = "17_1_1", *kPop = "17_1_2", *kCocoa = "18_1_1";
  /// Merges into `kGenerator`.
  static constexpr const char* kPart = "16_1_3";
  /// Two stacks of three, one stack every ten minutes; drops cones, and merges into "16_2_5" with stacks of five.
  static constexpr const char* kGenerator = "16_2_4";
  /// These hold two drops. The hamper refills; the pantry box leaves when empty; the piggy bank becomes a coin.
  static constexpr const char *kHamper = "19_3_1", *kPantryBox = "20_5_1", *kPiggyBank = "203_7_1";
  /// These open in ten minutes and then hold two drops.
  static constexpr const char *kChest = "23_6_1", *kTimedBox = "25_9_1";
  static constexpr const char* kContainer = "24_8_1";
  /// Lays up to three cocoa pods, one a minute.
  static constexpr const char* kHen = "21_1_1";
  static constexpr int kPeriod = 600;

  struct Piece {
    std::string id;
    int x, y;
    ITEM_STATUS status = ITEM_STATUS::NONE;
  };
  using Pieces = std::vector<Piece>;

  BoardPlayTest();

  /// Opens the board with these items at level 3, with 50 energy and no bubbles after merges.
  void Open(const Pieces& items, const std::function<void(GameData&)>& prepare = nullptr);
  /// Every merge of plain items makes a bubble.
  static void AlwaysBubble();

  static GamePlayController& Board() { return GamePlayController::Instance(); }
  static IItem& ViewAt(const std::string& cell);
  static IngameItemData& RecordAt(const std::string& cell) { return *ViewAt(cell).GetIngameItemData(); }
  /// Empty for an empty cell.
  static std::string IdAt(const std::string& cell);
  /// Whether a node of that name is drawn on the cell's item.
  bool Shows(const std::string& cell, const std::string& name) const;
  static bool Plays(const std::string& cell, const std::string& state);
  static bool Heard(const std::string& sound);
  Vec2 Pixel(const std::string& name) const { return Driver::CenterOf(driver->Get(name)); }
  /// Selects the cell's item if need be, and taps it to act.
  void Use(const std::string& cell);
  /// Presses on the first point, crosses the others and keeps the finger down.
  void Carry(const std::vector<Vec2>& path);
  /// Moves the game's clock on, up to the tick that notices it.
  void PassTime(double seconds);
  /// Every cell but the given ones, with items that do not merge.
  static Pieces FilledAround(Pieces items, const std::vector<Point>& gaps = {});
};

}  // namespace tavora
