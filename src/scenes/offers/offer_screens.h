// The looks of the offers beside the shop, and of their icons.
#pragma once

#include <array>

#include "economy/store/iap_pack_helper.h"
#include "engine/core/node.h"

namespace tavora {

class StarterPackController;
class TopBarController;

/// The full id of a catalogue pack such as "gem1".
inline std::string ProductId(const std::string& name) { return "com.norv.game.tavora." + name; }

// currency_popups.cpp
Node& BuyEnergyTemplate(Node& parent);
Node& CashExchangeTemplate(Node& parent);
Node& HourglassOfferTemplate(Node& parent);

// pack_offers.cpp
/// The popup of the starter offer's first or second pack.
Node& StarterPackPopup(Node& parent, int index);
/// The new-starter offer's two banners, hidden, hanging under a popup's body.
std::array<Ref<Node>, 2> AddStarterBanners(Node& body);
/// The ids of the daily packs of pool 1, 2 or 3.
std::vector<std::string> DailyPackPool(int pool);
StarterPackController& AddDailyPacks(Node& column, const Packs& catalogue);
Node& DailyPackPanelTemplate(Node& parent);
Node& RemoveAdsPanelTemplate(Node& parent);
Node& RemoveAdsPopupTemplate(Node& parent);

// relax_corner.cpp
Node& RelaxCornerTemplate(Node& parent);

// offer_icons.cpp
/// The icons go into `column`; what must run while they are hidden goes under `host`, which is always active.
void AddRestaurantOffers(Node& host, Node& column, TopBarController& topBar);
/// The board has no room for icons, but opens the same offers.
void AddBoardOffers(Node& host, TopBarController& topBar);

}  // namespace tavora
