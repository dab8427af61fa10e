/*
 * Fills the panel for one item: the texts and the icon come from keys built on its id, while the
 * reward is looked up by level. A level with no reward on record hands on an empty list.
 */
#include "board/panels/discovery_rewards_panel.h"

#include "engine/engine.h"
#include "foundation/core/audio_controller.h"
#include "foundation/data/data_controller.h"
#include "foundation/rewards/reward_panel_controller.h"

namespace tavora {

void DiscoveryRewardsPanel::SetUpData(const std::string& ItemID, int Level) {
  PlaySound("sfx_lv_up_available");
  txtItemName->SetKey("name_" + ItemID);
  txtItemDes->SetKey("Info_" + ItemID);
  imgIcon->SetSprite("icon_" + ItemID);
  const DiscoveryReward* reward = Store().GetDiscoveryReward(Level);
  GetNode().Get<RewardPanelController>()->SetUpData(reward ? reward->Rewards : RewardList());
}

}  // namespace tavora
