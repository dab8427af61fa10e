#include "sdk/samples/leaderboard_controller.h"

#include "sdk/core/vek_core.h"
#include "sdk/events/rankings.h"

namespace tavora::vek {

void LeaderboardController::Awake() {
  btnUpdateScore->onClick.Subscribe(*this, [this] { UpdateScore(); });
  btnReload->onClick.Subscribe(*this, [this] { LoadLeaderBoard(); });
}

Routine LeaderboardController::LoadOnceLoggedIn() {
  while (!VekCore::Instance().IsLoggedIn()) co_await NextFrame();
  LoadLeaderBoard();
}

void LeaderboardController::LoadLeaderBoard() {
  txtLeaderboard->SetText("");
  VekLeaderboard::GetLeaderBoardGlobal(WhileAlive(*this, [this](const LeaderboardInfo& info) {
    std::string rows;
    for (const LeaderboardItem& row : info.leaderboard) rows += fmt::format("{0} - {1}\n", row.userName, row.score);
    txtLeaderboard->SetText(rows);
  }));
}

void LeaderboardController::UpdateScore() {
  if (!inputScore) return;
  const auto score = ParseWholeNumber<std::int64_t>(inputScore->GetText());
  if (!score) return LogError("The score '{}' is not a whole number", inputScore->GetText());
  VekLeaderboard::UpdateScore(*score, WhileAlive(*this, [this] { LoadLeaderBoard(); }));
}

}  // namespace tavora::vek
