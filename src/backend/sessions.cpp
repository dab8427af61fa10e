/*
 * Keeps the sessions in the order they were opened, so the oldest is always at the front and
 * lookups go by token.
 */
#include "backend/sessions.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

namespace tavora::backend {
namespace {

constexpr size_t kMostSessions = 1024;

}  // namespace

std::string Sessions::Open(const std::string& deviceId) {
  std::random_device entropy;
  const std::string token = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
  // Makes room before adding, so the list never exceeds the bound. Looking a token up does not
  // renew it.
  if (sessions.size() == kMostSessions) sessions.pop_front();
  sessions.push_back({token, deviceId});
  return token;
}

std::optional<std::string> Sessions::DeviceOf(const std::string& token) const {
  const auto found = std::ranges::find(sessions, token, &Session::token);
  return found == sessions.end() ? std::nullopt : std::optional(found->deviceId);
}

}  // namespace tavora::backend
