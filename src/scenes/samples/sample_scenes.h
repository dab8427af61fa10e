// The scenes of the SDK's samples. They are for developers, and are in English only.
#pragma once

#include <string>
#include <vector>

#include "sdk/samples/sample_scene_names.h"

namespace tavora {

void RegisterSampleScenes();
std::vector<std::string> SampleSceneNames();

}  // namespace tavora
