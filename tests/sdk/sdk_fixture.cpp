/*
 * Runs a back-end and a raw socket listener for the tests, and starts the SDK against the former.
 * A request reaches Handle, which records it, offers it to the one installed override and
 * otherwise passes it to the real back-end. The recordings and the override share one mutex, while
 * Counted and Player read the back-end's state file instead. A test calls StartCore or a login
 * helper before it uses the core.
 */
#include "sdk/sdk_fixture.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "backend/records.h"

namespace tavora::vek {
namespace {

constexpr const char* kSeed = R"({"testerDevices": ["tester"], "giftCodes": {"CAKE": {"Items": []}},
  "update": {"forceUpdate": 1, "version": "1.10.0", "message": "New", "link": "https://tavora.example"}})";

// Closing with unread bytes would reset the connection and lose the reply.
void ReplyAndHangUp(int connection, const std::string& bytes) {
  char ignored[4096];
  recv(connection, ignored, sizeof ignored, 0);
  // MSG_NOSIGNAL turns a client that has already gone into a failed send, where SIGPIPE would end
  // the test program.
  send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  shutdown(connection, SHUT_WR);
  while (recv(connection, ignored, sizeof ignored, 0) > 0) {
  }
  close(connection);
}

}  // namespace

// The recordings, the override and the data folder outlive a restart. The port that the first
// server reports is passed to each later one, so a URL handed out earlier stays valid.
void TestServer::Restart() {
  server.reset();
  real.emplace(seed.value_or(kSeed), AssetsFolder(), dataFolder);
  port = server.emplace([this](const backend::Request& request) { return Handle(request); }, port).Port();
}

void TestServer::UseSeed(std::string text) {
  seed = std::move(text);
  Restart();
}

void TestServer::Intercept(Override replacement) {
  const std::lock_guard lock(mutex);
  intercept = std::move(replacement);
}

void TestServer::Answer(const std::string& path, backend::Reply reply) {
  // There is one slot for overrides, so this replaces whatever Intercept, Answer or FailFirst set
  // before.
  Intercept([=](const backend::Request& request) {
    return request.target.starts_with(path) ? std::optional(reply) : std::nullopt;
  });
}

// The lock is held for the whole request, so an override may keep state without a lock of its own,
// but must not call Intercept, Requests or Batches: the mutex is not recursive.
backend::Reply TestServer::Handle(const backend::Request& request) {
  const std::lock_guard lock(mutex);
  requests.push_back(request);
  std::optional<backend::Reply> reply = intercept ? intercept(request) : std::nullopt;
  // The back-end's clock stands at 12:00 on 2026-03-05 until a test raises secondsPassed; 90 makes
  // it 12:01:30.
  if (!reply) reply = real->Handle(request, DateTime::From(2026, 3, 5, 12)->AddSeconds(secondsPassed));
  if (request.Path() == kBatchPath && reply->status == 200) batches.push_back(*UnpackMessage<EventBatch>(request.body));
  return *reply;
}

std::vector<backend::Request> TestServer::Requests(const std::string& pathStart) const {
  const std::lock_guard lock(mutex);
  auto found = requests;
  std::erase_if(found, [&](const backend::Request& request) { return !request.target.starts_with(pathStart); });
  return found;
}

std::vector<EventBatch> TestServer::Batches() const {
  const std::lock_guard lock(mutex);
  return batches;
}

std::vector<EventItem> TestServer::Events(const std::string& name) const {
  std::vector<EventItem> found;
  for (const EventBatch& batch : Batches())
    std::ranges::copy_if(batch, std::back_inserter(found), [&](const auto& event) { return event.eventName == name; });
  return found;
}

std::int64_t TestServer::Counted(const std::string& name) const {
  const auto text = ReadFile(dataFolder / backend::Backend::kStateFile);
  std::int64_t count = 0;
  if (!text) return count;
  for (const auto& [device, player] : json::Parse<backend::State>(*text).players)
    if (const auto found = player.events.find(name); found != player.events.end()) count += found->second;
  return count;
}

backend::Player TestServer::Player() const {
  // A missing file reads as no players, and so ends in the exception below.
  const auto text = ReadFile(dataFolder / backend::Backend::kStateFile);
  const auto players = json::Parse<backend::State>(text.value_or("{}")).players;
  if (players.size() != 1) throw std::runtime_error(fmt::format("{} players have logged in", players.size()));
  return players.begin()->second;
}

void TestServer::FailFirst(const std::string& path, int count, backend::Reply reply) {
  // The counter lives in the stored closure and rises on matching requests alone. With a count of
  // 2, the third match goes to the real back-end.
  Intercept([=, failed = 0](const backend::Request& request) mutable -> std::optional<backend::Reply> {
    if (!request.target.starts_with(path) || failed >= count) return std::nullopt;
    ++failed;
    return reply;
  });
}

RawServer::RawServer(std::optional<std::string> bytes) : listener(socket(AF_INET, SOCK_STREAM, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  // The address left the port at zero, so the system picks a free one and getsockname reads it
  // back.
  if (bind(listener, generic, size) || listen(listener, SOMAXCONN) || getsockname(listener, generic, &size))
    throw std::runtime_error("cannot listen");
  port = ntohs(address.sin_port);
  thread = std::thread([this, bytes] {
    // Without bytes the thread ends at once, yet the socket still listens, so clients connect and
    // then wait in vain.
    for (int connection; bytes && (connection = accept(listener, nullptr, nullptr)) >= 0;)
      ReplyAndHangUp(connection, *bytes);
  });
}

RawServer::~RawServer() {
  // The shutdown wakes the blocked accept so that the join can finish. Closing comes last, while
  // no thread uses the descriptor.
  shutdown(listener, SHUT_RDWR);
  thread.join();
  close(listener);
}

SdkTest::SdkTest() {
  options.boot = false;
  options.game.backendUrl = server.Url();
}

void SdkTest::StartCore(Platform platform) {
  Launch();
  Device().platform = platform;
  Scenes().Register("Test", [](Node&) {});
  VekCore::AddTo(Scenes().Load("Test"));
  driver->Frame();
}

void SdkTest::LogIn(Platform platform) {
  StartCore(platform);
  Core().Init();
  Settle();
  ASSERT_TRUE(Core().IsLoggedIn());
}

void SdkTest::LogInWithShortWaits() {
  StartCore();
  // Both waits are set before Init, which starts the first login.
  Core().retryFirstSeconds = 0.02;
  Core().retryLongestSeconds = 0.02;
  Core().Init();
  Settle();
  ASSERT_TRUE(Core().IsLoggedIn());
}

std::string Describe(const EventItem& event) {
  std::string text;
  // Needs at least two parameters, since subspan past the end is undefined.
  for (const Parameter& parameter : std::span(event.parameters).subspan(2))
    text += fmt::format("{}{}={}", text.empty() ? "" : " ", parameter.name, parameter.value);
  return text;
}

}  // namespace tavora::vek
