/*
 * Lays out three icons in a row and lifts them in turn with one looping clip, on real time so that
 * a pause in game time does not stop it.
 */
#include "scenes/store/spinner.h"

#include "engine/anim/animator.h"

namespace tavora::kit {

Part<Node> Spinner(Node& parent, std::string name) {
  const auto row = Row(parent, std::move(name), 24).Padding({0, 44, 0, 0});
  // The icons start at 0, 0.18 and 0.36; the last lands at 0.80, which leaves a rest of 0.2 before
  // the loop.
  Clip hop(1.0f);
  float start = 0;
  for (const char* icon : {"icon_Coin", "icon_Gem", "icon_Energy"}) {
    hop.MoveY(Icon(row, "Dot", icon, 100), {{start, 0}, {start + 0.22f, 44}, {start + 0.44f, 0}});
    start += 0.18f;
  }
  const auto animator = row.With<Animator>();
  animator->realTime = true;
  animator->AddState("Hop", hop.Loop());
  return row;
}

}  // namespace tavora::kit
