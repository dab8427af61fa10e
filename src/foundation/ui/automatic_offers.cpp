#include "foundation/ui/automatic_offers.h"

#include "engine/core/world.h"
#include "foundation/ui/popup.h"

namespace tavora {
namespace {

struct ArrivalTurn {
  /// Counts the arrivals, so that an offer still waiting from an earlier one knows it is too late.
  int arrival = 0;
  bool offered = false;
};

ArrivalTurn& Turn() { return WorldState<ArrivalTurn>(); }

bool MayOpen() { return !Turn().offered && !PopupFrame::AnyUp(); }

Routine OpenOnceClear(int arrival, AutomaticOffers::Offer offer) {
  while (PopupFrame::AnyUp() && Turn().arrival == arrival) co_await NextFrame();
  if (Turn().arrival == arrival) AutomaticOffers::Open(offer);
}

}  // namespace

void AutomaticOffers::BeginArrival() {
  ++Turn().arrival;
  Turn().offered = false;
}

bool AutomaticOffers::Open(const Offer& offer) {
  if (!MayOpen() || !offer()) return false;
  Turn().offered = true;
  return true;
}

void AutomaticOffers::OpenWhenClear(Offer offer) {
  World::Current().RunAsync(OpenOnceClear(Turn().arrival, std::move(offer)));
}

}  // namespace tavora
