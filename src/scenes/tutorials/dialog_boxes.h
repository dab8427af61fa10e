// The looks of what a tutorial says: its speech bubbles, its speakers and its story pages.
#pragma once

#include "engine/core/state_machine.h"
#include "scenes/kit/part.h"

namespace tavora {

class VertexRevealAnimation;

inline constexpr int kGreetingBox = 0, kConversationBox = 1;
inline constexpr const char* kGrandma = "granny";
inline constexpr const char* kHeroine = "chef";
/// The button of a step that a tap anywhere ends.
inline constexpr const char* kNextButton = "BtnNext";

/// Both keep clear of what the machine's current step lights.
kit::Part<Node> AddGreetingBox(Node& screen, const StateMachine& machine);
kit::Part<Node> AddConversationBox(Node& screen, const StateMachine& machine);
/// A box that says one thing and hears no messages, for a step that plays its "Appear" and "Disappear" itself.
kit::Part<Node> AddFixedBox(Node& screen, const StateMachine& machine, const std::string& key);

struct StoryPage {
  const char* key;
  const char* picture;
  /// The animations of the two who stand before the picture; without one, that person is absent.
  const char* grandma = nullptr;
  const char* heroine = nullptr;
};
/// Fills the screen, and answers the page's text.
VertexRevealAnimation& AddStoryPage(Node& step, const StoryPage& page);

}  // namespace tavora
