// The one scene switcher. Every switch ends with the message OnLoadingCompleted.
#pragma once

#include <string>

#include "engine/core/singleton.h"

namespace tavora {

inline constexpr const char* kSplashScene = "Splash";
inline constexpr const char* kDecorationScene = "Decoration";
inline constexpr const char* kMergeScene = "Merge";
inline constexpr const char* kLoadingScene = "Loading";
inline constexpr const char* kResetScene = "Reset";

/// The play scenes are "addressable" and change behind the loading overlay; the others are left behind the loading bar.
class SceneController : public Singleton<SceneController> {
 public:
  SceneController() { keepAcrossScenes = true; }

  /// Its width shows the progress.
  Ref<Node> progressBar;
  Ref<Node> loadCanvas;
  bool isLoading = false;
  /// The name of the play scene last loaded; empty before the first.
  std::string currentScene;

  /// Ignored while a switch runs.
  void LoadScene(const std::string& sceneName, bool currentAddressable = true, bool nextAddressable = true);
  /// Cuts a running switch off.
  void ForceLoadScene(const std::string& sceneName, bool currentAddressable, bool nextAddressable);

 private:
  void Start() override;
  Routine FillBar(float from, float to, float step);
  Routine SwitchBehindBar(std::string sceneName);
  Routine SwitchBehindOverlay(std::string sceneName, bool toPlayScene);
  void Finish();

  float originWidth = 0;
  float originHeight = 0;
};

}  // namespace tavora
