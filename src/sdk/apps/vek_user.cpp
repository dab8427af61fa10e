/*
 * Checks the player's properties before they go to the core, and reads them back as raw text or as
 * a parsed record. Both setters end in the map overload, so one check serves both. The parsing
 * getter goes through the raw one and only wraps its reply.
 */
#include "sdk/apps/vek_user.h"

namespace tavora::vek {
namespace {

// A false drops this one property; the others of the same call still go.
bool Accept(const std::string& name, const json::Tree& value) {
  if (name.empty()) {
    LogError("Property name is null or empty!!");
    return false;
  }
  // A value that is not a string is searched in its JSON form, so a bar deep inside an object
  // counts too.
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
  PropertyMap accepted;
  for (const auto& [name, value] : properties)
    if (Accept(name, value)) accepted[name] = value;
  core->AddUserProperties(accepted);
}

void VekUser::SetUserProperties(const std::vector<Property>& properties) {
  PropertyMap map;
  // When a name occurs twice, the later value wins.
  for (const Property& property : properties) map[NameOf(property.name)] = property.value;
  SetUserProperties(map);
}

void VekUser::GetProperties(const std::vector<PropertyPreset>& fields, TextCallback onSuccess,
                            ErrorCallback errorCallBack) {
  VekCoreBase* core = VekCoreBase::GetInstance();
  if (!core) return;
  std::string names;
  // Two fields give "a,b", which `ApiUrl` then escapes as a single query value.
  for (const PropertyPreset field : fields) names += (names.empty() ? "" : ",") + NameOf(field);
  core->Send(core->Get(ApiUrl(Domains().domainVek, "/api/user/properties?fields={0}", names)), std::move(onSuccess),
             std::move(errorCallBack));
}

void VekUser::GetProperties(std::function<void(const UserProperties&)> onSuccess, ErrorCallback errorCallBack) {
  const auto onReply = [onSuccess = std::move(onSuccess), errorCallBack](const std::string& text) {
    try {
      // Thrown so that an empty reply ends like an unreadable one: `errorCallBack` with status 200
      // and the message.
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
               // A reply that is not a number is dropped here.
               if (count && onComplete) onComplete(*count);
             });
}

}  // namespace tavora::vek
