// What the shop's elements and the offers beside it have in common: paying and closing.
#pragma once

#include "economy/store/pack.h"
#include "engine/core/scene_manager.h"
#include "foundation/rewards/payout.h"
#include "foundation/ui/popup.h"

namespace tavora {

struct ItemDataBase;

/// Takes coins or gems, logs it and sends OnDataChange. False, and nothing changes, when the player has too few.
/// It does not save.
bool Spend(Currency currency, int price, const std::string& source);
/// `Spend`; when the player has too few, the notice says so and an open shop turns to the tab that sells them.
bool SpendInShop(Currency currency, int price, const std::string& source);
/// `SpendInShop`, for coins.
bool ExchangeGems(int gems, int coins, const std::string& spendSource, const std::string& earnSource);
/// One item of the item shop: energy is paid at once, anything else joins the queue.
void GrantShopItem(const ItemDataBase& item);
/// For the reward popup.
Pack PackOf(const std::string& key, int count = 1);

/// Closes the popup and, if it was the last, clears the popup flag. False when it was closing already.
bool CloseOffer(Node& popup);

/// The popup with that controller on its root, unless it is closing.
template <class Controller>
Controller* FindOpenPopup() {
  for (Controller* popup : FindAllInScenes<Controller>())
    if (!IsClosing(popup->GetNode())) return popup;
  return nullptr;
}

}  // namespace tavora
