/*
 * Fills a card from an icon name and an item id, and lets the player buy that item for gems. Both
 * setup forms go through Fill, which finds the shop entry first, since the sale tag, its price and
 * the purchase all depend on it. The tick and the sale tag exclude each other, so a change of the
 * tick leads to another check of the tag.
 */
#include "foundation/ui/display_item.h"

#include "board/items/item_data_base.h"
#include "economy/shop/item_slots.h"
#include "economy/shop/shop_rules.h"
#include "engine/engine.h"
#include "foundation/data/data_controller.h"
#include "foundation/rewards/payout.h"
#include "foundation/rewards/reward_panel_controller.h"
#include "foundation/ui/ui_controller.h"
#include "platform/analytics.h"

namespace tavora {
namespace {

constexpr std::string_view kIconPrefix = "icon_";

bool IsPassRewardWithoutChain(const std::string& iconName) {
  // The key is the part after the first underscore: "icon_NewCustomer_1" gives "NewCustomer". A
  // name without an underscore gives an empty key.
  const auto parts = Split(iconName, '_');
  const std::string key = parts.size() > 1 ? parts[1] : "";
  return CurrencyOfKey(key) || key == "UprgadeEnergy" || key == "NewCustomer";
}

}  // namespace

void DisplayItem::SetUpData(const std::string& iconName, const std::string& id, const std::string& text,
                            bool setNativeImage) {
  if (BtnInfo) BtnInfo->SetActive(id != "Task" && id != "Shop");
  Fill(iconName, id, text);
  if (setNativeImage) image->SetNativeSize();
  if (iconName == "icon_QuestionMask" && backGround) backGround->SetSprite(boxItemOff);
}

void DisplayItem::SetUpData(const std::string& iconName, const std::string& id, const std::string& text, bool ActiveSub,
                            bool ActiveText, bool /*setNativeImage*/) {
  if (BtnInfo)
    BtnInfo->SetActive(itemToWhere == ItemToWhere::eventpass ? !IsPassRewardWithoutChain(iconName) : id != "Task");
  Fill(iconName, id, text);
  if (txtText) txtText->GetNode().Parent()->SetActive(ActiveText);
  // Must follow Fill, which judged the sale tag by the card's previous tick. This sets the new
  // tick and checks the tag again.
  SetActiveSub(ActiveSub);
}

void DisplayItem::Fill(const std::string& iconName, const std::string& id, const std::string& text) {
  Id = id;
  GetItemData(Id);
  ShowTagIfOnSale();
  image->SetSprite(iconName);
  if (txtText) txtText->SetText(text);
  // Drops the first five characters without comparing them, so "icon_Bread" looks up "name_Bread".
  // The min keeps a shorter name from making substr throw; it leaves just "name_".
  if (iconNameText) iconNameText->SetKey("name_" + iconName.substr(std::min(kIconPrefix.size(), iconName.size())));
}

void DisplayItem::GetItemData(const std::string& id) {
  // Cleared first, so that a reused card does not keep the last item's price when the new id has
  // no entry. If an id occurs twice, the later entry wins.
  itemData.reset();
  for (const ShopItemConfig& config : Store().itemsConfig)
    if (config.ID == id) itemData = config;
}

std::optional<KeyValue> DisplayItem::GemCost() const { return itemData ? itemData->GetCost("Gem") : std::nullopt; }

// The tag sells what the shop sells for gems, and leaves alone a card that is ticked, as it has what it needs.
bool DisplayItem::ShowTagIfOnSale() {
  const auto cost = GemCost();
  // The order of the tests matters: a cost exists only when itemData does, so itemData may be read
  // once the cost has been checked.
  if (!SaleTag || !cost || itemData->Type_ID == item_chain::kGold || !item_slots::SellsForGems(Id)) return false;
  if (SubObject && SubObject->ActiveSelf()) return false;
  SaleTag->SetActive(true);
  if (textPrice) textPrice->SetText(cost->Value);
  return true;
}

void DisplayItem::CheckSaleItem() {
  if (!ShowTagIfOnSale() && SaleTag) SaleTag->SetActive(false);
}

void DisplayItem::SetActiveSub(bool ActiveSub) {
  // The tick is switched before the tag is checked, because the check reads whether SubObject is
  // active.
  if (SubObject) SubObject->SetActive(ActiveSub);
  if (SaleTag) CheckSaleItem();
}

void DisplayItem::OnClickInfoItem() { UIController::Instance().ShowLisItemByItemTypeID(Id); }

void DisplayItem::OnClickBuyItem() {
  const auto cost = GemCost();
  // Without a gem cost the item stays null, so the return below also guards the later use of
  // `cost`.
  const ItemDataBase* item = cost ? Store().GetItemDataBase(itemData->ID) : nullptr;
  if (!item) return;
  const int price = cost->GetValueToInt();
  // Payment comes before the grant: if spending fails, nothing is logged, granted or saved.
  if (!SpendInShop(Currency::Gem, price, "gem_spend_item_buy")) return;
  Service<Analytics>().LogEvent("buy_item_gem", {{"source", item->ID}});
  GrantShopItem(*item);
  Store().SaveData(false);
  RewardPanelController::Spawn(rewardPanelTemplate, {.Items = {{item->ID, "1"}}});
}

}  // namespace tavora
