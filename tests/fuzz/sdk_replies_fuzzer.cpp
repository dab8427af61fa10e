// The back-end's replies, through the client's whole request pipeline and on to what the game does with them. The real
// back-end answers every request but those under test, whose reply is the input: its first byte picks the request,
// the second the status, and the rest is the body. The last requests hand the input to the back-end itself, which
// reads what clients send.
#include <cstdlib>
#include <memory>
#include <mutex>

#include "backend/backend.h"
#include "backend/http_server.h"
#include "economy/giftcode/gift_code_panel.h"
#include "engine/io/files.h"
#include "engine/ui/controls.h"
#include "foundation/data/data_controller.h"
#include "fuzz_game.h"
#include "scenes/store/gift_code.h"
#include "sdk/ads/ad_inhouse_controller.h"
#include "sdk/ads/vek_ads.h"
#include "sdk/apps/validator_gift_code.h"
#include "sdk/apps/vek_app.h"
#include "sdk/apps/vek_time.h"
#include "sdk/apps/vek_user.h"
#include "sdk/core/vek_core.h"
#include "sdk/events/rankings.h"
#include "sdk/mail/vek_mail_box.h"
#include "sdk/wire/login_models.h"
#include "sdk/wire/message_pack.h"

using namespace tavora;
using namespace tavora::vek;

namespace {

constexpr const char* kLoginPath = "/api/auth/sdk/login";
constexpr const char* kBatchPath = "/api/analytic/log/event/batch";
// The frames that a request, its reply and what follows them take.
constexpr int kFramesPerExchange = 3;
constexpr int kStatuses[] = {200, 200, 200, 200, 401, 404, 500, 503};
const backend::Reply kUnauthorized{.status = 401};

DateTime BackendNow() { return *DateTime::From(2026, 3, 5, 12); }

/// The real back-end, but for the requests that are being answered otherwise.
class Backend {
 public:
  Backend()
      : real(ReadFile(AssetsFolder() / backend::Backend::kSeedFile).value(), AssetsFolder(),
             fuzz::ScratchFolder("backend")),
        server([this](const backend::Request& request) { return Handle(request); }) {}

  /// Answers the logins with `login` and every other request with `others`; none leaves them to the back-end.
  void Answer(std::optional<backend::Reply> login, std::optional<backend::Reply> others) {
    const std::lock_guard lock(mutex);
    loginReply = std::move(login);
    otherReply = std::move(others);
  }
  std::string Url() const { return server.Url(); }

  backend::Backend real;

 private:
  backend::Reply Handle(const backend::Request& request) {
    {
      const std::lock_guard lock(mutex);
      const std::optional<backend::Reply>& reply = request.Path() == kLoginPath ? loginReply : otherReply;
      if (reply) return *reply;
    }
    return real.Handle(request, BackendNow());
  }

  std::mutex mutex;
  std::optional<backend::Reply> loginReply, otherReply;
  backend::HttpServer server;
};

VekCore& Core() { return VekCore::Instance(); }

const auto kIgnore = [](const auto&...) {};

/// A code typed into the game's gift panel and redeemed; the panel pays what the back-end accepts.
void RedeemGift() {
  auto* panel = GiftCodePanelTemplate(Scenes().Active()).Get<GiftCodePanel>();
  panel->inputField->SetText("WELCOME");
  panel->OnClickRedeem();
}

void LoadCampaign() { FindInScenes<AdInhouseController>()->LoadAds(VekAdsType::VideoAdPortrait); }

/// Starts the game and logs in. Answers how many nodes its scene then has.
size_t Launch(fuzz::FuzzGame& fuzz) {
  fuzz.Relaunch();
  // The client gives up logging in after some failures, which the inputs would soon use up.
  Core().loginRetry = 0;
  fuzz.RunUntilLoaded();
  Scenes().Active().AddChild("AdInhouseController").Add<AdInhouseController>();
  fuzz.Settle(kFramesPerExchange);
  return Scenes().Active().Children().size();
}

/// Closes what the last input opened, such as the gift panel or a reward popup.
void CloseAllAfter(size_t launched) {
  const auto& children = Scenes().Active().Children();
  for (size_t i = launched; i < children.size(); ++i) children[i]->Destroy();
}

using Request = void (*)();

/// A request refused for its token makes the client log in again.
void RefuseToken() { VekMailBox::GetMailCount(kIgnore, kIgnore); }

/// The requests under test, by the input's first byte. The first one is answered by refusing the token, and its
/// reply is the login's.
constexpr Request kRequests[] = {
    RefuseToken,
    [] { Core().GetConfig(kIgnore); },
    RedeemGift,
    [] { VekMailBox::GetMails(kIgnore, "en", kIgnore); },
    [] { VekMailBox::GetMailNumber(kIgnore, kIgnore); },
    [] { VekMailBox::GetMailCount(kIgnore, kIgnore); },
    LoadCampaign,
    [] { VekAds::GetConfig(kIgnore); },
    [] { VekAds::GetAdSource(VekAdsType::VideoAdPortrait, kIgnore); },
    [] { VekEventTimeline::GetActiveEventsData(1, kIgnore, kIgnore); },
    [] { VekEventTimeline::GetFinishEvents(kIgnore, kIgnore); },
    [] { VekEventTimeline::UpdateScoreAndGetLeaderBoard("timeline", 10, kIgnore, kIgnore); },
    [] { VekEventProgress::GetEventData("level_5", kIgnore, kIgnore); },
    [] { VekEventProgress::ClaimReward("progress", kIgnore, kIgnore); },
    [] { VekLeaderboard::GetLeaderBoardGlobal(kIgnore, kIgnore); },
    [] { VekLeaderboadSeason::GetActiveEventsData(kIgnore, kIgnore); },
    [] { VekLeaderboadSeason::GetLeaderBoard("season", kIgnore, kIgnore); },
    [] { VekUser::GetProperties(kIgnore, kIgnore); },
    [] { VekUser::GetInviteCount(kIgnore); },
    [] { VekApp::GetUpdate("en", kIgnore, kIgnore, kIgnore); },
    [] { VekTime::GetUTCTime(kIgnore, kIgnore); },
};

backend::Request Posted(const char* path, std::string body, const std::string& token = "") {
  backend::Request request{.method = "POST", .target = path, .body = std::move(body)};
  request.headers["content-type"] = kMessagePackContentType;
  if (!token.empty()) request.headers["authorization"] = "Bearer " + token;
  return request;
}

/// What a client sends, as the back-end reads it: a login, or a batch of events from a player who has logged in.
void SendToBackend(Backend& backend, const char* path, std::string body) {
  static const std::string token = [&] {
    const auto reply = backend.real.Handle(Posted(kLoginPath, PackMessage(Core().GetLoginInfo())), BackendNow());
    return UnpackMessage<LoginResponse>(reply.body).value().accessToken;
  }();
  (void)backend.real.Handle(Posted(path, std::move(body), std::string_view(path) == kLoginPath ? "" : token),
                            BackendNow());
}

/// The back-end and the game that talks to it, for all the inputs.
struct Fixture {
  Backend backend;
  fuzz::FuzzGame fuzz{std::nullopt, backend.Url()};
  size_t launched = Launch(fuzz);
};

std::unique_ptr<Fixture>& TheFixture() {
  static std::unique_ptr<Fixture> fixture;
  return fixture;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  if (!TheFixture()) {
    TheFixture() = std::make_unique<Fixture>();
    // The fuzzer ends by exiting, which destroys the server library's own statics, made by the launch's requests,
    // before anything made earlier: the game and the server, whose threads would still be reading them, must go
    // first. Handlers registered later run sooner.
    std::atexit([] { TheFixture().reset(); });
  }
  auto& [backend, fuzz, launched] = *TheFixture();
  if (size < 2) return 0;
  const size_t kind = data[0] % (std::size(kRequests) + 2);
  std::string body(fuzz::Text(data + 2, size - 2));
  if (kind == std::size(kRequests)) return SendToBackend(backend, kLoginPath, std::move(body)), 0;
  if (kind == std::size(kRequests) + 1) return SendToBackend(backend, kBatchPath, std::move(body)), 0;

  backend::Reply reply{.status = kStatuses[data[1] % std::size(kStatuses)], .body = std::move(body)};
  if (kind == 0) {
    reply.contentType = kMessagePackContentType;
    backend.Answer(reply, kUnauthorized);
  } else {
    reply.contentType = "application/json";
    backend.Answer(std::nullopt, reply);
  }
  kRequests[kind]();
  fuzz.Settle(kFramesPerExchange);
  // A configuration may have moved the hosts, and a login may have failed; the next input starts as the first.
  Domains().SetDomain(DomainHelper::AllAt(backend.Url()));
  Domains().SetDomain(Environment::Production);
  backend.Answer(std::nullopt, kUnauthorized);
  if (!Core().IsLoggedIn()) RefuseToken();
  fuzz.Settle(kFramesPerExchange);
  backend.Answer(std::nullopt, std::nullopt);
  CloseAllAfter(launched);
  fuzz.Run(1);
  return 0;
}
