/*
 * Registers the tutorials for particular board items, together with those for bubbles, a full
 * board and recharging. A builder fills a Script with steps in playing order and hands back the
 * root that Script::End answers. Item builders only add steps: RegisterForItem puts the check for
 * the item, the landing pause and the end around them.
 */
#include "board/info_bar/info_detail_controller.h"
#include "board/items/item_ids.h"
#include "board/scene/tutorial_ids.h"
#include "foundation/ui/tutorial_start.h"
#include "progression/tutorial/board_hooks.h"
#include "scenes/tutorials/script.h"
#include "scenes/tutorials/tutorials.h"

namespace tavora {
namespace {

constexpr float kLandingSeconds = 0.6f;

TutorialTarget InInfoBar(std::string name) { return Inside<InfoDetailController>(std::move(name)); }

/// The tutorial of an item has the item's id, and shows only while the item is on the board.
void RegisterForItem(const std::string& id, void (*addSteps)(Script&, const std::string& id)) {
  // The closure copies id, because the parameter may refer to a temporary made from a literal such
  // as "23_6_1", which is gone once the registering statement ends.
  RegisterTutorial(id, [id, addSteps](Node& parent) -> Node& {
    Script script(parent);
    script.Needs(ItemOnBoard(id));
    script.Watch(kLandingSeconds);
    addSteps(script, id);
    return script.End();
  });
}

void FirstChest(Script& script, const std::string& id) {
  script.SelectItem("tut_chest_select", id);
  // Not Optional, so a tap beside the button does not pass this step; IfThere keeps it from
  // waiting for a button that is missing.
  script.Ask("tut_chest_open", InInfoBar("BtnOpenChest"), &ItemInformationTutorial::OnClickOpenChest).IfThere();
}

// Only one chest opens at a time, and by now the player may prefer another.
void LaterChest(Script& script, const std::string& id) {
  script.SelectItem("tut_chest_select", id);
  script.Ask("tut_chest_open", InInfoBar("BtnOpenChest"), &GetItemFromInventoryTutorial::OnBtnUnlockChestClick)
      .Optional()
      .IfThere();
}

void TimeBox(Script& script, const std::string& id) { script.SelectItem("tut_time_box", id); }

void Locket(Script& script, const std::string& id) {
  script.SelectItem("tut_locket", id);
  // Lights the button without binding a hook to it, so a tap anywhere just moves on.
  script.Show("tut_sell", InInfoBar("BtnSell2")).IfThere();
}

void Coins(Script& script, const std::string& id) { script.UseItem("tut_coins", id); }

void EnergyJar(Script& script, const std::string& id) { script.UseItem("tut_energy_jar", id); }

void Hourglass(Script& script, const std::string& id) { script.Show("tut_hourglass", ItemOnBoard(id)); }

// The game stands still, so that the bubble does not burst while the player reads.
Node& FirstBubble(Node& parent) {
  Script script(parent);
  script.Watch(kLandingSeconds);
  script.SelectBubble("tut_bubble").Pausing();
  // With answers the hook that Ask has just added to this node, so the id lands on the very
  // component that the tap calls.
  script.Ask("tut_bubble_free", InInfoBar("btnUnlock"), &BreakDoubleBubbleTutorial::OnBtnUnlockBubleClick)
      .Pausing()
      .With<BreakDoubleBubbleTutorial>()
      .ItemID = item_id::kTimeSkipBubble;
  return script.End();
}

Node& FullBoard(Node& parent) {
  Script script(parent);
  script.Watch(kLandingSeconds);
  script.StoreItem("tut_store");
  script.Ask("tut_stored", Named("BtnInventory"), &MergeGamePlayTutorial::OnClickInventoryBtn).Optional();
  return script.End();
}

Node& Recharge(Node& parent) {
  Script script(parent);
  // The same target as in the step below: without the button the tutorial ends unseen, rather than
  // starting with nothing to point at.
  script.Needs(InInfoBar("btnRechargeOrSpeedUp"));
  script.Ask("tut_recharge", InInfoBar("btnRechargeOrSpeedUp"), &RechargeTutorial::OnClickBtnRecharge);
  return script.End();
}

}  // namespace

void RegisterItemTutorials() {
  RegisterForItem("23_6_1", FirstChest);
  RegisterForItem(item_id::kMastersChest, LaterChest);
  RegisterForItem("207_7_1", TimeBox);
  RegisterForItem("27_4_1", Locket);
  RegisterForItem(item_id::kCoinStack, Coins);
  RegisterForItem(item_id::kEnergyJar, EnergyJar);
  RegisterForItem(item_id::kHourglass, Hourglass);
  RegisterTutorial(kBubbleTutorial, FirstBubble);
  RegisterTutorial("20000000", FullBoard);
  RegisterTutorial(InfoDetailController::kRechargeTutorial, Recharge);
}

}  // namespace tavora
