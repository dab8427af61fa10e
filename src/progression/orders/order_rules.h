// Rules about orders that several screens share.
#pragma once

#include "engine/core/template.h"
#include "foundation/data/game_tables.h"

namespace tavora {

/// Per condition entry, whether the board holds enough. Entries that name the same item add up.
std::vector<bool> SatisfiedConditions(const GameTask& task);
/// Tells the service SDK, once per order and for good, that it could be served.
void ReportReadyOnce(const std::string& taskID);
/// The open main orders that can be served now, each of which is reported as above.
int CountReadyOrders();
/// Whether every order of the current level is done. Never past the last level.
bool AreLevelOrdersDone();
/// The level that a level task waits for; 0 when it names none.
int RequiredLevel(const GameTask& task);

/// Adds a "have/need" card per condition entry.
void AddConditionCards(const GameTask& task, const Template& card, Node& parent);
/// Adds a named card per reward entry.
void AddRewardCards(const RewardList& rewards, const Template& card, Node& parent);
/// Presses the main menu's play button. False outside the restaurant.
bool PlayFromMainMenu();

/// Starts the tutorial that follows the order's claim, unless it has been shown. Answers whether it did.
bool StartTutorialAfterOrder(const std::string& taskID);
/// Starts the first such tutorial whose order is done but which has not been shown: the board serves those orders
/// too, and never opens the claim that the tutorial follows. Answers whether it did.
bool StartTutorialAfterServedOrder();

}  // namespace tavora
