// The shop: its three tabs, its counters, the blocks of the player's level band, and what may follow its close.
#pragma once

#include <array>

#include "engine/core/template.h"
#include "foundation/core/message.h"
#include "foundation/rewards/payout.h"

namespace tavora {

class Image;
class ScrollView;
class Text;

namespace shop_tab {
inline constexpr const char* kGems = "GemsShop";
inline constexpr const char* kCoins = "CoinShop";
inline constexpr const char* kItems = "ItemsShop";
}  // namespace shop_tab

class ShopPanelController : public Component, public IMessageHandle {
 public:
  /// The daily supplies of the three level bands, and the variants that take turns inside the later two.
  Ref<Node> DailySupplies0, DailySupplies1, DailySupplies2;
  Ref<Node> DailySupplies1_21, DailySupplies1_22;
  Ref<Node> DailySupplies2_21, DailySupplies2_22, DailySupplies2_23;
  Template relaxCornerTemplate;
  /// The gem tab's list.
  Ref<ScrollView> verticalScrollbar;
  /// By tab.
  std::array<Ref<Node>, 3> shopElements;
  Ref<Node> tab1Off, tab1On, tab2Off, tab2On, tab3Off, tab3On;
  /// By level band.
  std::array<Ref<Node>, 3> bundlePacks;
  /// The dots that point at the free supply.
  std::vector<Ref<Node>> pigNotification;
  Ref<Image> energyIcon;
  /// The ordinary energy icon and the unlimited one.
  std::array<std::string, 2> imageEneryIcons;
  Ref<Text> rubyText, coinText, energyText, txtDailyCountdown, txtDailyCountdown2;
  /// Where rewards fly while the shop is open.
  Ref<Node> tfRuby, tfCoin, tfEnergy;
  Ref<Node> goGoldPassPack;
  std::string focusRegion;
  /// True until something is bought; the relax corner may then follow the close.
  bool actionAfterClose = true;

  /// A shop that is open already only turns to the tab.
  static void Spawn(const Template& recipe, const std::string& focusRegion);
  /// Null while none is open, or it is closing.
  static ShopPanelController* FindOpen();
  // These two do nothing without an open shop.
  static void TurnTo(const std::string& shopName);
  static void NotePurchase();

  /// An unknown name changes nothing.
  void ChooseShopElement(const std::string& shopName);
  void OnTabClick(int ID);
  void SetUpDailySupplies();
  void CheckPigNotification();
  void UpdateTextResource();
  /// In world units.
  Vec2 CounterOf(Currency currency) const;
  void Handle(const Message&) override { UpdateTextResource(); }
  void OnClickClose();

 private:
  void Start() override;
  void Update() override;
  Routine SetUp();
  void ShowGoldPass();
  void StartDay();
  void ClosePanel();
  void OfferRelaxCorner();
  void FollowUpEmptyVisit();

  /// What the player had on coming in.
  int currentGem = 0, currentItemInQueue = 0;
  double timeStamp = 0;
};

/// Asks the scene's top bar for the shop; an empty name is the first tab.
void OpenShop(const std::string& focusRegion);

}  // namespace tavora
