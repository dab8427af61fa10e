/*
 * Pays a reward list under one variant: its tag gives the sources for plain entries and items
 * alike, and the save comes last so that it includes the payout.
 */
#include "economy/store/grant_reward_items.h"

#include "foundation/data/data_controller.h"
#include "foundation/rewards/payout.h"

namespace tavora {

void GrantRewardItems(const RewardList& rewards, const GrantVariant& variant) {
  const Payout::Sources sources = Payout::Tagged(variant.tag);
  PayRewards(rewards, {.entries = sources,
                       .items = sources,
                       .entryEnergyRefreshes = variant.entryEnergyRefreshes,
                       .itemEnergyRefreshes = variant.itemEnergyRefreshes});
  Store().SaveData(variant.postData);
}

}  // namespace tavora
