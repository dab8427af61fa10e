/*
 * Fills in the caller's copy of the record from the login and the key hash, then hands it on as
 * JSON.
 */
#include "sdk/apps/vek_tester.h"

#include "sdk/core/utils.h"
#include "sdk/core/vek_core_base.h"

namespace tavora::vek {

void VekTester::SendAppInfo(AppInfo appInfo) {
  VekCoreBase* core = VekCoreBase::GetInstance();
  if (!core) return;
  appInfo.packageName = core->GetLoginInfo().pkName;
  appInfo.keyhash = Utils::GetKeyhash();
  core->AddTesterReport(ISerializableObject(appInfo).ToJson());
}

}  // namespace tavora::vek
