// The tutorials that more than one part of the board asks about.
#pragma once

namespace tavora {

/// Explains the first bubble.
inline constexpr const char* kBubbleTutorial = "tutorialDoubBubble";
/// Explains the reward queue.
inline constexpr const char* kQueueTutorial = "11100000";

}  // namespace tavora
