// The cut-out rig that all people share.
#pragma once

#include "engine/anim/skeleton.h"
#include "scenes/kit/basics.h"

namespace tavora::kit {

inline constexpr Vec2 kPersonSize{400, 600};

/// A person of `kPersonSize` whose pivot is between the feet; scale the node to suit. The skeleton's skin is the
/// name of a file under art/people. Animations: "idle" (the first), "idle_nor" (looks about), "walk", "wave",
/// "happy", "frustrated" and "talk", all looping.
Part<Skeleton> Person(Node& parent, std::string name, const std::string& skin);

/// Adds a further name for one of a person's animations.
AnimatorState& AliasAnimation(Skeleton& person, std::string alias, std::string_view animation);

}  // namespace tavora::kit
