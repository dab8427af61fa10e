// User properties: named values of any JSON type that the back-end keeps for a player.
#pragma once

#include <array>
#include <nlohmann/json.hpp>

#include "sdk/wire/json_helper.h"

namespace tavora::vek {

enum class PropertyPreset {
  name,
  avatar,
  facebookId,
  email,
  firebaseId,
  lang,
  userType,
  fcmToken,
  scene,
  deviceName,
  vekid,
  receiveData
};

/// The property's name on the wire.
inline std::string NameOf(PropertyPreset preset) {
  constexpr std::array kNames{"name",     "avatar",   "facebookId", "email",      "firebaseId", "lang",
                              "userType", "fcmToken", "scene",      "deviceName", "vekid",      "receiveData"};
  return EnumName(preset, kNames);
}

struct Property {
  PropertyPreset name;
  json::Tree value;
};

/// From name to value, in the order of insertion.
using PropertyMap = json::Tree::object_t;

struct UserProperties {
  std::optional<std::map<std::string, json::Tree>> data;
  double iapRevenue = 0;
  int iapCount = 0;
  double maxIAP = 0;
  double avgIAP = 0;
  JSON_FIELDS(data, iapRevenue, iapCount, maxIAP, avgIAP)
};

}  // namespace tavora::vek
