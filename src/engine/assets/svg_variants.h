// Text edits that make several pictures out of one SVG file.
#pragma once

#include <string>

#include "engine/core/math.h"

namespace tavora::svg {

/// The skin that a file shows as it stands.
inline constexpr int kDrawnSkin = 1;

/// In the drawing's own coordinates, where y grows downward.
Rect ViewBox(const std::string& source);
/// Shows the named group with the groups inside it, and hides every other group that has an id.
std::string OnlyGroup(const std::string& source, const std::string& id);
/// `palettes` has lines of a role, a skin and that skin's tones for the role.
std::string WithSkin(const std::string& source, int skin, const std::string& palettes);

}  // namespace tavora::svg
