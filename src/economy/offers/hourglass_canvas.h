// The popup that the board shows when every generator is recharging. What it sells is its template's business.
#pragma once

#include "economy/shop/shop_rules.h"

namespace tavora {

class HourglassCanvas : public Component {
 public:
  void OnHide() { CloseOffer(GetNode()); }
};

}  // namespace tavora
