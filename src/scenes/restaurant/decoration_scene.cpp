#include "scenes/restaurant/decoration_scene.h"

#include "scenes/kit/kit.h"

namespace tavora {

void BuildDecorationScene(Node& scene) {
  kit::Screen(scene, "MainCanvas");  // TODO(DecorationScene)
}

}  // namespace tavora
