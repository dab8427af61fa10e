/*
 * Changes scenes behind a cover, either the loading bar or the overlay scene. LoadScene turns a
 * request away while isLoading is set; ForceLoadScene sets it, stops what is running and starts
 * one of two routines. Both load the new scene beside those still open, and both end in Finish,
 * which clears the flag and sends the message.
 */
#include "foundation/core/scene_controller.h"

#include "foundation/core/audio_controller.h"
#include "foundation/core/message_manager.h"
#include "foundation/core/scene_flow.h"

namespace tavora {
namespace {

constexpr float kEmptyBarWidth = 10;
constexpr float kFillSeconds = 1.5f;
constexpr float kOverlayClosingSeconds = 0.4f;
constexpr float kSettleSeconds = 0.25f;

}  // namespace

void SceneController::Start() {
  // The size from the layout stands for a full bar. It must be read before the width is cut down,
  // since FillBar works out later widths as shares of it.
  originWidth = progressBar->sizeDelta.x;
  originHeight = progressBar->sizeDelta.y;
  progressBar->sizeDelta.x = kEmptyBarWidth;
  StartRoutine(FillBar(0, 0.25f, 0.05f));
}

// Each step is timed from the start: a wait ends at the first frame after it, and those late ends would add up.
Routine SceneController::FillBar(float from, float to, float step) {
  // Rounding takes up the float error of the division: a step of 0.05 gives 30 steps and one of
  // 0.1 gives 15.
  const float steps = std::round(kFillSeconds / step);
  const double start = Time().realNow;
  for (float done = 1; done <= steps; ++done) {
    const double wait = start + done * step - Time().realNow;
    co_await RealSeconds(wait);
    progressBar->sizeDelta = {Lerp(from, to, done / steps) * originWidth, originHeight};
  }
}

void SceneController::LoadScene(const std::string& sceneName, bool currentAddressable, bool nextAddressable) {
  if (!isLoading) ForceLoadScene(sceneName, currentAddressable, nextAddressable);
}

void SceneController::ForceLoadScene(const std::string& sceneName, bool currentAddressable, bool nextAddressable) {
  isLoading = true;
  // This has to come before the new routine starts, or it would stop that one too. It also ends a
  // FillBar still running from Start, which would go on setting the width.
  StopAllRoutines();
  StartRoutine(currentAddressable ? SwitchBehindOverlay(sceneName, nextAddressable) : SwitchBehindBar(sceneName));
}

// The name is taken by value because the routine outlives the call, and the caller's string may be
// gone when it resumes.
Routine SceneController::SwitchBehindBar(std::string sceneName) {
  // Read before the load, since the new scene becomes the active one below and the old one could
  // then no longer be found this way.
  const std::string previous = Scenes().Active().name;
  loadCanvas->SetActive(true);
  progressBar->sizeDelta = {0.25f * originWidth, originHeight};
  co_await NextFrame();
  Scenes().SetActive(Scenes().Load(sceneName, LoadMode::Additive));
  currentScene = sceneName;
  Routine secondHalf = FillBar(0.5f, 1, 0.1f);
  co_await secondHalf;
  Scenes().Unload(previous);
  co_await NextFrame();
  loadCanvas->SetActive(false);
  Finish();
}

Routine SceneController::SwitchBehindOverlay(std::string sceneName, bool toPlayScene) {
  // A switch that was cut off may have left its overlay up.
  Scenes().Unload(kLoadingScene);
  const Ref overlay = Scenes().Load(kLoadingScene, LoadMode::Additive).GetInChildren<LoadingSceneController>();
  co_await RealSeconds(kOverlayClosingSeconds);
  Scenes().Unload(currentScene);
  co_await NextFrame();
  Scenes().SetActive(Scenes().Load(sceneName, LoadMode::Additive));
  if (toPlayScene) {
    currentScene = sceneName;
    PlaySound("sfx_transition");
    co_await RealSeconds(kSettleSeconds);
  }
  // FadeOut only starts the clip and answers its time, so the overlay has to stay loaded until
  // that time is over.
  const float opening = overlay->FadeOut();
  co_await RealSeconds(opening);
  Scenes().Unload(kLoadingScene);
  co_await NextFrame();
  Finish();
}

void SceneController::Finish() {
  // Cleared before the message goes out, so that a handler may ask for the next scene at once.
  isLoading = false;
  Send(RuxMessageType::OnLoadingCompleted);
}

}  // namespace tavora
