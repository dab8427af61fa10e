// The chain list: every level of an item's chain, what produces the chain, and what the item drops.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/template.h"

namespace tavora {

class ScrollView;
class Text;
struct ItemDataBase;

/// One level of the chain. Has a `DisplayItem` on its node.
class ListItemInfoItemController : public Component {
 public:
  /// The arrow to the next cell.
  Ref<Node> goNext;

  void SetUpData(const std::string& iid, const std::string& index, bool ShowNext);
  /// `showSubObject` marks the cell as the item asked about.
  void SetUpData(const std::string& iid, const std::string& index, bool ShowNext, bool showSubObject);
};

class ListItemInfoPanelController : public Component {
 public:
  static constexpr int kCellsPerRow = 4;

  Ref<Text> title;
  Ref<ScrollView> scroll;
  /// The parents of the chain's cells, of the drops' and of the producers'. The last two are hidden with their parents.
  Ref<Node> TaskContent, TaskContentType6, Source;
  /// A level, a drop and a producer.
  Template pfInfoItem, pfInfoItem1, producerTemplate;
  /// Labels the levels with their item ids instead of their numbers.
  bool ShowIDS = false;
  std::string Id;

  /// Opens a list above those that are open. Nothing opens for an id that is no item.
  static void Spawn(const Template& recipe, const std::string& itemID);
  void OnShow(const std::string& ID);
  void SetUpData(const std::string& IDItem);
  void OnHide();

 private:
  void AddProducers(const std::string& producers);
  void AddLevels(const std::vector<std::string>& ids, int highestSeen);
  void AddDrops(const ItemDataBase& source);
};

}  // namespace tavora
