/*
 * Answers both questions with placeholder text, posted to the world so that the callback runs
 * after the asking call; with `answers` off, the callback is dropped.
 */
#include "platform/attribution.h"

#include "engine/core/world.h"
#include "engine/host/device.h"

namespace tavora {

void LocalAttribution::GetDeviceId(Answer answer) { Reply(std::move(answer), "stand-in-" + Device().uniqueId); }

void LocalAttribution::GetSdkVersion(Answer answer) { Reply(std::move(answer), "stand-in"); }

void LocalAttribution::Reply(Answer answer, std::string text) const {
  if (answers) World::Current().Post([answer = std::move(answer), text = std::move(text)] { answer(text); });
}

}  // namespace tavora
