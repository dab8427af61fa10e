// Buttons and the other controls, in the game's look.
#pragma once

#include "engine/ui/controls.h"
#include "scenes/kit/basics.h"

namespace tavora::kit {

struct ButtonLook {
  const char* picture;
  Color outline;
};

inline constexpr ButtonLook kGreenButton{"button_green", Color::Hex(0x2C5E1E)};
inline constexpr ButtonLook kGoldButton{"button_gold", Color::Hex(0x7A4210)};
inline constexpr ButtonLook kTealButton{"button_teal", Color::Hex(0x14585A)};
inline constexpr ButtonLook kRedButton{"button_red", Color::Hex(0x7A1F38)};
inline constexpr ButtonLook kGreyButton{"button_grey", Color::Hex(0x5C5048)};

/// Makes any node a button that gives under the finger and clicks. `onClick` may be empty.
Part<Button> Tappable(Node& node, Action onClick);
/// A glossy button that is an empty row: add icons and `ButtonLabel`s to it.
Part<Button> BlankButton(Node& parent, std::string name, Action onClick, ButtonLook look = kGreenButton);
Part<Text> ButtonLabel(Node& button, std::string name, ButtonLook look = kGreenButton, float size = 46);
/// With a translated label, the child "Label".
Part<Button> TextButton(Node& parent, std::string name, const std::string& key, Action onClick,
                        ButtonLook look = kGreenButton);
/// A `TextButton` with the mark of a rewarded video. It grants, so it answers one tap at a time (`Once`).
Part<Button> VideoButton(Node& parent, std::string name, const std::string& key, Action onClick);
/// A picture alone.
Part<Button> IconButton(Node& parent, std::string name, const std::string& picture, float side, Action onClick);
/// A square button with a picture that breaks its top edge, and a caption.
Part<Button> MenuButton(Node& parent, std::string name, const std::string& picture, const std::string& key,
                        Action onClick, ButtonLook look = kGoldButton);

struct PriceButtonParts {
  Part<Button> button;
  Part<Image> icon;
  Part<Text> price;
};
/// A currency's icon (none when `icon` is empty) and a label named `priceName`. It spends, so it answers one tap at a
/// time (`Once`).
PriceButtonParts PriceButton(Node& parent, std::string name, const std::string& icon, std::string priceName,
                             Action onClick, ButtonLook look = kGreenButton);

struct TabParts {
  Part<Button> button;
  /// Shown while the tab is the chosen one; it covers the other look.
  Part<Node> chosen;
};
/// Takes an equal share of its row.
TabParts Tab(Node& row, std::string name, const std::string& icon, const std::string& key, Action onClick);

inline constexpr Vec2 kSwitchSize{160, 88};
/// One of a switch's two looks, covering its parent.
Part<Node> SwitchFace(Node& parent, bool on);
Part<Toggle> Switch(Node& parent, std::string name);
Part<Slider> SliderBar(Node& parent, std::string name, float width);
Part<InputField> TextField(Node& parent, std::string name, const std::string& placeholderKey, float width);

}  // namespace tavora::kit
