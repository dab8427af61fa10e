// Where the board screen's large parts stand for the shape of the window. A portrait window shows one column, the
// board under the counter. A window wide enough shows the counter's side on the left and the board on the right,
// grown to the screen's height; the counter's side then lowers its room, so the customers and their orders stand
// just above the info bar and no band of the counter front is left bare.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace tavora {

class Node;

/// Heights are of lower edges, from the bottom of the screen, as they stand on a portrait window.
namespace board_screen {
/// The column of controls: the side buttons, the info bar and the bottom row.
inline constexpr float kColumnWidth = 1080;
inline constexpr float kInfoBarBottom = 146;
inline constexpr Vec2 kInfoBarSize{1056, 164};
inline constexpr float kBoardBottom = 318;
inline constexpr float kOrdersBottom = 1176;
/// The strip's left edge, from the middle of the column.
inline constexpr float kOrdersLeft = -370;
inline constexpr float kOrdersHeight = 612;
}  // namespace board_screen

/// Sits on the screen's canvas, and places the parts once as the screen is built and again whenever the canvas
/// changes size.
class BoardScreenLayout : public Component {
 public:
  /// Reaches from the screen's left edge to the board's side; holds `orders` and `column`.
  Ref<Node> counterSide;
  Ref<Node> orders;
  /// Whatever stands on the counter, the customers aside: the room's pictures and the column's upper buttons. Each
  /// fills its parent and moves its lower edge down as the room lowers.
  Ref<Node> room, counter;
  /// The board's frame, with everything on it.
  Ref<Node> board;

  void Arrange();

 private:
  void LateUpdate() override;

  Vec2 arrangedFor{0};
};

}  // namespace tavora
