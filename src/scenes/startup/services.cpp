/*
 * Builds the long-lived services as children of one scene node, mostly one named child for one
 * component. The calls run in sequence, so the order of the lines is the order of creation:
 * messages, the queue, the timer, sound and data come first, then the daily tasks, advertising,
 * the store and accounts, with the data load at the end. Move a line only after checking what the
 * later services expect to find.
 */
#include "economy/pass/event_pass_data_controller.h"
#include "engine/host/audio.h"
#include "foundation/account/account_controllers.h"
#include "foundation/core/audio_controller.h"
#include "foundation/core/global_timer.h"
#include "foundation/core/main_thread_queue.h"
#include "foundation/core/message_manager.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/firebase_service_controller.h"
#include "foundation/notify/push_notification_controller.h"
#include "progression/orders/daily_missions_controller.h"
#include "progression/orders/daily_tasks_manager.h"
#include "scenes/restaurant/decoration_scene.h"
#include "scenes/settings/settings_screens.h"
#include "scenes/startup/startup_scenes.h"
#include "scenes/store/advertising.h"
#include "scenes/store/store_parts.h"
#include "sdk/bridge/api_controller.h"
#include "sdk/core/vek_core.h"
#include "sdk/notify/notification_manager.h"

namespace tavora {

// BuildSplashScene calls this after it has built the loading bar, so the SceneController is
// already in the scene. Nothing here checks for services that are already there.
void AddServices(Node& scene) {
  scene.AddChild("MessageManager").Add<MessageManager>();
  scene.AddChild("MainThreadQueue").Add<MainThreadQueue>();
  scene.AddChild("GlobalTimer").Add<GlobalTimer>();
  // The field is set once Add has returned, so the component's constructor cannot use it yet.
  scene.AddChild("AudioController").Add<AudioController>().soundGameplays = Audio().Effects();
  scene.AddChild("DataController").Add<DataController>();

  scene.AddChild("DailyTasksManager").Add<DailyTasksManager>();
  scene.AddChild("DailyMissionsController").Add<DailyMissionsController>();

  AddDecorationService(scene);

  AddAdvertisingServices(scene);
  AddStoreServices(scene);

  scene.AddChild("EventPassDataController").Add<EventPassDataController>();
  scene.AddChild("ItemEventPassDataController").Add<ItemEventPassDataController>();

  // The node is kept in a reference because two components share it.
  Node& reminders = scene.AddChild("PushNotificationController");
  reminders.Add<PushNotificationController>();
  // Reports each tap on a reminder; it stays with the controller across scenes.
  reminders.Add<vek::NotificationManager>();
  scene.AddChild("FacebookController").Add<FacebookController>();
  scene.AddChild("AccountTransactionController").Add<AccountTransactionController>().loginPanelAddress =
      kLoginPanelAddress;

  vek::VekCore::AddTo(scene);
  scene.AddChild("APIController").Add<APIController>();

  // Last, since it starts the data load, which needs all of the above.
  scene.AddChild("FirebaseServiceController").Add<FirebaseServiceController>();
}

}  // namespace tavora
