// The countdown labels and day marks by which offers come and go. The next midnight and noon are the `Clock`'s.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/moment.h"
#include "engine/core/routine.h"

namespace tavora {

class Text;

/// "26:05:09": the hours do not wrap at a day, and a negative time reads as none.
std::string ClockText(double seconds);

/// Shows the time left to `target` once a real second, then calls `atEnd`. Either of the two may be empty.
/// It reads the clock at every pass, so it stays right after a pause and across a change of summer time.
Routine CountDownTo(Moment target, Ref<Text> label, Action atEnd);

/// For preferences that hold the day on which something last happened.
bool HappenedToday(const std::string& key);
void MarkToday(const std::string& key);

}  // namespace tavora
