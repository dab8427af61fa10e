// The templates of all tutorials, in three groups. Each is registered under its tutorial's id.
#pragma once

namespace tavora {

/// Levels 1 to 3, from the first story to the inventory.
void RegisterOpeningTutorials();
/// Those that an item brings when it first appears.
void RegisterItemTutorials();
/// Those of the panels and of the later levels.
void RegisterFeatureTutorials();

}  // namespace tavora
