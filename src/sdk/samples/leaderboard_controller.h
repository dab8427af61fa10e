// The sample of the global leaderboard: it lists the rows, and sends a typed score.
#pragma once

#include "engine/ui/controls.h"

namespace tavora::vek {

class LeaderboardController : public Component {
 public:
  Ref<Text> txtLeaderboard;
  Ref<InputField> inputScore;
  Ref<Button> btnUpdateScore, btnReload;

  void UpdateScore();
  void LoadLeaderBoard();

 private:
  void Awake() override;
  void Start() override { StartRoutine(LoadOnceLoggedIn()); }
  Routine LoadOnceLoggedIn();
};

}  // namespace tavora::vek
