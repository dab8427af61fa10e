// The advertisement host: its four endpoints, and the creatives' files.
#include "backend/routes.h"
#include "engine/core/strings.h"
#include "engine/io/url.h"

namespace tavora::backend {
namespace {

// The key under which loads, clicks and shows are counted, so that the three agree.
std::string KindName(int type) { return vek::NameOf(static_cast<vek::VekAdsType>(type)); }

Reply GetAdsConfig(Call& call) { return JsonReply(call.seed.ads.config); }

Reply GetAdSource(Call& call) { return JsonReply(call.seed.ads.source); }

// The campaigns that have a creative of the kind take turns.
Reply LoadCampaign(Call& call) {
  // A type that is not a number makes `value` throw, and `Backend::Handle` answers that with
  // status 400.
  const int type = ParseNumber<int>(call.request.Query("type")).value();
  // A copy, because the steps below remove creatives and fill in addresses, and the seed serves
  // later requests too.
  std::vector<vek::Campaign> campaigns = call.seed.ads.campaigns;
  for (vek::Campaign& campaign : campaigns)
    std::erase_if(campaign.ads, [=](const vek::AdsItem& item) { return item.type != type; });
  std::erase_if(campaigns, [](const vek::Campaign& campaign) { return campaign.ads.empty(); });
  if (campaigns.empty()) return {};

  // The count is per player and kind, and is used before it goes up: with two campaigns left,
  // counts 0, 1 and 2 pick campaigns 0, 1 and 0. It does not move when nothing fits.
  const unsigned turn = call.player->ads.loads[KindName(type)]++;
  vek::Campaign& campaign = campaigns[turn % campaigns.size()];
  // Creatives without an address come from this server, at the host name the client itself used.
  // The name is escaped here and unescaped by the route matching before `GetCreative` compares it.
  for (vek::AdsItem& item : campaign.ads)
    if (item.url.empty())
      item.url = fmt::format("http://{}/creatives/{}", call.request.Header("host"), EscapeUrlValue(item.name));
  return JsonReply(campaign);
}

Reply CountInteraction(Call& call) {
  const auto report = json::Parse<vek::ActionAdsData>(call.request.body);
  AdCounts& counts = call.player->ads;
  // Whatever is not a click counts as a show.
  ++(report.act == vek::ActionAdsData::AdsActionType::Click ? counts.clicks : counts.shows)[KindName(report.type)];
  return Acknowledged();
}

// Only a name that the seed lists, so that a request never chooses a path.
Reply GetCreative(Call& call) {
  const std::string& name = call.arguments[0];
  const bool listed = std::ranges::any_of(call.seed.ads.campaigns, [&](const vek::Campaign& campaign) {
    return std::ranges::count(campaign.ads, name, &vek::AdsItem::name) > 0;
  });
  auto bytes = listed ? ReadFile(call.assetsFolder / "creatives" / name) : std::nullopt;
  if (!bytes) return ErrorReply(404, "No such creative");
  return {.body = std::move(*bytes), .contentType = "application/octet-stream"};
}

}  // namespace

Routes AdsRoutes() {
  return {{"GET", "/api/ads/config", Access::LoggedIn, GetAdsConfig},
          {"GET", "/api/ads/getAdSource", Access::LoggedIn, GetAdSource},
          {"GET", "/api/ads/load", Access::LoggedIn, LoadCampaign},
          {"POST", "/api/ads/interact", Access::LoggedIn, CountInteraction},
          {"GET", "/creatives/{}", Access::Open, GetCreative}};
}

}  // namespace tavora::backend
