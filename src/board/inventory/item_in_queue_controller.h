// The button that shows the first item of the reward queue and puts it on the board. Each item gets a new one.
#pragma once

#include "engine/core/component.h"
#include "foundation/data/game_data.h"

namespace tavora {

class Text;

/// Has a `DisplayItem` on its node.
class ItemInQueueController : public Component {
 public:
  /// The count's badge.
  Ref<Node> notification;
  Ref<Text> txtNumber;
  Ref<Node> goHand;

  void SetUpData(ItemRecord record);
  void UpDateNumber();
  void OnClick();
  void SetHandTutOff();

 private:
  void Start() override { StartRoutine(HintLoop()); }
  void Update() override;
  Routine HintLoop();

  ItemRecord iid;
  /// The hand's hints are on.
  bool action = false;
};

}  // namespace tavora
