// What the sample screens are made of.
#pragma once

#include "scenes/kit/kit.h"

namespace tavora::samples {

/// A titled screen with the log along its bottom. Answers the column for the sample's own parts.
kit::Part<Node> Page(Node& scene, const std::string& title);
/// A `Page` with a button that leads back to the main screen.
kit::Part<Node> SubPage(Node& scene, const std::string& title);
/// Wrapped text, as wide as its column.
kit::Part<Text> Lines(Node& parent, std::string name, std::string text = "", TextStyle style = kit::kBody);
kit::Part<Button> WideButton(Node& parent, std::string name, const std::string& label, Action onClick,
                             kit::ButtonLook look = kit::kGreenButton);
/// Presses a key, for a device that has none.
void KeyButton(Node& parent, const std::string& key, const std::string& effect);

}  // namespace tavora::samples
