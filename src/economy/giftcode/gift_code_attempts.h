// The gift codes that were asked for and not yet paid. Each keeps on the disk the attempt in which it was first asked
// for, so that asking again, after a kill or a lost answer, gets the gift even when the back-end counted the code
// before the game could save it. Each also keeps, for this run, the panels waiting for its answer, so that a code
// already waiting is not sent again.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/core/template.h"

namespace tavora {

class GiftCodePanel;

namespace gift_code {

/// Sends the code with its attempt once the attempt is on the disk, unless the code already waits for its answer;
/// then pays the gift, shown with `rewardPanel`, and answers the panels that wait for it. `panel` may be null.
void Redeem(const std::string& code, const Ref<GiftCodePanel>& panel, const Template& rewardPanel);
/// Asks again for each gift whose attempt the save holds, as each login can: one that the back-end paid just before
/// the game died arrives without the player typing its code again, and the back-end pays a code once whatever the
/// number of its attempt's asks.
void AskAgainForUnpaid();
/// Throws, with nothing paid, unless the answer is a pack whose every entry can be paid.
void Pay(const std::string& answer, const Template& rewardPanel);

/// The code's attempt; one is begun when it has none, and reaches the disk with the next commit.
std::string AttemptOf(const std::string& code);
/// Ends the code's attempt, once its gift is paid.
void EndAttempt(const std::string& code);

/// Adds a panel to those waiting for the code's answer. True when it is the first, and so the code is to be sent.
bool Await(const std::string& code, const Ref<GiftCodePanel>& panel);
/// Forgets who waited for the code's answer, and answers those that still live.
std::vector<Ref<GiftCodePanel>> TakeWaiting(const std::string& code);

}  // namespace gift_code
}  // namespace tavora
