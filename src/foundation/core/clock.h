// The one clock that every rule of the game asks for "now", and the rules for saved stamps that cannot be believed.
//
// Moments are game time stamps on both clocks (seconds since 2000-01-01 00:00). Days go by the local reading; time
// between moments goes by `SecondsBetween`, so that a change of summer time or of time zone moves no timer.
// A player's clock is not to be trusted: every saved stamp is measured through `Since`, which first believes it.
#pragma once

#include <string_view>

#include "engine/core/moment.h"

namespace tavora::Clock {

/// No zone is further than this from UTC; readings of one moment that differ by more are damaged.
inline constexpr double kMostZoneOffset = 14 * 3600;

/// Now, on the device's clocks.
Moment Now();
/// The moment of a local reading, with the UTC reading that the device's zone gives it.
Moment AtLocal(double local);

/// A saved stamp after now is taken as now, and a pair whose readings differ by more than any zone allows starts again
/// from now: either with one warning that names the field. The stamp is changed in place, so it warns once. True when
/// it was replaced.
bool Believe(Moment& stamp, std::string_view field);
/// The seconds from a saved stamp, once believed, to now.
double Since(Moment& stamp, std::string_view field);
/// The same, in whole seconds toward zero and within 32 bits.
int WholeSecondsSince(Moment& stamp, std::string_view field);

/// A day is the local date counted as days from 2000-01-01, so that a year later is another day.
int Today();
int DayOf(double local);
/// A saved day after today is taken as today, once, with a warning that names the field. True when it was.
bool BelieveDay(int& day, std::string_view field);

/// Each lies strictly after now.
Moment NextMidnight();
Moment NextNoonOrMidnight();

/// A stamp kept in the preferences: the local reading as a 32-bit number under `key`, as it always was (or as text, as
/// a few were), and the UTC reading beside it in full. `fallback` when the key is absent.
Moment ReadPref(std::string_view key, Moment fallback = {});
void WritePref(std::string_view key, Moment moment);
/// `ReadPref` believed, and written back when it was not.
Moment BelievePref(std::string_view key, Moment fallback = {});

}  // namespace tavora::Clock
