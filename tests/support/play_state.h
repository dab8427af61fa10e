// Puts a game under way into a chosen state, for the tests and the bench alike.
#pragma once

#include <string>

namespace tavora {

/// Marks the orders of every level below `level` done, renovates their furniture, and moves to `level`.
void FinishLevelsBelow(int level);
/// Marks every tutorial and story as seen.
void MarkTutorialsSeen();
/// Claims the milestones below `level` and today's energy chest, which would otherwise open popups in the restaurant.
void QuietenRestaurant(int level);
/// Keeps the start-up offers from opening. Every launch arms them anew, so this runs in each frame up to the arrival.
void DeclineStartUpOffers();
/// The scene is shown and no switch is running.
bool IsShowing(const std::string& scene);

}  // namespace tavora
