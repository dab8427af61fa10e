// The tiles of the shop's own offers.
#pragma once

#include "economy/store/pack.h"
#include "engine/core/node.h"

namespace tavora {

void AddGemPackTile(Node& parent, const Pack& pack, const std::string& picture);
void AddCashPackTile(Node& parent, int size, int gems, int coins);
void AddBoxTile(Node& parent, const std::string& boxId);
/// A full-width card. `currency` is "Coin" or "Gem", and the amount stays below `limit`.
void AddVideoOfferCard(Node& parent, const std::string& placement, const std::string& currency, int least, int limit);

/// Answers the dot on its button.
Node& AddFreeSupplyTile(Node& parent);
Node& AddVideoSupplyTile(Node& parent, const std::string& key, const std::string& itemId);
void AddCoinSupplyTile(Node& parent, const std::string& itemId, int coins);

/// The heading, the six slots and the refresh buttons.
void AddItemShop(Node& column);

}  // namespace tavora
