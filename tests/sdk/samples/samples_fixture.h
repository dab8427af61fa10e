// The sample scenes in a driven world, against the back-end with its shipped seed.
#pragma once

#include "scenes/samples/sample_scenes.h"
#include "sdk/sdk_fixture.h"

namespace tavora::vek {

class SamplesTest : public SdkTest {
 protected:
  SamplesTest() {
    server.UseSeed(backend::ReadSeed(AssetsFolder()));
    options.beforeBoot = [this] {
      RegisterSampleScenes();
      World::Current().log.Listen(listener, [this](LogLevel, const std::string& line) { lines.Enqueue(line); });
    };
  }
  ~SamplesTest() override { Kill(); }

  /// In a new world; long enough for the login and what follows it.
  void Open(const std::string& scene) {
    Launch();
    Scenes().Load(scene);
    driver->Wait(0.3);
  }
  void Tap(std::string_view name) {
    driver->Tap(name);
    driver->Wait(0.2);
  }
  /// The lines logged since the last call.
  std::vector<std::string> TakeLog() { return lines.Take(); }
  size_t Count(const std::string& pathStart) const { return server.Requests(pathStart).size(); }

 private:
  Tracked listener;
  ConcurrentQueue<std::string> lines;
};

}  // namespace tavora::vek
