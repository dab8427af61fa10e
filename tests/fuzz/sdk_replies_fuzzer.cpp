// The bodies of the back-end's replies, each read as the client reads that kind of reply and handed on to what uses
// it. The first byte picks the kind; the rest is the body. A reader may throw: the request pipeline turns that into
// an error callback, so only a crash or a sanitizer's report is a finding.
#include "economy/giftcode/gift_code_panel.h"
#include "engine/core/strings.h"
#include "fuzz_game.h"
#include "sdk/ads/vek_ads_store.h"
#include "sdk/core/response_resolver.h"
#include "sdk/wire/app_models.h"
#include "sdk/wire/config_response.h"
#include "sdk/wire/event_item.h"
#include "sdk/wire/json_helper.h"
#include "sdk/wire/ranking_models.h"
#include "sdk/wire/ticks.h"
#include "sdk/wire/user_models.h"

using namespace tavora;
using namespace tavora::vek;

namespace {

template <class T>
Decoded<T> Decode(const std::string& body) {
  static const VekResponseResolver formats;
  return VekSerializer::Deserialize<T>(body, ResponseResolver(formats));
}

/// What the in-house advertising keeps of a campaign whose creatives are already on the disk.
void StoreCampaign(const std::string& body) {
  const std::optional<Campaign> campaign = Decode<Campaign>(body);
  if (!campaign) return;
  VekAdsStore store;
  for (const AdsItem& item : campaign->ads)
    if (item.IsAdsAvaiable()) store.UpdateAdsData(*campaign, item, fuzz::ScratchFolder("creatives"));
  (void)store.GetVideoAd();
}

/// A gift that the back-end accepted is paid through the gift panel.
void RedeemGift(const std::string& body) {
  const std::optional<GiftCodeResult> reply = Decode<GiftCodeResult>(body);
  if (!reply || reply->code == GiftCodeResult::kRefused) return;
  Node& node = Scenes().Active().AddChild("GiftCodePanel");
  try {
    node.Add<GiftCodePanel>().OnRedeemSuccess(reply->result.gift);
  } catch (const std::exception&) {
  }
  node.Destroy();
}

void Read(std::uint8_t kind, const std::string& body) {
  switch (kind) {
    case 0:
      (void)Decode<LoginResponse>(body);
      break;
    case 1:
      (void)ConfigResponse::Parse(body);
      break;
    case 2:
      (void)Decode<ConfigResponse>(body);
      break;
    case 3:
      (void)Decode<ErrorMessage>(body);
      break;
    case 4:
      (void)Decode<MailNumnberInfo>(body);
      break;
    case 5:
      (void)Decode<MailList>(body);
      break;
    case 6:
      StoreCampaign(body);
      break;
    case 7:
      RedeemGift(body);
      break;
    case 8: {
      const auto events = JsonHelper::ArrayFromJson<EventRawData>(body);
      (void)std::vector<EventData>(events.begin(), events.end());
      break;
    }
    case 9: {
      const auto finished = JsonHelper::ArrayFromJson<EventFinishedRawData>(body);
      (void)std::vector<EventFinishedData>(finished.begin(), finished.end());
      break;
    }
    case 10:
      if (const auto event = Decode<EventRawData>(body)) (void)EventData(*event);
      break;
    case 11:
      (void)LeaderboardInfo(ParseIgnoringCase<LeaderboardInfoRaw>(body));
      break;
    case 12:
      (void)ParseIgnoringCase<UserProperties>(body);
      break;
    case 13:
      (void)json::Parse<UpdateInfo>(body);
      break;
    case 14:
      if (const auto ticks = ParseNumber<std::int64_t>(body)) (void)FromTicks(*ticks);
      break;
    case 15:
      (void)Decode<std::string>(body);
      break;
    // The MessagePack layouts, which the back-end also reads from the client.
    case 16:
      (void)UnpackMessage<LoginInfo>(body);
      break;
    case 17:
      (void)UnpackMessage<EventBatch>(body);
      break;
    case 18:
      (void)UnpackMessage<MailList>(body);
      break;
    default:
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  static fuzz::FuzzGame fuzz;
  static const bool launched = (fuzz.Relaunch(), fuzz.RunUntilLoaded(), true);
  (void)launched;
  if (size == 0) return 0;
  try {
    Read(data[0], std::string(fuzz::Text(data + 1, size - 1)));
  } catch (const std::exception&) {
  }
  fuzz.Run(1);
  return 0;
}
