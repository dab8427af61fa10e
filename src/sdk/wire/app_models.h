// The records of the update check and of the gift-code check.
#pragma once

#include "engine/io/json.h"

namespace tavora::vek {

struct GetUpdateAppRequest {
  std::string appId;
  int os = 0;
  std::string version, lang, sdkVersion;
  JSON_FIELDS(appId, os, version, lang, sdkVersion)
};

struct UpdateInfo {
  int forceUpdate = 0;
  std::string version, message, link;
  JSON_FIELDS(forceUpdate, version, message, link)
};

struct GiftCodeData {
  std::string gift;
  int giftType = 1;
  std::string message = "This giftcode out of quota";
  /// Why a code was refused: one of the reasons of `GiftCodeResult`. The message is for the log.
  int reason = 1;
  JSON_FIELDS(gift, giftType, message, reason)
};

struct GiftCodeResult {
  /// Every other `code` is a success.
  static constexpr int kRefused = 1;
  /// The reasons of a refusal, for the game to say in the player's language.
  static constexpr int kOtherReason = 1, kUnknownCode = 2, kUsedCode = 3;

  int code = 0;
  GiftCodeData result;
  JSON_FIELDS(code, result)
};

}  // namespace tavora::vek
