/*
 * Creates the core object and keeps it single. `AddTo` places a configured one in a scene, and
 * `Instance` falls back to a decoy. `Awake` settles which of two objects stays.
 */
#include "sdk/core/vek_core.h"

#include "engine/io/settings.h"

namespace tavora::vek {
namespace {

struct SettingsFile {
  VekSettings vek;
  JSON_FIELDS(vek)
};

}  // namespace

VekSettings VekSettings::Read() { return ReadSettings<SettingsFile>().vek; }

VekCore& VekCore::Instance() {
  if (VekCore* instance = Current()) return *instance;
  // The engine's logger, named in full: the member `LogError` needs an object and writes only when
  // `logRuntime` is on.
  tavora::LogError("Vek is NOT set up!!! Please drag VekObject to the scene and fill in appId");
  VekCore& decoy = Scenes().Persistent().AddChild("Vek Decoy").Add<VekCore>();
  decoy.isDecoy = true;
  return decoy;
}

VekCore& VekCore::AddTo(Node& scene) {
  const VekSettings settings = VekSettings::Read();
  VekCore& core = scene.AddChild("VekObject").Add<VekCore>();
  core.appId = settings.appId;
  core.logRuntime = settings.logRuntime;
  return core;
}

void VekCore::Awake() {
  if (VekCore* present = Current()) {
    // A decoy gives way to the newcomer; otherwise the newcomer itself is surplus.
    VekCore& surplus = present->isDecoy ? *present : *this;
    surplus.SetEnabled(false);
    surplus.GetNode().Destroy();
    // A surplus newcomer stops before the base `Awake`, which would make it the instance and load
    // the queues again.
    if (&surplus == this) return;
  }
  GetNode().KeepAcrossScenes();
  SetRequestContentType(RequestContentType::MessagePack);
  VekCoreBase::Awake();
}

}  // namespace tavora::vek
