/*
 * Takes the game from launch to its first scene. LoadData fills the tables, reads and checks the
 * saved record against them, starts the services and, when asked, opens the decoration scene, by
 * way of the consent form if the remote settings call for it. Tables come first because the
 * record's ranges, its orders and a new game's contents are all drawn from them. Tables that refer
 * to others get them through Links(), which points at members of the controller.
 */
#include "board/items/item_data_base.h"
#include "board/items/item_ids.h"
#include "economy/ads/ads_controller.h"
#include "economy/ads/iron_source_ads_controller.h"
#include "economy/ads/player_classify_controller.h"
#include "economy/ads/ump_manager.h"
#include "economy/pass/event_pass_data_controller.h"
#include "economy/pass/event_pass_rules.h"
#include "economy/store/iap_silent_processer.h"
#include "engine/engine.h"
#include "engine/host/device.h"
#include "engine/io/settings.h"
#include "engine/io/storage.h"
#include "foundation/core/clock.h"
#include "foundation/core/day_turn.h"
#include "foundation/core/scene_controller.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/firebase_service_controller.h"
#include "foundation/data/tables.h"
#include "progression/decoration/decoration_data_controller.h"
#include "progression/orders/daily_missions_controller.h"
#include "progression/orders/daily_tasks_manager.h"
#include "sdk/core/vek_core.h"

namespace tavora {
namespace {

constexpr int kFrameRate = 60;

struct SaveSettings {
  std::string saveKey;
  JSON_FIELDS(saveKey)
};

FirebaseServiceController& Services() { return FirebaseServiceController::Instance(); }

void StartServiceSdk() {
  vek::VekCore& sdk = vek::VekCore::Instance();
  sdk.SetEnvironment(Services().IsTestDevice() ? vek::Environment::Development : vek::Environment::Production);
  sdk.Init();
}

}  // namespace

std::string ReadSaveKey() {
  constexpr size_t kLength = 9;
  std::string key = ReadSettings<SaveSettings>().saveKey;
  // Read as a signed char, a byte above 0x7F would be negative and pass the test, hence the
  // unsigned parameter.
  if (key.size() != kLength || std::ranges::any_of(key, [](unsigned char c) { return c > 0x7F; }))
    throw std::runtime_error("bad settings: saveKey must be 9 ASCII characters");
  return key;
}

// A key of the wrong form throws here, so no controller ever exists that would encode or decode a
// record with it.
DataController::DataController() : KEY(ReadSaveKey()) { keepAcrossScenes = true; }

DataController::~DataController() = default;

void DataController::OnRegistration() {
  for (const char* oncePerLaunch : {"should_show_top_notification", "should_play_hello", "should_open_starter"})
    Prefs().SetInt(oncePerLaunch, 1);
  Device().targetFrameRate = kFrameRate;
}

void DataController::Start() {
  Prefs().SetInt("First_Play", 1);
  GlobalTimer::Instance().SubcribeImmortalTimer(*this);
  DataFolder().onSavingFails.Subscribe(*this, [this](SavingFault fault) { TellThatSavingFails(fault); });
  // OnTick measures from this stamp, so the first post waits as long after the start as later
  // posts wait after each other.
  postDataTimeStamp = Clock::Now();
  interstitialCount = Prefs().GetInt("InterstitialCount");
  rewardsCount = Prefs().GetInt("RewardsCount");
}

void DataController::LoadData(bool loadSceneDeco) {
  PrepareGameData();
  LoadLocalData();
  event_pass::BeginSeasonIfNew();
  LoadVersiondata();
  IAPSilentProcesser::Instance().canProcessIAP = true;
  StartServiceSdk();
  DecorationDataController::Instance().LoadData();
  PlayerClassifyController::Instance().LoadData();
  Ads().LoadAdsData();
  // Without the scene, a call reloads tables, record and services and leaves the player where they
  // are.
  if (!loadSceneDeco) return;
  GetRemoteCMP();
  if (!remoteCMP.AsksForConsent()) return OpenRestaurant();
  // The scene is opened by the first callback and not by LoadData itself; the other two stop and
  // restart game time.
  UMPManager::Instance().InitUMP([] { Store().OpenRestaurant(); }, [] { Time().scale = 0; }, [] { Time().scale = 1; });
}

void DataController::OpenRestaurant() {
  StartRoutine(IronSourceAdsController::Instance().InitIronSource());
  SceneController::Instance().LoadScene(kDecorationScene, false, true);
}

const TableLinks& DataController::Links() {
  // The items pointer doubles as the mark that the links have been made.
  if (links.items) return links;
  // Called for its side effect of filling ItemDataBases; the item it finds is not used.
  GetItemDataBase(item_id::kFallback);
  // These are addresses of members, so ListGameTasks may still be empty here: tables loaded later
  // see the orders once they are assigned.
  links = {.items = &ItemDataBases, .orders = &ListGameTasks, .pieces = LocalPieces()};
  return links;
}

void DataController::PrepareGameData() {
  ListGameTasks = Load(tables::kOrders, Links());
  PrepareLevels();
  DoubleBubbleConfig = Load(tables::kBubbles, Links());
  MilestonesDatas = Load(tables::kMilestones, Links());
  DiscoveryList = Load(tables::kDiscoveryList, Links());
  DiscoveryRewards = Load(tables::kDiscoveryRewards, Links());
  newUpdateData = Load(tables::kNewUpdate);
  itemsConfig = Load(tables::kShopItems, Links());
  DailyTasksManager::Instance().PrepareGameData();
  EventPassDataController::Instance().LoadDefaultEventPassData();
  ItemEventPassDataController::Instance().LoadDefaultItemEventPassData();
}

// Levels name orders, so levels that had to fall back to the local table may need the local orders too.
void DataController::PrepareLevels() {
  PlayerLevelDatas = Load(tables::kLevels, Links());
  const TableText orders = TextOf(tables::kOrders);
  // Local orders leave nothing to fall back to, so the levels are only checked against orders from
  // elsewhere.
  if (orders.IsLocal() || LevelsFindTheirOrders()) return;
  orders.Refuse("the levels in use name orders that it lacks");
  ListGameTasks = LoadLocal(tables::kOrders);
}

// Looks in ListGameTasks, so the orders must be loaded first. One unknown order in one level is
// enough to fail.
bool DataController::LevelsFindTheirOrders() const {
  return std::ranges::all_of(PlayerLevelDatas, [this](const PlayerLevelData& level) {
    return std::ranges::all_of(level.TaskRequire,
                               [this](const std::string& id) { return GetGameTaskData(id) != nullptr; });
  });
}

void DataController::LoadLocalData() {
  ReadRecord();
  DayTurn::AdoptMarker();
  GrantOfflineEnergy();
  // This may replace gameData with the backup, so the tutorials and the open orders are worked out
  // only afterwards.
  CheckDataValid();
  ResumeTutorialsCutShort();
  // Losing focus saves only once this is set, which keeps a record that is still being read or
  // checked from being written over the good one.
  loaded = true;
  ReSetListGameCurrentTasks();
  ReCheckGameTask();
  RememberHighestLevel();
  RefreshDailyFeatures();
  LogInfo("Done LoadLocalData");
}

void DataController::RefreshDailyFeatures() {
  DailyTasksManager& daily = DailyTasksManager::Instance();
  daily.SetUpListItemTaskRequiredType();
  // The lists below are looked at only when no new day was begun here.
  if (DayTurn::TurnIfDue()) return;
  gameData.ListCurrentDailyTasks.empty() ? daily.ResetDailyTask() : daily.CheckDailyTaskTimeOut();
  if (gameData.ListDailyMission.empty()) DailyMissionsController::Instance().ReSetDailyMissions();
}

void DataController::LoadVersiondata() { version = Load(tables::kVersion); }

void DataController::GetRemoteCMP() { remoteCMP = Load(tables::kConsent); }

// True when the installed version is at least the remote one, compared part by part as numbers:
// 1.9 against a remote 1.10 fails, since 10 is not below 9. A remote part that is not a number is
// skipped.
bool DataController::CheckVersion() const {
  const auto remote = Split(version.androidVersion, '.');
  auto installed = Split(Device().applicationVersion, '.');
  // Both lists get the remote length: 1.2.5 against 1.2 compares as equal, and parts the installed
  // version lacks count as 0.
  installed.resize(remote.size());
  for (size_t i = 0; i < remote.size(); ++i) {
    const auto theirs = ParseNumber<int>(remote[i]);
    const int ours = ParseNumber<int>(installed[i]).value_or(0);
    if (theirs && *theirs != ours) return *theirs < ours;
  }
  return true;
}

}  // namespace tavora
