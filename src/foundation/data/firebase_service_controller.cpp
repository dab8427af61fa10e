/*
 * Runs the launch sequence of the remote configuration: registration checks the dependencies,
 * their result starts a fetch, and the fetch's end starts the data load. An unavailable dependency
 * or a failed fetch still leads to DataController's LoadData, so the game loads without remote
 * values. The getters ask the remote configuration at the time of the call. ReloadAfterDeleteAcc
 * clears what the device holds and then loads again.
 */
#include "foundation/data/firebase_service_controller.h"

#include "engine/host/device.h"
#include "engine/io/storage.h"
#include "foundation/account/account_controllers.h"
#include "foundation/core/scene_controller.h"
#include "foundation/core/utils.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/game_tables.h"
#include "foundation/data/tables.h"

namespace tavora {
namespace {

// The length of {"ids":[] with nothing in the list.
constexpr size_t kLongestEmptyTestIds = 9;

RemoteConfig& Remote() { return Service<RemoteConfig>(); }

void DeleteSaveFiles() {
  std::vector<std::string> names;
  // The names are gathered before anything is removed, because it is unspecified whether a
  // directory_iterator still lists files that are deleted while it walks the folder.
  for (const auto& entry : std::filesystem::directory_iterator(DataFolder().Folder()))
    names.push_back(entry.path().filename());
  for (const std::string& name : names)
    if (name.find(".dat") != name.npos) DataFolder().Remove(name);
}

}  // namespace

void FirebaseServiceController::OnRegistration() {
  Remote().CheckAndFixDependencies(
      [self = Ref(this)](DependencyStatus status) { self->OnDependenciesChecked(status); });
}

void FirebaseServiceController::OnDependenciesChecked(DependencyStatus status) {
  if (status != DependencyStatus::Available) {
    LogError("The remote configuration's dependencies are Unavailable");
    // isFirebaseInited stays false on this path, but the load must still start here, since no
    // fetch will follow to start it.
    return DataController::Instance().LoadData(true);
  }
  isFirebaseInited = true;
  Remote().Fetch([self = Ref(this)](const TaskResult& result) { self->OnFetchCompleted(result); });
}

void FirebaseServiceController::OnFetchCompleted(const TaskResult& fetchTask) {
  if (fetchTask.status == TaskResult::Status::Faulted) LogError("cant fetch remote config: {}", fetchTask.error);
  // Activation comes before the load, so the tables that the load reads can see the fetched
  // values. A fetch that did not complete skips it.
  if (fetchTask.status == TaskResult::Status::Completed) Remote().Activate();
  DataController::Instance().LoadData(true);
}

std::vector<std::string> FirebaseServiceController::GetPlayTestIds() const {
  const bool hasRemote = Remote().GetString("test_ids").size() > kLongestEmptyTestIds;
  return (hasRemote ? Load(tables::kTestIds) : LoadLocal(tables::kTestIds)).ids;
}

bool FirebaseServiceController::GetEnableGiftCodeIOS() const { return Remote().GetString("EnableGiftCodeIOS") == "1"; }

bool FirebaseServiceController::IsTestDevice() const { return Contains(GetPlayTestIds(), Device().uniqueId); }

void FirebaseServiceController::ReloadAfterDeleteAcc(const TaskResult& deleteTask) {
  if (deleteTask.status == TaskResult::Status::Faulted) return LogError("can't delete data: {}", deleteTask.error);
  // A task that neither failed nor completed, such as a canceled one, leaves the local data
  // untouched.
  if (deleteTask.status != TaskResult::Status::Completed) return;
  DataController::Instance().ResetData();
  Prefs().DeleteAll();
  DeleteSaveFiles();
  if (AccountTransactionController::Instance().IsLoggedInFB()) FacebookController::Instance().LogOutFacebook();
  // Written after DeleteAll, which would erase it again.
  Prefs().SetInt("LoginApple", 0);
  // The save files must be gone by now, or this load could bring the old record back.
  DataController::Instance().LoadData(false);
  LogInfo("ReloadAfterDeleteAcc");
  SceneController::Instance().ForceLoadScene(kResetScene, true, false);
}

}  // namespace tavora
