// The catalogue of the packs that are sold for real money.
#pragma once

#include <optional>

#include "economy/store/pack.h"

namespace tavora {

/// The products that the rules name.
namespace product_id {
inline constexpr const char* kStarter1 = "com.norv.game.tavora.starter1";
inline constexpr const char* kStarter2 = "com.norv.game.tavora.starter2";
inline constexpr const char* kNewStarter1 = "com.norv.game.tavora.newstarter1";
inline constexpr const char* kNewStarter2 = "com.norv.game.tavora.newstarter2";
inline constexpr const char* kRemoveAds = "com.norv.game.tavora.removeads";
inline constexpr const char* kRelaxCanvas = "com.norv.game.tavora.relaxcanvas";
inline constexpr const char* kGoldPass = "com.norv.game.tavora.goldpass";
/// Names no pack.
inline constexpr const char* kPlaceholder = "com.norv.game.tavora.none";
}  // namespace product_id

struct Packs {
  std::vector<Pack> packs;
  JSON_FIELDS(packs)

  /// The first with that id.
  std::optional<Pack> GetPackById(const std::string& packId) const;
};

namespace IAPPackHelper {

/// Both parse the table "IAP_Config" at every call, so keep them off the frame path.
Packs GetPacks();
std::optional<Pack> GetPack(const std::string& packId);
/// The preference with the game time stamp at which a timed offer began.
inline std::string GetTimeStampKey(const std::string& packId) { return packId + "_timestamp"; }
/// Seconds since the offer of a timed pack began, 0 when it has not.
double OfferAge(const std::string& packId);
/// When the offer's life ends; one that `repeats` begins its life again each time. Every countdown of a timed pack
/// counts to this, so that the icon and the popup agree.
Moment OfferEnd(const std::string& packId, bool repeats);

}  // namespace IAPPackHelper
}  // namespace tavora
