// The base of tests that play at length, and must find their own way through whatever is on the screen.
#pragma once

#include "support/game_fixture.h"

namespace tavora {

/// The whole number in an environment variable, or `fallback` when it is not set.
int NumberFromEnvironment(const char* name, int fallback);

class PlayTest : public GameTest {
 protected:
  /// Seeds the game from TAVORA_SEED.
  PlayTest();

  /// The visible nodes that answer a tap and that a press at their centre reaches, from the back to the front.
  static std::vector<Node*> Targets();
  /// Taps the front one of the targets that bear the first name that any does. False when none does.
  bool TapFirstOf(std::initializer_list<std::string_view> names);
  /// The board is built, and nothing lies over it.
  static bool IsAtBoard();
  /// Follows tutorials, closes popups, collects rewards and leaves the restaurant, by taps alone.
  testing::AssertionResult ReturnToBoard();

 private:
  bool TapWayOut();
};

}  // namespace tavora
