/*
 * Builds and ends the driven worlds of a test. The constructor fills `options` once and each
 * launch works from them, so the data folder and the clock pass from one world to the next. Launch
 * first ends any running world through Kill, which checks the logged errors and keeps the clock
 * before it destroys the driver.
 */
#include "support/driver_fixture.h"

#include <cstdlib>

namespace tavora {
namespace {

Path MakeTemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "tavora-test-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  return pattern;
}

}  // namespace

DriverTest::DriverTest() {
  options.game.engine = {.assets = AssetsFolder(), .data = MakeTemporaryFolder()};
  options.game.clock = WallClock(*DateTime::From(2026, 3, 5, 10));
  options.game.seed = 1;
  // Pictures at another screen shape, such as TAVORA_SHOT_SIZE=720x960; positions in the tests assume the default.
  if (const char* size = std::getenv("TAVORA_SHOT_SIZE")) {
    float w = 0, h = 0;
    if (std::sscanf(size, "%fx%f", &w, &h) == 2 && w > 0 && h > 0) options.size = {w, h};
  }
}

DriverTest::~DriverTest() {
  Kill();
  // With an error code to fill, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(DataPath(), ignored);
}

void DriverTest::Launch() {
  Kill();
  DriverOptions quiet = options;
  quiet.beforeBoot = [this] {
    World::Current().log.printFrom = LogLevel::Warning;
    // Pictures in another language, such as TAVORA_SHOT_LANGUAGE=DE: the first launch keeps it as the player's.
    if (const char* language = std::getenv("TAVORA_SHOT_LANGUAGE")) Locale().SetLanguage(language);
    // The test's own hook comes last, so it can override the log level and the language.
    if (options.beforeBoot) options.beforeBoot();
  };
  driver = std::make_unique<Driver>(quiet);
}

void DriverTest::Kill() {
  if (!driver) return;
  EXPECT_THAT(driver->Errors(), testing::IsEmpty());
  // Read before the reset, while this world is still the current one.
  options.game.clock = World::Current().wallClock;
  driver.reset();
}

void DriverTest::Quit() {
  driver->Quit();
  Kill();
}

void DriverTest::ExpectError(const std::string& fragment) {
  EXPECT_THAT(driver->TakeErrors(), testing::Contains(testing::HasSubstr(fragment)));
}

void DriverTest::Shot(const std::string& name) {
  if (const char* folder = std::getenv("TAVORA_SHOTS")) driver->Shot(Path(folder) / (name + ".png"));
}

EngineTest::EngineTest() {
  options.boot = false;
  options.size = kReferenceScreen;
  options.beforeBoot = [] {
    Scenes().Register("Test", [](Node&) {});
    Scenes().Load("Test");
  };
  // Launch copies `options`, so they must be complete by now.
  Launch();
}

}  // namespace tavora
