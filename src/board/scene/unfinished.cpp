// TODO(GamePlayController): remove this file once the real bodies exist.
#include "board/scene/game_play_controller.h"
#include "board/scene/game_play_state.h"

namespace tavora {
[[gnu::weak]] void BoardController::CheckItemOnBoardTask() {}
[[gnu::weak]] void GamePlayState::OnClickMenuBtn() {}
}  // namespace tavora
