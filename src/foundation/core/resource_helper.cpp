/*
 * Looks up what a currency item is worth, which skin a customer wears and which tutorial template
 * lies at an address. ValueOf picks the table of the item's chain through TableOf, and both
 * customer lookups go through ChooseCustomer, whose choice depends on a pass perk. Start reads the
 * state of six orders from the store once, so the flags do not follow orders that are finished
 * later.
 */
#include "foundation/core/resource_helper.h"

#include <span>

#include "board/items/item_data_base.h"
#include "engine/assets/assets.h"
#include "foundation/core/utils.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/pass_perks.h"

namespace tavora {
namespace {

std::span<const int> TableOf(int chain) {
  if (chain == item_chain::kEnergy) return ResourceHelper::EnergyItem;
  if (chain == item_chain::kGold) return ResourceHelper::GoldItem;
  if (chain == item_chain::kGem) return ResourceHelper::GemItem;
  if (chain == item_chain::kTimeSkip) return ResourceHelper::TimeSipItem;
  if (chain == item_chain::kUnlimitedEnergy) return ResourceHelper::UnlimitedEnergyTime;
  // An empty span has size 0, so ValueOf answers 0 for every level of such a chain.
  return {};
}

const std::string& ChooseCustomer(const std::vector<std::string>& customers, int index) {
  // Without the perk the last skin is left out of the count. With four skins, index 5 gives 5 % 4
  // = 1 with the perk and 5 % 3 = 2 without it.
  const size_t choices = customers.size() - (HasPassPerk(PassPerk::PremiumCustomer) ? 0 : 1);
  // The lower limit of 1 keeps the remainder defined: a list of one skin still gives that skin
  // without the perk. For an empty list, at() throws.
  return customers.at(static_cast<size_t>(index) % std::max<size_t>(choices, 1));
}

Template At(const std::string& address) { return Assets().FindTemplate(address); }

}  // namespace

int ResourceHelper::ValueOf(const ItemDataBase& item) {
  const auto table = TableOf(item.ItemTypeID);
  // Levels count from 1 and the table from 0, so a gold item of level 3 is worth GoldItem[2],
  // which is 8. The first test keeps level 0 from reading before the table.
  return item.ItemLevel >= 1 && item.ItemLevel <= std::ssize(table) ? table[item.ItemLevel - 1] : 0;
}

void ResourceHelper::Start() {
  IsDoneTask0_1_12 = Store().IsDoneTask("0_1_12");
  IsDoneTask0_1_8 = Store().IsDoneTask("0_1_8");
  IsDoneTask0_1_9 = Store().IsDoneTask("0_1_9");
  IsDoneTask0_1_4 = Store().IsDoneTask("0_1_4");
  IsDoneTask0_1_16 = Store().IsDoneTask("0_1_16");
  IsDoneTask1_5_1 = Store().IsDoneTask("1_5_1");
}

bool ResourceHelper::CanEffectItemHightLightBlue(const std::string& ID) const {
  return Contains(EffectItemHightLightBlue, ID);
}

const std::string& ResourceHelper::GetSkeletonDataAssetCustomer(int ID) const {
  return ChooseCustomer(SDACustomer, ID);
}

const std::string& ResourceHelper::GetSkeletonDataAssetCustomerDaily(int ID) const {
  return ChooseCustomer(SDACustomerDaily, ID);
}

std::string ResourceHelper::GetHotFixSprite(const std::string& ID) const { return Contains(HotFix, ID) ? ID : ""; }

Template ResourceHelper::GetConversationStory() { return At("Tutorials/ConversationStory"); }
Template ResourceHelper::GetConversationStoryEvent() { return At("Tutorials/Event/ConversationStoryEvent"); }
Template ResourceHelper::GetTutorialCoreLoop() { return At("Tutorials/TutCoreLoop"); }
Template ResourceHelper::GetTutorialCoreLoopEvent() { return At("Tutorials/Event/TutCoreLoopEvent"); }
Template ResourceHelper::GetSimpleTutorialCanvas() { return At("Tutorials/SimpleTutorialCanvas"); }

Template ResourceHelper::GetMergeTutorialCanvas(int Index) {
  // The number goes in without padding: 3 asks for Tutorials/MergeTutorial3.
  return At(fmt::format("Tutorials/MergeTutorial{}", Index));
}

Template ResourceHelper::GetMergeTutorialEventCanvas(int Index) {
  return At(fmt::format("Tutorials/Event/MergeTutorialEvent{}", Index));
}

Template ResourceHelper::GetMergeTutorialEventHalloweenCanvas(int Index) {
  return At(fmt::format("Tutorials/SSEvent/Halloween/Tutorial{}", Index));
}

}  // namespace tavora
