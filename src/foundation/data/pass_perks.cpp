/*
 * Tells whether a perk of the paid track is in force, using the perk's enum value as the paid
 * level whose status is asked for.
 */
#include "foundation/data/pass_perks.h"

#include "economy/pass/event_pass_rules.h"

namespace tavora {

bool HasPassPerk(PassPerk perk) {
  using namespace event_pass;
  return HasGoldPass() && IsUnderWay() && StatusOf(Track::Paid, static_cast<int>(perk)) == Status::Claimed;
}

}  // namespace tavora
