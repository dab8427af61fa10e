// The bases of the tests: a driven world on a temporary data folder. A logged error that was not expected fails the
// test.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "support/driver.h"

namespace tavora {

class DriverTest : public testing::Test {
 protected:
  DriverTest();
  ~DriverTest() override;

  /// Starts a world with `options`; after an earlier one, on the same folder and at the time that one ended.
  void Launch();
  /// Ends the world without letting it save.
  void Kill();
  void Quit();
  /// Checks that an error line holding `fragment` was logged, and accepts all lines logged so far.
  void ExpectError(const std::string& fragment);
  /// Writes NAME.png into the folder that the environment variable TAVORA_SHOTS names, if it is set.
  void Shot(const std::string& name);
  const Path& DataPath() const { return options.game.engine.data; }

  DriverOptions options;
  std::unique_ptr<Driver> driver;
};

/// A world with every service and one empty scene, on a screen of the reference size.
class EngineTest : public DriverTest {
 protected:
  EngineTest();
  Node& Scene() { return Scenes().Active(); }
};

}  // namespace tavora
