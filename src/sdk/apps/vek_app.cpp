/*
 * Posts the application's id, system, version and language, and sorts the reply: empty text means
 * no update, other text is parsed as one. Without a core object no callback is called.
 */
#include "sdk/apps/vek_app.h"

namespace tavora::vek {

void VekApp::GetUpdate(const std::string& lang, std::function<void(const UpdateInfo&)> onSuccess,
                       Action nothingUpdateCallBack, ErrorCallback errorCallback) {
  VekCoreBase* core = VekCoreBase::GetInstance();
  if (!core) return;
  const LoginInfo& login = core->GetLoginInfo();
  const GetUpdateAppRequest body{login.appId, login.os, login.version, lang, VekCoreBase::GetSDKVersion()};
  const auto onReply = [=](const std::string& text) {
    if (text.empty()) {
      if (nothingUpdateCallBack) nothingUpdateCallBack();
      return;
    }
    try {
      const auto update = json::Parse<UpdateInfo>(text);
      if (onSuccess) onSuccess(update);
    } catch (const std::exception& failure) {
      core->LogException(failure);
      // The request itself succeeded, so the status is kOk although the reply could not be parsed
      // or onSuccess threw.
      if (errorCallback) errorCallback(status::kOk, failure.what());
    }
  };
  core->Send(core->Post(ApiUrl(Domains().domainVek, "/api/app/getUpdate"), body), onReply, errorCallback, false);
}

}  // namespace tavora::vek
