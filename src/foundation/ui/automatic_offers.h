// The one place that decides when the game may open an offer by itself, on an arrival in a scene or after something
// the player closed: at most one on each arrival, and none over a popup that is up, which is most often one that the
// player opened.
#pragma once

#include <functional>

namespace tavora {

/// An offer that finds no turn is not kept here: each keeps its own reason to show (a flag, a day stamp, a tutorial
/// not yet done) and asks again on the next arrival.
class AutomaticOffers {
 public:
  /// Shows an offer if its own rules let it, and answers whether it showed something.
  using Offer = std::function<bool()>;

  /// A scene has been arrived in: its one offer is still to come.
  static void BeginArrival();
  /// Tries `offer` when none has opened on this arrival and no popup is up. What it shows is this arrival's one offer.
  /// Answers whether it showed.
  static bool Open(const Offer& offer);
  /// `Open` as soon as the popups that are up have closed, unless the player has left the scene by then.
  static void OpenWhenClear(Offer offer);
};

}  // namespace tavora
