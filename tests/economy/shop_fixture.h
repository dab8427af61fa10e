// The base of the tests of the shop and its offers.
#pragma once

#include "economy/shop/shop_panel_controller.h"
#include "economy/shop/shop_rules.h"
#include "engine/ui/scroll_view.h"
#include "foundation/data/data_controller.h"
#include "foundation/rewards/reward_panel_controller.h"
#include "support/game_fixture.h"

namespace tavora {

class ShopTest : public GameTest {
 protected:
  void Start(int level = 5) {
    StartAtLevel(level);
    driver->Wait(1);
  }
  void Open(const char* tab) {
    OpenShop(tab);
    driver->Wait(0.5);
  }
  /// Scrolls to the button under `owner`, taps it, and lets what it opens appear.
  void Press(const std::string& owner, const std::string& button) {
    Node* node = driver->Get(owner).Find(button);
    if (!node) throw std::runtime_error(owner + " has no " + button);
    if (auto* list = node->GetInParents<ScrollView>()) list->SetOffset(list->OffsetOf(driver->Get(owner)));
    driver->Frame();
    driver->Tap(*node);
    driver->Wait(0.6);
  }
  /// Two taps as fast as a finger makes them, the second where the first was, whatever covers it by then.
  void DoubleTap(const std::string& owner, const std::string& button) {
    Node* node = driver->Get(owner).Find(button);
    if (!node) throw std::runtime_error(owner + " has no " + button);
    if (auto* list = node->GetInParents<ScrollView>()) list->SetOffset(list->OffsetOf(driver->Get(owner)));
    driver->Frame();
    const Vec2 point = Driver::CenterOf(*node);
    for (int tap = 0; tap < 2; ++tap) {
      driver->Down(point);
      driver->Up();
    }
    driver->Wait(0.6);
  }
  void FinishVideo() {
    driver->Wait(3.1);
    driver->Tap("BtnCloseAd");
    driver->Wait(0.6);
  }
  void ConfirmPurchase() {
    driver->Tap("BtnStoreBuy");
    driver->Wait(0.8);
  }
  void CloseRewards() {
    Press("RewardPanel", "BtnClose");
    ASSERT_TRUE(driver->WaitUntil([] { return !FindInScenes<RewardPanelController>(); }));
    driver->Wait(1.5);
  }
};

}  // namespace tavora
