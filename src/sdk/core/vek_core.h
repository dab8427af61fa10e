// The SDK's core object as it is placed in a scene: a single instance that speaks MessagePack.
#pragma once

#include "sdk/core/vek_core_base.h"

namespace tavora::vek {

class VekCore : public VekCoreBase {
 public:
  /// Where no scene has brought one, logs an error and makes a decoy, which answers every call but never logs in.
  static VekCore& Instance();
  /// Adds the object to a scene, with the values of the setting "vek".
  static VekCore& AddTo(Node& scene);

  using VekCoreBase::GetLoginInfo;
  const IVekRequestResolver& GetRequestResolver() const override { return requestResolver; }

 protected:
  LoginInfo GetLoginInfo(const std::string& forAppId) const override { return {forAppId, LoginInfo::kOsOther}; }
  const IVekResponseResolver& GetResponseResolver() const override { return responseResolver; }
  void Awake() override;

 private:
  static VekCore* Current() { return dynamic_cast<VekCore*>(GetInstance()); }

  VekRequestResolver requestResolver;
  VekResponseResolver responseResolver;
  bool isDecoy = false;
};

/// The setting "vek".
struct VekSettings {
  static VekSettings Read();

  std::string appId;
  bool logRuntime = false;
  /// With none, the game starts a back-end of its own.
  HostTable hosts;
  JSON_FIELDS(appId, logRuntime, hosts)
};

}  // namespace tavora::vek
