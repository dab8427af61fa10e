/*
 * Places the offers' icons in two settings: a column of four drawn icons, and a board that gets
 * only the starter and daily controllers on empty boxes, each flagged as being there. A drawn icon
 * is made in steps: the shared look first, then the controller, then the controller's texts or
 * templates, and the tap last. The starter's node is also handed to the top bar in both settings.
 */
#include "economy/offers/daily_offer_icon.h"
#include "economy/offers/relax_corner_icon.h"
#include "economy/offers/remove_ads.h"
#include "economy/offers/starter_pack_icon.h"
#include "foundation/ui/top_bar_controller.h"
#include "scenes/offers/offer_screens.h"
#include "scenes/shop/shop_parts.h"

namespace tavora {
namespace {

struct IconParts {
  kit::Part<Node> root;
  kit::Part<Text> label;
};

/// A picture over a dark pill with a caption or a countdown.
IconParts OfferIcon(Node& column, std::string name, const std::string& picture, const std::string& frame) {
  const auto root = kit::Box(column, std::move(name), {168, 168});
  kit::Background(kit::Box(root, "Plate", {148, 148}).Pin(kit::kTop), frame);
  kit::Bob(kit::Icon(root, "Icon", picture, 128).Pin(kit::kTop, {0, 2}), 3, 2.2f);
  // The plate ends 20 above the bottom and the pill is 46 high, so the pill, drawn later, covers
  // the plate's lowest 26. Only the picture bobs; plate and pill stay still.
  const auto pill = kit::Picture(root, "pill_dark").Size(168, 46).Pin(kit::kBottom);
  return {root, kit::Label(pill, "Label", kit::kCaption.Sized(28).Colored(kit::kCream)).Fill({12, 2})};
}

kit::Part<StarterPackIcon> MakeStarterIcon(const kit::Part<Node>& node, TopBarController& topBar) {
  const auto icon = node.With<StarterPackIcon>();
  // Each template keeps its own copy of the index, because the loop variable is gone by the time a
  // popup is opened.
  for (int index : {0, 1})
    icon->starterPackTemplates[index] = [index](Node& parent) -> Node& { return StarterPackPopup(parent, index); };
  // The bar holds one such node, so a second call with the same bar replaces the first.
  topBar.goStarterPackIcon = node;
  return icon;
}

// The controller sits on its own node under the host, apart from the icon, so hiding the icon does
// not switch the controller off with it.
kit::Part<DailyOfferIcon> AddDailyOffer(Node& host, const kit::Part<Node>& go) {
  const auto icon = kit::Box(host, "DailyOffer").With<DailyOfferIcon>();
  icon->go = go.Hidden();
  icon->PanelPackTemplates = DailyPackPanelTemplate;
  icon->pool1 = DailyPackPool(1);
  icon->pool2 = DailyPackPool(2);
  icon->pool3 = DailyPackPool(3);
  return icon;
}

}  // namespace

void AddRestaurantOffers(Node& host, Node& column, TopBarController& topBar) {
  const auto starterLook = OfferIcon(column, "goStarterPackIcon", "pack_bundle_1", "card_gold");
  const auto starter = MakeStarterIcon(starterLook.root, topBar);
  starter->coundownText = starterLook.label.Named("coundownText");
  starter->saleText = kit::SaleRosette(starter, "saleText", 88);
  // The text's parent is what moves, so the whole rosette sits on the icon's top left corner, 4 to
  // the right and 12 down.
  kit::PinNode(*starter->saleText->GetNode().Parent(), kit::kTopLeft, kit::kCenter, {4, -12});
  kit::Tappable(starter, starter.Bind(&StarterPackIcon::OnClickOpen));

  const auto dailyLook = OfferIcon(column, "DailyOfferIcon", "pack_daily", "card");
  const auto daily = AddDailyOffer(host, dailyLook.root);
  daily->countdownText = dailyLook.label.Named("countdownText");
  // The tap is taken by the icon, while its action goes to the controller on the other node.
  kit::Tappable(dailyLook.root, daily.Bind(&DailyOfferIcon::OnClick));

  const auto relaxLook = OfferIcon(column, "RelaxCornerIcon", "icon_8_1_4", "card");
  // A fixed caption, where the starter and daily icons give this label to their controllers for a
  // countdown.
  relaxLook.label->SetKey("txt_relax");
  const auto relax = relaxLook.root.With<RelaxCornerIcon>();
  relax->relaxCornerTemplate = RelaxCornerTemplate;
  relax->notification = kit::Badge(relax, "notification").root.Scaled(0.8f);
  kit::Tappable(relax, relax.Bind(&RelaxCornerIcon::OnClick));

  const auto noAdsLook = OfferIcon(column, "RemoveAdsIcon", "icon_RemoveAds", "card");
  noAdsLook.label->SetKey("txt_no_ads");
  const auto noAds = noAdsLook.root.With<RemoveAdsIcon>();
  noAds->removeAdsPanelTemplate = RemoveAdsPanelTemplate;
  kit::Tappable(noAds, noAds.Bind(&RemoveAdsIcon::OnClick));
}

void AddBoardOffers(Node& host, TopBarController& topBar) {
  // No texts and no tap are set on these boxes, so the controllers cannot count on having them
  // here.
  MakeStarterIcon(kit::Box(host, "StarterOffer"), topBar)->isInMergePlay = true;
  AddDailyOffer(host, kit::Box(host, "DailyOfferPlace"))->isInGameMerge = true;
}

}  // namespace tavora
