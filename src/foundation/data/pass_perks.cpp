#include "foundation/data/pass_perks.h"

#include "engine/io/preferences.h"
#include "foundation/data/data_controller.h"

namespace tavora {

bool HasPassPerk(PassPerk perk) {
  constexpr int kClaimed = 2;
  return Prefs().GetInt("ep_BuyPack") == 1 && Prefs().GetInt("ep_after_open") == 1 &&
         DataController::Instance().IsDoneTutorial("ShowEventPass") &&
         Prefs().GetInt(fmt::format("vip_item_status_{}", static_cast<int>(perk))) == kClaimed;
}

}  // namespace tavora
