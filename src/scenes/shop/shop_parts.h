// What the shop and the offers are built from: tiles, pack cards and the buttons that stand in them.
#pragma once

#include "economy/store/pack.h"
#include "scenes/kit/kit.h"
#include "scenes/store/store_parts.h"

namespace tavora::kit {

inline constexpr Vec2 kTileSize{296, 336};

/// One third of a shop row: a title, a picture in a recess, and a place on which buttons lie over one another.
struct TileParts {
  Part<Node> root;
  Part<Text> title;
  Part<Node> recess;
  Part<Image> picture;
  Part<Node> buttons;
};
TileParts Tile(Node& parent, std::string name, const std::string& titleKey, const std::string& picture,
               const std::string& frame = "card");
/// On the bottom right corner of the tile's recess.
Part<Text> TileAmount(const TileParts& tile, std::string name, std::string text = "");
/// A short note on a dark tag in the picture's top right corner, such as how many are left.
Part<Text> TileTag(const TileParts& tile, std::string name);
void TileInfo(const TileParts& tile, Action onClick);
/// Makes a button cover its parent, whatever its own least size.
Part<Button> Covering(const Part<Button>& button);
/// A number on a dark pill, after a video mark: the views left. The pill is the label's parent.
Part<Text> QuotaPill(Node& parent, std::string labelName);
/// A grey button that does nothing, with a clock and a label named `labelName`.
PriceButtonParts WaitButton(Node& parent, std::string name, std::string labelName);

/// A free video's button over the wait button that counts down its cooldown, and the views left on the top right.
struct VideoOfferParts {
  Part<Button> watch;
  Part<Button> wait;
  Part<Text> countdown;
  Part<Text> quota;
};
VideoOfferParts VideoOffer(Node& place, Action onWatch);
/// A caption, a rule, and room for more; answers the row.
Part<Node> Heading(Node& parent, const std::string& key);
/// A large picture with twinkles.
Part<Image> Hero(Node& parent, const std::string& picture, float height = 360);
/// The berry rosette; answers its label.
Part<Text> SaleRosette(Node& parent, std::string labelName, float side);

/// A card for each reward of the list.
Part<Node> RewardRow(Node& parent, const RewardList& rewards, float side);
/// A button that sells the product through a `PackController` on `seller`.
Part<PurchaseButton> SellButton(Node& parent, Node& seller, const std::string& productId, std::string name = "BtnBuy");

struct PackCardParts {
  Part<Node> root;
  Part<Image> picture;
  /// The column under the title that ends in the button.
  Part<Node> side;
  Part<PurchaseButton> buy;
};
/// A full-width card that sells a store pack; it is named after the pack's id.
PackCardParts PackCard(Node& parent, const Pack& pack, const std::string& picture, const std::string& frame);

}  // namespace tavora::kit
