// What an offer asks of its rewarded placement: whether a video can be watched now, the views, the cooldown.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/moment.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace tavora {

class Text;

/// Below the placement's quota, past its cooldown, and with a video at hand.
bool CanWatch(const std::string& placement);
/// `CanWatch`, the cooldown aside.
bool CanWatchWithinQuota(const std::string& placement);
int ViewsToday(const std::string& placement);
int ViewsLeft(const std::string& placement);
/// A game time stamp.
Moment CooldownEnd(const std::string& placement);
void LogVideoOffered(const std::string& placement);
/// Ends, by calling `then`, once the placement can be watched. Meanwhile `label`, which may be empty, counts down its
/// cooldown, or the rest of the day when its quota is used up.
Routine AwaitVideo(std::string placement, Ref<Text> label, Action then);

}  // namespace tavora
