#include "scenes/store/advertising.h"

#include "economy/ads/ads_controller.h"
#include "economy/ads/player_classify_controller.h"

namespace tavora {

void AddAdvertisingServices(Node& scene) {
  scene.AddChild("PlayerClassifyController").Add<PlayerClassifyController>();
  scene.AddChild("AdsController").Add<AdsController>();
}

}  // namespace tavora
