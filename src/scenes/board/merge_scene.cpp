#include "scenes/board/merge_scene.h"

#include "scenes/kit/kit.h"

namespace tavora {

void BuildMergeScene(Node& scene) {
  kit::Screen(scene, "MainCanvas");  // TODO(MergeScene)
}

}  // namespace tavora
