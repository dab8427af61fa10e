/*
 * Takes payment in the shop and closes the offers around it. Spend checks, deducts, logs and
 * announces; SpendInShop adds the answer to a player who has too few, and ExchangeGems builds on
 * that to turn gems into coins. Each reports failure as false before anything has been paid.
 */
#include "economy/shop/shop_rules.h"

#include "board/items/ingame_item_data.h"
#include "board/items/item_data_base.h"
#include "economy/shop/shop_panel_controller.h"
#include "engine/engine.h"
#include "foundation/core/audio_controller.h"
#include "foundation/core/message_manager.h"
#include "foundation/core/resource_helper.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/firebase_service_controller.h"
#include "foundation/ui/top_bar_controller.h"

namespace tavora {

bool Spend(Currency currency, int price, const std::string& source) {
  const bool gems = currency == Currency::Gem;
  // Having exactly the price is enough: 50 gems pay a price of 50 and leave 0. Any currency but
  // Gem is paid in coins.
  if ((gems ? Store().Gem() : Store().Gold()) < price) return false;
  gems ? Store().AddGem(-price) : Store().AddGold(-price);
  FirebaseServiceController::Instance().LogSpend(gems ? "gem" : "coin", price, source);
  Send(RuxMessageType::OnDataChange);
  return true;
}

bool SpendInShop(Currency currency, int price, const std::string& source) {
  if (Spend(currency, price, source)) return true;
  PlaySound("sfx_error");
  const bool gems = currency == Currency::Gem;
  // The tab may be the one on screen already, so the notice says why nothing was bought.
  TopBarController::Notify(Tr(gems ? "txt_gems_short" : "txt_coins_short"));
  ShopPanelController::TurnTo(gems ? shop_tab::kGems : shop_tab::kCoins);
  return false;
}

bool ExchangeGems(int gems, int coins, const std::string& spendSource, const std::string& earnSource) {
  if (!SpendInShop(Currency::Gem, gems, spendSource)) return false;
  // Spend's own message went out before these coins came, hence the second one below.
  Store().AddGold(coins);
  FirebaseServiceController::Instance().LogEarn("coin", coins, earnSource);
  Store().SaveData(false);
  // Skin cards, too, follow this message.
  Send(RuxMessageType::OnDataChange);
  return true;
}

void GrantShopItem(const ItemDataBase& item) {
  if (item.ItemTypeID == item_chain::kEnergy) return Store().AddEnergy(ResourceHelper::ValueOf(item), false);
  Store().AddItemInQueue(std::make_shared<IngameItemData>(item.ID), true);
}

Pack PackOf(const std::string& key, int count) { return {.Items = {{key, std::to_string(count)}}}; }

bool CloseOffer(Node& popup) {
  // Closing comes first, since FindOpenPopup passes over a popup that is closing and so no longer
  // finds this one.
  if (!ClosePopup(popup, kSlowCloseSeconds)) return false;
  // A reward popup that has opened over this one still needs the flag.
  Store().showPopup = FindOpenPopup<PopupFrame>() != nullptr;
  return true;
}

}  // namespace tavora
