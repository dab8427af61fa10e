/*
 * Builds the shop popup: three tabs, a page for each, and a wallet of counters below. Tabs and
 * pages meet by index alone: a tab passes its index to OnTabClick and a page is stored in
 * shopElements at its own, so both must keep the order gems, coins, items. The pages start hidden.
 * The coin and item pages fit their tiles to the window's height, while the gem page keeps its
 * tiles' size and scrolls. Some controller lists are filled by appending, so the order of the
 * building steps matters.
 */
#include "scenes/shop/shop_panel.h"

#include "board/items/item_ids.h"
#include "economy/shop/daily_offer_element.h"
#include "economy/shop/shop_panel_controller.h"
#include "scenes/offers/offer_screens.h"
#include "scenes/pass/pass_screens.h"
#include "scenes/shop/fills_its_page.h"
#include "scenes/shop/one_title_size.h"
#include "scenes/shop/shop_parts.h"
#include "scenes/shop/shop_tiles.h"

namespace tavora {
namespace {

using Shop = kit::PopupWith<ShopPanelController>;

// On the reference screen the panel is 1640 high; a taller screen gives its pages the rest.
constexpr float kPanelTop = 246, kPanelBottom = 34;
constexpr float kGap = 12;
/// The coin tab has only two rows to fill its page with.
constexpr float kTallTile = 450;
/// The market's slots stand in two lines of three.
constexpr int kSlotLines = 2;
/// A page whose tiles would have to shrink further scrolls instead: the tiles' pictures and buttons need the room.
constexpr float kMostShrink = 60;
constexpr int kGemPacks = 6;
constexpr const char* kEnergyBox = "201_7_1";
constexpr const char* kPiggyBank = "203_7_1";
constexpr const char* kTimeBox = "207_7_1";
constexpr const char* kKitchenChest = "23_6_1";

// The packs below give 520 / 20 = 26, then 27.5, then 30 coins for a gem. A changed price has to
// keep that rise.
struct CashPack {
  int gems, coins;
};
/// Each is a better rate than the exchange popup's, and than the one before.
constexpr CashPack kCashPacks[] = {{20, 520}, {80, 2200}, {240, 7200}};

// The index counts from 0 for the controller, but the node's name counts from 1: index 0 makes
// Tab1. The two looks go out through the reference parameters, straight into the controller's
// fields.
void AddTab(const Shop& shop, Node& row, int index, const std::string& icon, const std::string& key, Ref<Node>& off,
            Ref<Node>& on) {
  const auto tab =
      kit::Tab(row, fmt::format("Tab{}", index + 1), icon, key, shop.Bind(&ShopPanelController::OnTabClick, index));
  off = tab.button.node.Find("Off");
  on = tab.chosen;
}

void AddTabs(const Shop& shop) {
  const auto bar = kit::Box(shop.body, "Tabs", {920, 100});
  const auto row = kit::Row(bar, "Row", 10).Fill({8, 0});
  AddTab(shop, row, 0, "icon_Gem", "name_Gem", shop->tab1Off, shop->tab1On);
  AddTab(shop, row, 1, "icon_Coin", "name_Coin", shop->tab2Off, shop->tab2On);
  AddTab(shop, row, 2, "icon_23_6_1", "txt_tab_items", shop->tab3Off, shop->tab3On);
  // Child 2 is the item tab, so this must come after the three tabs are added. The badge is the
  // first entry of pigNotification; the free supplies of the three bands are appended behind it
  // when the item page is built.
  shop->pigNotification.push_back(kit::Badge(row.node.Child(2), "pigNotification").root.Hidden());
  kit::Box(bar, "Rule").AlongBottom({0, -3}).Height(6).With<Image>().Tinted(kit::kCocoa);
}

// The page opens with everything in sight: its tiles take the height that the window gives it.
FillsItsPage& FitPage(Node& page, float tileHeight) {
  // Added to the page itself, because the component looks for the scroll view on its own node. The
  // caller still has to share out the rows; whatever is not shared keeps its height.
  auto& fitting = page.Add<FillsItsPage>();
  fitting.tileHeight = tileHeight;
  // Tiles of 450 can thus shrink to 390 and no further.
  fitting.mostShrink = kMostShrink;
  return fitting;
}

kit::Part<ScrollView> AddPage(const Shop& shop, Node& pages, int index, const char* name) {
  const auto page = kit::ScrollList(pages, name, kGap).Fill().Hidden();
  // Stored by index and not appended, so a page's place does not depend on when it is built.
  shop->shopElements[index] = page;
  return page;
}

void AddGemPage(const Shop& shop, Node& pages) {
  const Packs catalogue = IAPPackHelper::GetPacks();
  // The gem page's scroll view is bound a second time here, under a field of its own.
  shop->verticalScrollbar = AddPage(shop, pages, 0, shop_tab::kGems);
  Node& list = *shop->verticalScrollbar->content;
  shop->goGoldPassPack = GoldPassTileTemplate(list);
  // The tile is built at the head of the list even though it starts hidden, so that it appears
  // there when the controller turns it on.
  shop->goGoldPassPack->SetActive(false);
  for (int band = 0; band < std::ssize(shop->bundlePacks); ++band) {
    const auto place = kit::Column(list, fmt::format("bundlePacks{}", band));
    // The column is bound before the catalogue is asked, so every band has its node even when its
    // pack is missing. Bands count from 0 and products from 1: band 0 holds bundle1.
    shop->bundlePacks[band] = place;
    if (const auto pack = catalogue.GetPackById(ProductId(fmt::format("bundle{}", band + 1))))
      kit::PackCard(place, *pack, fmt::format("pack_bundle_{}", band + 1), "card_gold");
  }
  const auto grid = kit::Grid(list, "GemPacks", 3, kGap).With<OneTitleSize>();
  // Runs from gem1 to gem6. A size that the catalogue lacks gets no tile, and the others close up.
  for (int size = 1; size <= kGemPacks; ++size)
    if (const auto pack = catalogue.GetPackById(ProductId(fmt::format("gem{}", size))))
      AddGemPackTile(grid, *pack, fmt::format("pack_gems_{}", size));
  AddVideoOfferCard(list, "Ad_Gem", "Gem", 2, 5);
  shop->txtDailyCountdown2 = kit::Countdown(kit::Heading(list, "txt_daily_packs"), "txtDailyCountdown2").label;
  AddDailyPacks(list, catalogue);
}

void AddCoinPage(const Shop& shop, Node& pages) {
  const auto page = AddPage(shop, pages, 1, shop_tab::kCoins);
  Node& list = *page->content;
  AddVideoOfferCard(list, "Ad_Coin", "Coin", 20, 51);
  kit::Heading(list, "name_Coin");
  const auto packs = kit::Row(list, "CashPacks", kGap).With<OneTitleSize>();
  int size = 0;
  // The size is raised before use, so the tiles are numbered from 1.
  for (const CashPack& pack : kCashPacks) AddCashPackTile(packs, ++size, pack.gems, pack.coins);
  kit::Heading(list, "txt_boxes");
  const auto boxes = kit::Row(list, "Boxes", kGap).With<OneTitleSize>();
  for (const char* boxId : {kEnergyBox, kKitchenChest, item_id::kMastersChest}) AddBoxTile(boxes, boxId);
  FillsItsPage& fitting = FitPage(page, kTallTile);
  // Both rows stand in one line, so they split the difference evenly: with 100 to spare, the tiles
  // grow from 450 to 500. The headings and the video card are not shared and keep their height.
  for (Node* row : {&packs.node, &boxes.node}) fitting.Share(*row, 1);
}

/// A band's row with its free supply and its supply for coins; the videos follow.
kit::Part<Node> AddSupplies(const Shop& shop, Node& list, int band, const char* itemForCoins, int coins) {
  // The row starts hidden, and a hidden row counts for nothing when the page's height is shared
  // out.
  const auto row = kit::Row(list, fmt::format("DailySupplies{}", band), kGap).Hidden();
  row.With<OneTitleSize>();
  shop->pigNotification.push_back(AddFreeSupplyTile(row));
  AddCoinSupplyTile(row, itemForCoins, coins);
  return row;
}

void AddItemPage(const Shop& shop, Node& pages) {
  using namespace supply_key;
  const auto page = AddPage(shop, pages, 2, shop_tab::kItems);
  Node& list = *page->content;
  shop->txtDailyCountdown = kit::Countdown(kit::Heading(list, "txt_daily_supplies"), "txtDailyCountdown").label;

  // The bands grow by a video each: three tiles here, four in the next and five in the last. The
  // row must be stored before its videos are added, as they are put in through the field.
  shop->DailySupplies0 = AddSupplies(shop, list, 0, kTimeBox, 60);
  AddVideoSupplyTile(*shop->DailySupplies0, kVideo, kEnergyBox);

  shop->DailySupplies1 = AddSupplies(shop, list, 1, kKitchenChest, 100);
  shop->DailySupplies1_21 = AddVideoSupplyTile(*shop->DailySupplies1, kVideo, kEnergyBox);
  shop->DailySupplies1_22 = AddVideoSupplyTile(*shop->DailySupplies1, kLastVideo, kPiggyBank);

  shop->DailySupplies2 = AddSupplies(shop, list, 2, item_id::kMastersChest, 200);
  shop->DailySupplies2_21 = AddVideoSupplyTile(*shop->DailySupplies2, kVideo, kEnergyBox);
  shop->DailySupplies2_22 = AddVideoSupplyTile(*shop->DailySupplies2, kSecondVideo, kTimeBox);
  shop->DailySupplies2_23 = AddVideoSupplyTile(*shop->DailySupplies2, kLastVideo, kPiggyBank);

  AddItemShop(list);
  FillsItsPage& fitting = FitPage(page, kit::kTileSize.y);
  // All three bands are shared, but those that are hidden do not count. With one band shown there
  // is 1 + 2 = 3 lines to share among, so a page that lacks 90 makes its tiles 30 lower.
  for (Node* row : {shop->DailySupplies0.Get(), shop->DailySupplies1.Get(), shop->DailySupplies2.Get()})
    fitting.Share(*row, 1);
  // The slots are found by name and used without a check, so AddItemShop has to come first.
  fitting.Share(*list.Find("Slots"), kSlotLines);
  list.Find("Slots")->Add<OneTitleSize>();
}

void AddWallet(const Shop& shop) {
  const auto row = kit::Row(shop.body, "Wallet", 56).Height(52).Scaled(0.72f);
  // Fills the controller's fields through its reference parameters: the text to write the amount
  // in, and the icon's node.
  const auto counter = [&](const char* name, const char* picture, Ref<Text>& text, Ref<Node>& target) {
    const auto parts = kit::Counter(row, name, picture, 260);
    text = parts.label;
    target = parts.root->Find("Icon");
  };
  counter("energyText", "icon_Energy", shop->energyText, shop->tfEnergy);
  counter("coinText", "icon_Coin", shop->coinText, shop->tfCoin);
  counter("rubyText", "icon_Gem", shop->rubyText, shop->tfRuby);
  // Taken from the node that the energy counter has just bound, so it has to follow that call.
  shop->energyIcon = shop->tfEnergy->Get<Image>();
  shop->imageEneryIcons = {"icon_Energy", "icon_UnlimitedEnergy"};
}

}  // namespace

Node& ShopPanelTemplate(Node& parent) {
  const Shop shop = kit::Popup<ShopPanelController>(parent, "ShopPanel", "txt_shop", kit::kWidePopupWidth);
  constexpr float kHalfWidth = kit::kWidePopupWidth / 2;
  // Both anchors lie on the middle line, so the width comes from the negative insets alone: half
  // of it to each side. The height follows the screen: 1640 + 246 + 34 makes the reference 1920,
  // and a screen of 2200 gives a panel of 1920.
  kit::StretchNode(shop.body, kit::kBottom, kit::kTop, {-kHalfWidth, kPanelTop, -kHalfWidth, kPanelBottom});
  shop.body.Padding({60, 118, 60, 72});
  shop.body->Get<LayoutGroup>()->spacing = Vec2{14};
  shop->relaxCornerTemplate = RelaxCornerTemplate;
  AddTabs(shop);
  // The pages lie over one another in a box that takes the height left by the tabs above and the
  // wallet below.
  const auto pages = kit::Box(shop.body, "Pages", {920, 0}).Flex();
  AddGemPage(shop, pages);
  AddCoinPage(shop, pages);
  AddItemPage(shop, pages);
  AddWallet(shop);
  kit::CloseButton(shop, shop.Bind(&ShopPanelController::OnClickClose));
  return shop;
}

}  // namespace tavora
