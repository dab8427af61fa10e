// A level end, a purchase, a gift code and a pass claim, with the disk cut off at each of their file steps in turn: by
// killing the process there, by failing that one step, and by failing every step from there on. The next start must
// find the state before or the state after, and a purchase paid exactly once.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "economy/giftcode/gift_code_panel.h"
#include "economy/pass/event_pass_controller.h"
#include "economy/pass/event_pass_panel_controller.h"
#include "economy/pass/event_pass_rules.h"
#include "economy/pass/item_event_pass_controller.h"
#include "economy/store/iap_pack_helper.h"
#include "economy/store/purchases.h"
#include "engine/io/storage.h"
#include "foundation/core/message_manager.h"
#include "foundation/ui/popup.h"
#include "platform/in_app_store.h"
#include "progression/restaurant_fixture.h"
#include "scenes/store/gift_code.h"

namespace tavora {
namespace {

enum class Flow { LevelEnd, Purchase, GiftCode, PassClaim };
enum class Fault { Kill, FailOne, FailFromThere };

// What a child process that was not killed answers with.
constexpr int kFinishedUnkilled = 3;
constexpr int kChildFailed = 4;
// Long enough for a failed commit to be tried again.
constexpr double kSecondsAfterFault = 6;

struct DiskCut : std::runtime_error {
  DiskCut() : std::runtime_error("the disk is cut off") {}
};

class DiskFaults : public RestaurantTest, public testing::WithParamInterface<std::tuple<Flow, Fault>> {
 protected:
  Flow TheFlow() const { return std::get<0>(GetParam()); }
  Fault TheFault() const { return std::get<1>(GetParam()); }

  /// Plays up to the moment before the flow.
  void Prepare() {
    switch (TheFlow()) {
      case Flow::LevelEnd:
        return PrepareLevelEnd();
      case Flow::Purchase:
        return PreparePurchase();
      case Flow::GiftCode:
        return StartAtLevel(2);
      case Flow::PassClaim:
        return PreparePassClaim();
    }
  }
  /// What the player does up to the flow's decisive tap, on a sound disk.
  void Begin() {
    switch (TheFlow()) {
      case Flow::LevelEnd:
        return;
      case Flow::Purchase:
        Till().stalled = true;
        Till().Purchase(kProduct);
        driver->Wait(0.4);
        driver->Tap("BtnStoreBuy");
        return driver->Wait(0.4);
      case Flow::GiftCode:
        Instantiate<GiftCodePanel>(GiftCodePanelTemplate);
        driver->Wait(0.5);
        driver->Tap("inputField");
        driver->Type(kGiftCode);
        return driver->Wait(0.1);
      case Flow::PassClaim:
        driver->Tap("epBtn/Button");
        return driver->Wait(0.6);
    }
  }
  /// The decisive tap or report, and the frame in which its commit is made.
  void Act() {
    switch (TheFlow()) {
      case Flow::LevelEnd:
        FinishLevelOrders();
        Send(RuxMessageType::OnLoadingCompleted);
        break;
      case Flow::Purchase:
        Till().ReportUnfinished();
        break;
      case Flow::GiftCode:
        driver->Tap("redeemBtn");
        driver->WaitUntil([&] { return driver->Find("RewardPanel") || driver->Find("failState"); }, 5);
        break;
      case Flow::PassClaim:
        FindInScenes<EventPassPanelController>()->EventPassItems.at(0)->BTN_Claim_Free_Reward();
        break;
    }
    driver->Frame();
  }
  /// What must be as before or as after, read after a start has settled.
  std::string Observe() {
    driver->Wait(1.1);
    switch (TheFlow()) {
      case Flow::LevelEnd:
        return fmt::format("level {}, {} gems", Store().Level(), Store().Gem());
      case Flow::Purchase:
        return fmt::format("{} gems, {} unfinished", Store().Gem(), Till().Unfinished().size());
      case Flow::GiftCode:
        return fmt::format("{} coins", Store().Gold());
      case Flow::PassClaim:
        return fmt::format("{} coins, claimed: {}", Store().Gold(),
                           event_pass::StatusOf(event_pass::Track::Free, 0) == event_pass::Status::Claimed);
    }
    return "";
  }

  /// Runs the flow once on a sound disk, and keeps the folder before it and what a start then and after it finds.
  void Record() {
    Prepare();
    Quit();
    before = Snapshot();
    beforeClock = options.game.clock;
    StartGame();
    beforeState = Observe();
    Begin();
    Act();
    Quit();
    // What a launch keeps, such as the first-launch flags, which no cut may take back.
    for (const std::string& key : Snapshot().preferences)
      if (std::ranges::find(before.preferences, key) != before.preferences.end()) lasting.push_back(key);
    StartGame();
    afterState = Observe();
    ASSERT_NE(beforeState, afterState);
    Kill();
  }

  /// Cuts the disk off at its step `cut` of the flow; false when the flow took fewer steps.
  bool CutAt(int cut) {
    Restore();
    if (TheFault() == Fault::Kill) return KillAt(cut);
    StartGame();
    Begin();
    const auto cutOff = ArmFault(cut, [this] { throw DiskCut(); });
    Act();
    driver->Wait(kSecondsAfterFault);
    // With one step failing, the quit saves what the retry has not yet saved.
    if (TheFault() == Fault::FailOne) driver->Quit();
    driver->TakeErrors();
    Kill();
    return *cutOff;
  }

  /// Runs the flow in a child process, which kills itself with SIGKILL before the step.
  bool KillAt(int cut) {
    const pid_t child = fork();
    if (child == 0) {
      try {
        StartGame();
        Begin();
        ArmFault(cut, [] { raise(SIGKILL); });
        Act();
        driver->Wait(kSecondsAfterFault);
      } catch (...) {
        _exit(kChildFailed);
      }
      _exit(kFinishedUnkilled);
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return true;
    EXPECT_EQ(WEXITSTATUS(status), kFinishedUnkilled) << "the child failed before its cut";
    return false;
  }

  /// From the step `cut` on, the disk refuses in the way of the fault. Answers whether it was reached.
  std::shared_ptr<bool> ArmFault(int cut, std::function<void()> refuse) {
    const auto reached = std::make_shared<bool>(false);
    DataFolder().disk.beforeStep = [=, fault = TheFault(), steps = 0](std::string_view) mutable {
      if (++steps < cut || (fault == Fault::FailOne && steps > cut)) return;
      *reached = true;
      refuse();
    };
    return reached;
  }

  /// The next start on a sound disk.
  void CheckTheNextStart(int cut) {
    StartGame();
    const std::string found = Observe();
    const bool mayBeBefore = TheFlow() != Flow::Purchase;
    EXPECT_TRUE(found == afterState || (mayBeBefore && found == beforeState))
        << "cut off at step " << cut << ": " << found << "; before: " << beforeState << "; after: " << afterState;
    for (const std::string& key : lasting)
      EXPECT_TRUE(Prefs().HasKey(key)) << "cut off at step " << cut << ", " << key << " went back";
    EXPECT_EQ(ReadFile(DataPath() / "device_id"), before.deviceId) << "cut off at step " << cut;
    // Whatever the cut lost can be done again, and then counts once.
    if (found == beforeState) {
      Begin();
      Act();
      EXPECT_EQ(Observe(), afterState) << "done again after a cut at step " << cut;
    }
    Kill();
  }

  struct Folder {
    std::map<std::string, std::string> files;
    std::vector<std::string> preferences;
    std::optional<std::string> deviceId;
  };

  Folder Snapshot() const {
    Folder folder;
    for (const auto& entry : std::filesystem::directory_iterator(DataPath()))
      if (entry.is_regular_file()) folder.files[entry.path().filename()] = ReadFile(entry.path()).value();
    const json::Tree preferences = json::ParseTree(folder.files.at("prefs.json"));
    for (const auto& [key, value] : preferences.items()) folder.preferences.push_back(key);
    folder.deviceId = ReadFile(DataPath() / "device_id");
    return folder;
  }
  void Restore() {
    std::filesystem::remove_all(DataPath());
    std::filesystem::create_directories(DataPath());
    for (const auto& [name, bytes] : before.files) Disk().Write(DataPath() / name, bytes);
    options.game.clock = beforeClock;
  }

  Folder before;
  WallClock beforeClock = options.game.clock;
  std::vector<std::string> lasting;
  std::string beforeState, afterState;

 private:
  static constexpr const char* kProduct = "big";
  static constexpr const char* kGiftCode = "WELCOME";

  static StandInStore& Till() { return static_cast<StandInStore&>(Service<InAppStore>()); }

  void PrepareLevelEnd() {
    UseShortGame();
    SetTable("Milestones_Data", "[]");
    StartAtLevel(2);
  }
  void PreparePurchase() {
    SetTable("IAP_Config", json::Dump(Packs{{{kProduct, 4.99f, "Big Pack", {{"Gem", "100"}, {"Coin", "30"}}}}}));
    StartAtLevel(2);
  }
  void PreparePassClaim() {
    SetTable("event_pass_data", R"({"active":true,"dayStart":"2020/01/01 10:00","dayEnd":"2099/01/01"})");
    SetTable("Milestones_Data", "[]");
    StartAtLevel(8, [](GameData& record) {
      record.ListItemInQueue.clear();
      Store().SetGold(0);
      event_pass::SetPhase(event_pass::Phase::Running);
      EventPassController::SetPackLifeTimeAndTimeStamp();
      Prefs().SetInt("FirstOpenEventPass", 1);
      event_pass::StoreTickets(event_pass::Requirement(0));
      event_pass::MarkProgressSeen();
    });
    for (auto* popup : FindAllInScenes<PopupFrame>()) popup->GetNode().Destroy();
    driver->Frame();
  }
};

TEST_P(DiskFaults, TheNextStartFindsTheStateBeforeOrAfter) {
  ASSERT_NO_FATAL_FAILURE(Record());
  int cut = 1;
  for (; CutAt(cut); ++cut) CheckTheNextStart(cut);
  // A commit of the save, its backup and the preferences alone takes more.
  EXPECT_GT(cut, 10);
}

std::string NameOf(const testing::TestParamInfo<std::tuple<Flow, Fault>>& info) {
  static constexpr const char* kFlows[] = {"LevelEnd", "Purchase", "GiftCode", "PassClaim"};
  static constexpr const char* kFaults[] = {"Killed", "OneStepFails", "AllFailFromThere"};
  return fmt::format("{}_{}", kFlows[static_cast<int>(std::get<0>(info.param))],
                     kFaults[static_cast<int>(std::get<1>(info.param))]);
}

INSTANTIATE_TEST_SUITE_P(EachStep, DiskFaults,
                         testing::Combine(testing::Values(Flow::LevelEnd, Flow::Purchase, Flow::GiftCode,
                                                          Flow::PassClaim),
                                          testing::Values(Fault::Kill, Fault::FailOne, Fault::FailFromThere)),
                         NameOf);

}  // namespace
}  // namespace tavora
