// The SDK alone in a world, and servers on real sockets that record what they get and can be told to misbehave.
#pragma once

#include <thread>

#include "backend/backend.h"
#include "backend/records.h"
#include "engine/host/device.h"
#include "sdk/core/vek_core.h"
#include "support/driver_fixture.h"

namespace tavora::vek {

inline constexpr const char* kLoginPath = "/api/auth/sdk/login";
inline constexpr const char* kBatchPath = "/api/analytic/log/event/batch";
inline constexpr const char* kSessionTimePath = "/api/analytic/log/sessiontime";
inline constexpr const char* kSetPropertiesPath = "/api/user/set";

/// The real back-end, behind a function that may answer in its place.
class TestServer {
 public:
  using Override = std::function<std::optional<backend::Reply>(const backend::Request&)>;

  explicit TestServer(Path dataFolder) : dataFolder(std::move(dataFolder)) { Restart(); }

  /// Forgets every token, and listens on the same port again.
  void Restart();
  /// Restarts with another seed.
  void UseSeed(std::string text);
  void GoAway() { server.reset(); }
  void Intercept(Override replacement);
  void Answer(const std::string& path, backend::Reply reply);

  std::string Url() const { return fmt::format("http://127.0.0.1:{}", port); }
  std::vector<backend::Request> Requests(const std::string& pathStart) const;
  /// The batches that were answered with success.
  std::vector<EventBatch> Batches() const;
  std::vector<EventItem> Events(const std::string& name) const;
  /// The events of that name that the back-end has counted, each id once.
  std::int64_t Counted(const std::string& name) const;
  /// What the back-end keeps for the one player that has logged in.
  backend::Player Player() const;
  /// Fails the first `count` requests whose path begins so, as `reply`.
  void FailFirst(const std::string& path, int count, backend::Reply reply);

  /// Moves the back-end's clock.
  std::atomic<int> secondsPassed = 0;

 private:
  backend::Reply Handle(const backend::Request& request);

  Path dataFolder;
  std::optional<std::string> seed;
  int port = 0;
  mutable std::mutex mutex;
  Override intercept;
  std::vector<backend::Request> requests;
  std::vector<EventBatch> batches;
  std::optional<backend::Backend> real;
  std::optional<backend::HttpServer> server;
};

/// Answers every connection with the same bytes and hangs up. With none, it never answers.
class RawServer {
 public:
  explicit RawServer(std::optional<std::string> bytes);
  ~RawServer();

  std::string Url() const { return fmt::format("http://127.0.0.1:{}", port); }

 private:
  int listener;
  int port;
  std::thread thread;
};

class SdkTest : public DriverTest {
 protected:
  SdkTest();
  ~SdkTest() override { Kill(); }

  /// A new world with a core object that has not logged in.
  void StartCore(Platform platform = Platform::Desktop);
  void LogIn(Platform platform = Platform::Desktop);
  /// With new logins a few frames apart, for tests of what starts them.
  void LogInWithShortWaits();
  VekCore& Core() { return VekCore::Instance(); }
  /// Lets what is in flight arrive, and its callbacks run.
  void Settle() { driver->Wait(0.05); }

  TestServer server{DataPath()};
};

/// The event's parameters after its time and version, as "name=value name=value".
std::string Describe(const EventItem& event);

}  // namespace tavora::vek
