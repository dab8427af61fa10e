/*
 * Runs the title, the loading overlay's clips and the automatic step to a next scene. The
 * overlay's fades return at once with a time, and the caller does the waiting, as SceneController
 * does before it unloads the overlay. AutoLoadScene is driven by the message that ends a switch
 * and answers it by asking SceneController for another.
 */
#include "foundation/core/scene_flow.h"

#include "engine/host/device.h"
#include "foundation/core/animation_utilities.h"
#include "foundation/core/message_manager.h"
#include "foundation/core/scene_controller.h"
#include "foundation/settings/languages_panel.h"

namespace tavora {
namespace {

constexpr float kTitleSeconds = 3.5f;
constexpr float kFadeSeconds = 0.4f;
constexpr float kOpeningPace = 2;
constexpr float kCoveredSeconds = 2;
constexpr float kFadeInOutSeconds = 2.8f;
constexpr float kAutoLoadDelay = 0.1f;

}  // namespace

void SplashController::Awake() {
  Device().sleepTimeout = DeviceInfo::kNeverSleep;
  // Before the first text, the loading bar's among them, takes its words.
  RestoreLanguage();
  Invoke(Seconds(kTitleSeconds), [] { Scenes().Load(kSplashScene); });
}

float LoadingSceneController::FadeIn() {
  loadingAnimation->PlayAnimation("close", false);
  return kFadeSeconds;
}

float LoadingSceneController::FadeOut() {
  loadingAnimation->PlayAnimation("open", false, kOpeningPace);
  return kFadeSeconds;
}

void LoadingSceneController::FadeInOut() {
  loadingAnimation->GetNode().SetActive(true);
  FadeIn();
  loadingAnimation->AddAnimation("open", false, kCoveredSeconds);
  // This is the message that also ends a real switch, so its subscribers, AutoLoadScene among
  // them, react here too.
  Invoke(RealSeconds(kFadeInOutSeconds), [this] {
    Send(RuxMessageType::OnLoadingCompleted);
    loadingAnimation->GetNode().SetActive(false);
  });
}

void AutoLoadScene::Start() { MessageManager::Instance().AddSubcriber(RuxMessageType::OnLoadingCompleted, *this); }

// The message is not looked at, because Start subscribes to this one type only.
void AutoLoadScene::Handle(const Message&) {
  Invoke(RealSeconds(kAutoLoadDelay),
         [this] { SceneController::Instance().LoadScene(sceneName, isCurrentAddressable, isNextAddressable); });
}

}  // namespace tavora
