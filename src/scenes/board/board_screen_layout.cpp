#include "scenes/board/board_screen_layout.h"

#include "scenes/kit/part.h"

namespace tavora {
namespace {

using namespace board_screen;

/// Between the board and the screen's edge, and between the order strip and the board's frame: a card that does not
/// fit is cut off clear of the frame, where it reads as one to scroll to rather than one under the board.
constexpr float kWideGap = 24;
/// On a wide window the board stands level with the info bar and may reach up to the awning's lower edge, which is
/// this far below the screen's top.
constexpr float kWideBoardBottom = kInfoBarBottom;
constexpr float kWideBoardTop = 176;
/// The orders then stand just above the info bar.
constexpr float kWideOrdersBottom = kInfoBarBottom + kInfoBarSize.y + kWideGap;
/// Below this growth the board is better left under the counter, where it is at home.
constexpr float kLeastWideScale = 1.2f;

struct Arrangement {
  float boardScale = 1;
  /// What the board takes of the screen's width, right of the counter's side.
  float boardSide = 0;
  /// How far the room and the orders move down.
  float lowered = 0;
};

// The board grows as far as the screen's height allows, and no further than leaves the column its width.
Arrangement ArrangementFor(Vec2 canvas, Vec2 board) {
  const float byHeight = (canvas.y - kWideBoardTop - kWideBoardBottom) / board.y;
  const float byWidth = (canvas.x - kColumnWidth - kWideGap) / board.x;
  const float scale = std::min(byHeight, byWidth);
  if (scale < kLeastWideScale) return {};
  return {scale, scale * board.x + kWideGap, kOrdersBottom - kWideOrdersBottom};
}

// The board grows from its lower corner, which its pivot is.
void PlaceBoard(Node& board, const Arrangement& arrangement) {
  board.scale = Vec2{arrangement.boardScale};
  if (arrangement.boardSide == 0) return kit::PinNode(board, kit::kBottom, kit::kBottom, {0, kBoardBottom});
  kit::PinNode(board, kit::kBottomRight, kit::kBottomRight, {-kWideGap, kWideBoardBottom});
}

}  // namespace

void BoardScreenLayout::Arrange() {
  arrangedFor = GetNode().Size();
  const Arrangement arrangement = ArrangementFor(arrangedFor, board->Size());
  kit::StretchNode(*counterSide, kit::kBottomLeft, kit::kTopRight, {0, 0, arrangement.boardSide, 0});
  for (const Ref<Node>& lowering : {room, counter})
    kit::StretchNode(*lowering, kit::kBottomLeft, kit::kTopRight, {0, 0, 0, -arrangement.lowered});
  const float ordersEnd = arrangement.boardSide == 0 ? 0 : kWideGap;
  kit::StretchNode(*orders, kit::kBottom, kit::kBottomRight,
                   {kOrdersLeft, 0, ordersEnd, kOrdersBottom - arrangement.lowered});
  kit::SetNodeHeight(*orders, kOrdersHeight);
  PlaceBoard(*board, arrangement);
}

// A window may change its shape at any time; the check is a comparison, and the work waits for a change.
void BoardScreenLayout::LateUpdate() {
  if (GetNode().Size() != arrangedFor) Arrange();
}

}  // namespace tavora
