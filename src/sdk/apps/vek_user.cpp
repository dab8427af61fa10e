#include "sdk/apps/vek_user.h"

#include "sdk/core/utils.h"

namespace tavora::vek {
namespace {

struct HeldProperties {
  std::optional<PropertyMap> queueParams;
  RoutineHandle waiting;
};

bool CanSend(const VekCoreBase& core) { return core.IsLoggedIn() && Utils::IsOnline(); }

bool Accept(const std::string& name, const json::Tree& value) {
  if (name.empty()) {
    LogError("Property name is null or empty!!");
    return false;
  }
  if (name != NameOf(PropertyPreset::name) && name != NameOf(PropertyPreset::avatar)) return true;
  // These two come back in leaderboard rows, whose parts a bar separates.
  const std::string text = value.is_string() ? value.get<std::string>() : json::DumpTree(value);
  if (text.find('|') == text.npos) return true;
  LogError("Invalid character in {}", text);
  return false;
}

}  // namespace

void VekUser::SetUserProperties(const PropertyMap& properties) {
  VekCoreBase* core = VekCoreBase::GetInstance();
  if (!core) return;
  if (CanSend(*core)) return core->Send(ToRequestInfo(properties));
  auto& held = WorldState<HeldProperties>();
  held.queueParams.emplace(properties);
  if (!held.waiting.Running()) held.waiting = core->StartRoutine(IEDelaySetProperty(core));
}

void VekUser::SetUserProperties(const std::vector<Property>& properties) {
  PropertyMap map;
  for (const Property& property : properties) map[NameOf(property.name)] = property.value;
  SetUserProperties(map);
}

Routine VekUser::IEDelaySetProperty(VekCoreBase* core) {
  auto& held = WorldState<HeldProperties>();
  // Another map may be held back while one is on its way.
  while (held.queueParams) {
    while (!CanSend(*core)) co_await NextFrame();
    Routine send = core->SendRequest<std::string>(ToRequestInfo(*held.queueParams), nullptr, nullptr, true);
    held.queueParams.reset();
    co_await send;
  }
}

RequestInfo VekUser::ToRequestInfo(const PropertyMap& properties) {
  json::Tree body = json::Tree::object();
  for (const auto& [name, value] : properties)
    if (Accept(name, value)) body[name] = value;
  RequestInfo requestInfo(ApiUrl(Domains().domainVek, "/api/user/set"), "POST");
  requestInfo.SetBodyRaw(json::DumpTree(body));
  return requestInfo;
}

void VekUser::GetProperties(const std::vector<PropertyPreset>& fields, TextCallback onSuccess,
                            ErrorCallback errorCallBack) {
  VekCoreBase* core = VekCoreBase::GetInstance();
  if (!core) return;
  std::string names;
  for (const PropertyPreset field : fields) names += (names.empty() ? "" : ",") + NameOf(field);
  core->Send(core->Get(ApiUrl(Domains().domainVek, "/api/user/properties?fields={0}", names)), std::move(onSuccess),
             std::move(errorCallBack));
}

void VekUser::GetProperties(std::function<void(const UserProperties&)> onSuccess, ErrorCallback errorCallBack) {
  const auto onReply = [onSuccess = std::move(onSuccess), errorCallBack](const std::string& text) {
    try {
      if (text.empty()) throw std::runtime_error("Not Found Data");
      const auto properties = ParseIgnoringCase<UserProperties>(text);
      if (onSuccess) onSuccess(properties);
    } catch (const std::exception& failure) {
      if (errorCallBack) errorCallBack(status::kOk, failure.what());
    }
  };
  GetProperties({}, onReply, errorCallBack);
}

void VekUser::GetInviteCount(std::function<void(int)> onComplete) {
  VekCoreBase* core = VekCoreBase::GetInstance();
  if (!core) return;
  core->Send(core->Get(ApiUrl(Domains().domainGame, "/api/user/inviteCount")),
             [onComplete = std::move(onComplete)](const std::string& text) {
               const auto count = ParseNumber<int>(text);
               if (count && onComplete) onComplete(*count);
             });
}

}  // namespace tavora::vek
