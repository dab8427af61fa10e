// The label that counts a timed pack's life down.
#pragma once

#include "economy/store/iap_pack_helper.h"
#include "engine/core/component.h"

namespace tavora {

class Text;

class PackCountDown : public Component {
 public:
  std::string packId = product_id::kPlaceholder;
  /// Shows the life in cycles, instead of finding it over.
  bool shouldResetPackCountdown = false;
  bool canUpdatepackId = true;
  Ref<Text> coundownText;
  /// Hidden when the time is up.
  Ref<Node> countDownRoot;

 private:
  void OnEnable() override;
  void Start() override;
};

}  // namespace tavora
