// The small card that shows one item or reward, on nearly every screen.
#pragma once

#include <optional>

#include "engine/core/template.h"
#include "foundation/data/game_tables.h"

namespace tavora {

class Image;
class Text;

enum class ItemToWhere { other = 0, eventpass = 1 };

/// Every part but `image` is optional.
class DisplayItem : public Component {
 public:
  std::string Id;
  Ref<Image> image, backGround;
  Ref<Text> txtText, iconNameText, textPrice;
  /// A mark that the owner switches, such as an order's tick.
  Ref<Node> SubObject;
  Ref<Node> BtnInfo, SaleTag;
  /// The background of a card that shows the question mark.
  std::string boxItemOff;
  /// The item shop's entry for `Id`.
  std::optional<ShopItemConfig> itemData;
  Template rewardPanelTemplate;
  ItemToWhere itemToWhere = ItemToWhere::other;

  void SetUpData(const std::string& iconName, const std::string& id, const std::string& text, bool setNativeImage);
  /// `ActiveText` shows the parent of `txtText`. This form never resizes the picture.
  void SetUpData(const std::string& iconName, const std::string& id, const std::string& text, bool ActiveSub,
                 bool ActiveText, bool setNativeImage);
  void GetItemData(const std::string& id);
  /// Setting a card up only ever turns its sale tag on; this also turns it off.
  void CheckSaleItem();
  void SetActiveSub(bool ActiveSub);
  void OnClickInfoItem();
  /// Buys the item for its price in gems.
  void OnClickBuyItem();

 private:
  void Fill(const std::string& iconName, const std::string& id, const std::string& text);
  std::optional<KeyValue> GemCost() const;
  bool ShowTagIfOnSale();
};

}  // namespace tavora
