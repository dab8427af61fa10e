// One instant read on both of the device's clocks, and the one way to measure between two.
#pragma once

namespace tavora {

/// The local reading tells the day; the UTC one, which a change of summer time or of time zone does not move, measures
/// the time between moments. Both are seconds since the same start of the calendar. `utc` is 0 for a moment saved
/// before it was kept.
struct Moment {
  double local = 0;
  double utc = 0;

  bool HasUtc() const { return utc != 0; }
  /// The moment that many seconds later; one without a UTC reading stays without.
  Moment Later(double seconds) const { return {local + seconds, HasUtc() ? utc + seconds : 0}; }
  Moment Earlier(double seconds) const { return Later(-seconds); }
  bool operator==(const Moment&) const = default;
};

/// The seconds from one moment to another: on the UTC clock where both have it, else on the local one, as before it
/// was kept. Negative when the second lies before the first.
inline double SecondsBetween(Moment from, Moment to) {
  return from.HasUtc() && to.HasUtc() ? to.utc - from.utc : to.local - from.local;
}

/// The member under which a moment's UTC reading is saved beside its local one, which keeps the member's own name.
inline constexpr const char* kUtcTwinSuffix = "Utc";

}  // namespace tavora
