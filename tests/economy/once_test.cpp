// Every control outside the shop that spends or claims, tapped twice as fast as a finger can: each pays once.
#include "board/items/item_clocks.h"
#include "economy/offers/relax_corner_controller.h"
#include "economy/pass/event_pass_controller.h"
#include "economy/pass/event_pass_data_controller.h"
#include "economy/pass/event_pass_rules.h"
#include "foundation/core/clock.h"
#include "progression/orders/daily_mission_panel_controller.h"
#include "progression/orders/daily_missions_controller.h"
#include "shop_fixture.h"

namespace tavora {
namespace {

// The tables below are built around this level. Level_Data has its one row for 7, the first
// milestone asks for levels 4 to 6, and MissionClaim expects 50 * 7 = 350 coins, so a change here
// has to reach them too.
constexpr int kLevel = 7;

/// What a tap may change. `claims` counts what the control's own record holds as claimed or served.
struct Tally {
  // Serves both as a snapshot and as a difference, so a field may be negative: selling gives
  // onBoard = -1. Now() fills the fields by position and depends on their order.
  int coins = 0, gems = 0, energy = 0, queued = 0, onBoard = 0, claims = 0;
  // Compares every field, so a tap that changes something its row does not mention fails as well.
  bool operator==(const Tally&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Tally.
void PrintTo(const Tally& tally, std::ostream* out) {
  *out << tally.coins << " coins, " << tally.gems << " gems, " << tally.energy << " energy, " << tally.queued
       << " queued, " << tally.onBoard << " on the board, " << tally.claims << " claims";
}

// Control points to members of PanelControls, which in turn takes Control as its parameter, so one
// of them must be declared ahead.
class PanelControls;

struct Control {
  const char* name;
  /// Opens the control's panel as a player does.
  void (PanelControls::*reach)();
  const char* owner;
  const char* button;
  // Holds the fixed changes only. A price comes on top, read from the label named by gemPrice or
  // salePrice.
  Tally gain;
  // Called before and after the taps; a control without a record of its own uses Nothing.
  int (*claims)();
  /// The label that shows the gem price, when the control spends gems.
  const char* gemPrice = nullptr;
  /// The label that shows the coins, when the control sells.
  const char* salePrice = nullptr;
  bool video = false;
};

void PrintTo(const Control& control, std::ostream* out) { *out << control.name; }

// Adds up both orders, so a second tap that serves the neighbouring order gives 2 instead of 1.
int OrdersServed() { return Store().IsDoneTask("0_9_1") + Store().IsDoneTask("0_9_2"); }
int MissionsClaimed() { return DailyMissionsController::Instance().ClaimedCount(); }
// The LevelMilestone row expects its claim to move Day on by one, which lets Day serve as the
// claim count.
int Day() { return Store().GetGameData().Day; }
int Level() { return Store().Level(); }
int PassClaims() { return event_pass::StatusOf(event_pass::Track::Free, 0) == event_pass::Status::Claimed; }
// Unlocking keeps the item on the board but ends its bubble, so this count falls by one while
// onBoard stays the same.
int Bubbles() {
  return static_cast<int>(
      std::ranges::count_if(Store().GetGameData().IIDOnBoard, [](const ItemRecord& item) { return item->IsBubble(); }));
}
int RelaxSteps() { return RelaxCornerController::CurrentRewardIndex(); }
int Nothing() { return 0; }

// The methods that reach a panel are public because kControls, outside the class, takes their
// addresses.
class PanelControls : public ShopTest, public testing::WithParamInterface<Control> {
 public:
  PanelControls() {
    // The orders pay two pieces and one, and the level below pays three, so the queue tells which
    // of them was paid.
    SetTable("task_data", R"([
      {"TaskID":"0_9_1","TaskType":1,"FunitureID":"1_105","CompleteCondition":[{"Key":"2_1_2","Value":"2"}],
        "Rewards":[{"Key":"3_1_1","Value":"2"}]},
      {"TaskID":"0_9_2","TaskType":1,"FunitureID":"1_105","CompleteCondition":[{"Key":"5_1_6","Value":"1"}],
        "Rewards":[{"Key":"3_1_1","Value":"1"}]}])");
    SetTable("Level_Data", R"([{"Level":7,"TaskRequire":["0_9_1","0_9_2"],"FunitureID":"1_105_1",
      "Rewards":[{"Key":"3_1_1","Value":"3"}]}])");
    SetTable("Milestones_Data", R"([{"ID":1,"LevelRequire":[4,5,6],"Rewards":[{"Key":"Gem","Value":"4"}]},
      {"ID":2,"LevelRequire":[7,8,9]}])");
    SetTable("DailyMissions", R"([{"ID":1,"Count":1,"Rewards":[{"Key":"Coin","Value":"50"}]},
      {"ID":4,"Count":1,"Rewards":[{"Key":"Gem","Value":"3"}]}])");
    SetTable("DailyTask", "[]");
    SetTable("Info_Max_Level", "[]");
    SetTable("relax_corner",
             R"({"packs":[{"Items":[{"Key":"Coin","Value":"9"}]},{"Items":[{"Key":"Coin","Value":"90"}]}]})");
    // The first level's number is 10, which is what Pass() stores as tickets. The free reward is 5
    // coins and the other 7 gems, so a claim on the wrong track shows in the gems.
    ItemEventPassDataDefaults pass;
    for (int level = 1; level <= event_pass::kLevelCount; ++level)
      pass.ItemEventPass.push_back({10 * level, {{{"Coin", 5}}}, {{{"Gem", 7}}}});
    SetTable("item_event_pass_data", json::Dump(pass));
    SetTable("event_pass_data", R"({"active":true,"dayStart":"2020/01/01 10:00","dayEnd":"2099/01/01"})");
  }

  // Two pieces of 2_1_2 meet the first order, while the second still lacks its 5_1_6.
  void OrderCards() {
    OnBoard([](GameData& record) {
      record.IIDOnBoard.push_back(Item("2_1_2", 0, 0));
      record.IIDOnBoard.push_back(Item("2_1_2", 1, 0));
      Prefs().SetString("IsCheatActive", "true");
    });
  }
  // Both orders can be served here, so a second tap that reached the other one would queue 3
  // pieces instead of 2. Begin has already put one item on the board, so these land in columns 1,
  // 2 and 3.
  void TwoReadyOrders() {
    OnBoard([](GameData& record) {
      for (const char* id : {"2_1_2", "2_1_2", "5_1_6"})
        record.IIDOnBoard.push_back(Item(id, static_cast<int>(record.IIDOnBoard.size()), 0));
    });
  }
  void Missions() {
    OnBoard([](GameData&) {});
    driver->Tap(*FindInScenes<DailyMissionBtn>()->goNotification->Parent());
    driver->Wait(0.5);
  }
  // Both missions are claimed before the test takes its first tally, so their rewards are already
  // in it and only the milestone's own piece counts as gain.
  void MissionMilestone() {
    OnBoard([](GameData&) { CountMission(Mission::Merge); });
    driver->Tap(*FindInScenes<DailyMissionBtn>()->goNotification->Parent());
    driver->Wait(0.5);
    Press("Mission1", "btnClaim");
    Press("Mission4", "btnClaim");
  }
  void LevelMilestone() {
    OnBoard([](GameData&) {});
    driver->Tap("BtnLevel");
    driver->Wait(0.5);
  }
  // The two tasks are finished before the first tally, so the 3 queued pieces the row expects are
  // the level's reward alone.
  void LevelUp() {
    OnBoard([](GameData& record) { record.Day = 2; });
    for (const char* task : {"0_9_1", "0_9_2"}) Store().OnFastFinishTask(*Store().GetGameTaskData(task));
    driver->Tap("BtnLevel");
    driver->Wait(0.5);
  }
  void Pass() {
    Begin([](GameData&) {
      Store().GetGameData().Level = 8;
      event_pass::SetPhase(event_pass::Phase::Running);
      EventPassController::SetPackLifeTimeAndTimeStamp();
      Prefs().SetInt("FirstOpenEventPass", 1);
      event_pass::StoreTickets(10);
      event_pass::MarkProgressSeen();
    });
    // A popup left from the start would cover the pass button and take the tap meant for it.
    for (auto* popup : FindAllInScenes<PopupFrame>()) popup->GetNode().Destroy();
    driver->Frame();
    Press("epBtn", "Button");
  }
  void InfoBarSell() {
    OnBoard([](GameData& record) { record.IIDOnBoard.push_back(Item("3_1_3", 0, 0)); });
    driver->Tap("0_0");
    driver->Wait(0.5);
  }
  void InfoBarUnlock() {
    OnBoard([](GameData& record) {
      record.IIDOnBoard.push_back(Item("3_1_3", 0, 0, ITEM_STATUS::DOUBLE_BUBBLE));
      // The bubble is stamped with the present moment, so none of its time has run when the board
      // opens.
      record.IIDOnBoard.back()->BubbleTimeStamp = Clock::Now();
    });
    driver->Tap("0_0");
    driver->Wait(0.5);
  }
  // The chest has to be opened first; the tap under test then pays to speed it up. The row's gain
  // is empty because only the gem price changes.
  void InfoBarSpeedUp() {
    OnBoard([](GameData& record) { record.IIDOnBoard.push_back(Item("23_6_1", 0, 0)); });
    driver->Tap("0_0");
    driver->Wait(0.5);
    Press("InfoDetailController", "BtnOpenChest");
  }
  void RelaxCorner() {
    Begin([](GameData&) {});
    Press("RightIcons", "RelaxCornerIcon");
  }

  static Tally Now(int (*claims)()) {
    const GameData& record = Store().GetGameData();
    return {Store().Gold(),
            Store().Gem(),
            Store().Energy(),
            Store().CountItemInQueue(),
            static_cast<int>(record.IIDOnBoard.size()),
            claims()};
  }

 private:
  // Clears the board, the queue and the daily tasks before `prepare` runs, so what it adds stays.
  // The one item left sits at 4, 3, clear of cell 0_0, which the info bar tests use.
  void Begin(const std::function<void(GameData&)>& prepare) {
    StartAtLevel(kLevel, [&](GameData& record) {
      record.IIDOnBoard = {Item("1_2_4", 4, 3)};
      record.ListItemInQueue.clear();
      record.ListCurrentDailyTasks.clear();
      prepare(record);
    });
    driver->Wait(1);
    // Set after the start has settled, so nothing paid on the way in shifts the balance; `prepare`
    // cannot choose these amounts.
    Store().SetGold(1000);
    Store().SetGem(100);
  }
  // Fills the record first and opens the merge scene afterwards, so the board is built from the
  // prepared items.
  void OnBoard(const std::function<void(GameData&)>& prepare) {
    Begin(prepare);
    GoTo(kMergeScene);
    driver->Wait(0.5);
  }
};

// Each row describes a single payment. For Serve, two pieces leave the board, two reward pieces
// join the queue and one order is done; FastFinish pays the same but leaves the board alone.
const Control kControls[] = {
    {"Serve",
     &PanelControls::OrderCards,
     "Orders",
     "BtnFinish",
     {.queued = 2, .onBoard = -2, .claims = 1},
     OrdersServed},
    {"ServeOneOfTwo",
     &PanelControls::TwoReadyOrders,
     "Orders",
     "BtnFinish",
     {.queued = 2, .onBoard = -2, .claims = 1},
     OrdersServed},
    // The next card's wrench slides under the finger.
    {"FastFinish", &PanelControls::OrderCards, "Orders", "BtnFastFinish", {.queued = 2, .claims = 1}, OrdersServed},
    {"MissionClaim",
     &PanelControls::Missions,
     "Mission1",
     "btnClaim",
     {.coins = 50 * kLevel, .claims = 1},
     MissionsClaimed},
    {"MissionMilestone", &PanelControls::MissionMilestone, "DailyMissionPanel", "BtnMilestone", {.queued = 1}, Nothing},
    {"LevelMilestone",
     &PanelControls::LevelMilestone,
     "LevelPanel",
     "BtnClaimMilestone",
     {.gems = 4, .claims = 1},
     Day},
    {"LevelUp", &PanelControls::LevelUp, "LevelPanel", "BtnLevelUp", {.queued = 3, .claims = 1}, Level},
    {"PassClaim", &PanelControls::Pass, "PassRow", "btnClaimFreeReward", {.coins = 5, .claims = 1}, PassClaims},
    // The undo takes the sale's place, and the sale takes the freed bubble's.
    {"Sell",
     &PanelControls::InfoBarSell,
     "InfoDetailController",
     "BtnSell2",
     {.onBoard = -1},
     Nothing,
     nullptr,
     "txtSellPreice1"},
    {"Unlock",
     &PanelControls::InfoBarUnlock,
     "InfoDetailController",
     "btnUnlock",
     {.claims = -1},
     Bubbles,
     "txtUnlockCost"},
    {"SpeedUp",
     &PanelControls::InfoBarSpeedUp,
     "InfoDetailController",
     "btnRechargeOrSpeedUp",
     {},
     Nothing,
     "txtSpeedUpCost"},
    {"RelaxVideo",
     &PanelControls::RelaxCorner,
     "RelaxCorner",
     "watchAdsBtn",
     {.coins = 9, .claims = 1},
     RelaxSteps,
     nullptr,
     nullptr,
     true},
};

TEST_P(PanelControls, ADoubleTapPaysOnce) {
  const Control& control = GetParam();
  (this->*control.reach)();
  Tally expected = Now(control.claims);
  const Tally& gain = control.gain;
  expected.coins += gain.coins;
  expected.gems += gain.gems;
  expected.energy += gain.energy;
  expected.queued += gain.queued;
  expected.onBoard += gain.onBoard;
  expected.claims += gain.claims;
  // Prices are read before the taps, because the panel may show something else in that place
  // afterwards.
  if (control.gemPrice) expected.gems -= std::stoi(driver->TextOf(control.gemPrice));
  if (control.salePrice) expected.coins += std::stoi(driver->TextOf(control.salePrice));
  DoubleTap(control.owner, control.button);
  if (control.video) FinishVideo();
  // Rewards that fly land by then.
  driver->Wait(2);
  EXPECT_EQ(Now(control.claims), expected);
}

// The row's name becomes the end of the test's name, as in PanelControls.ADoubleTapPaysOnce/Serve,
// so names must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(, PanelControls, testing::ValuesIn(kControls),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tavora
