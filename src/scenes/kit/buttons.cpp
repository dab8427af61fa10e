/*
 * Builds the controls by laying out a face with the basic blocks and then making its node answer
 * taps. The push buttons and tabs all end in Tappable, which adds the click sound and the Button;
 * the switch, slider and text field carry components of their own. Buttons that grant or spend
 * also pass through Once, which puts a guard on the same node and hands the button back.
 */
#include "scenes/kit/buttons.h"

#include "foundation/core/audio_components.h"
#include "scenes/kit/once.h"
#include "scenes/kit/widgets.h"

namespace tavora::kit {
namespace {

constexpr Vec2 kButtonSize{280, 116};
// The button's lower lip is not part of its face.
constexpr Insets kButtonPadding{34, 4, 34, 18};
constexpr float kButtonIcon = 64;
constexpr float kTabHeight = 100;

void TabFace(const Part<Node>& face, const char* picture, const std::string& icon, const std::string& key,
             TextStyle style) {
  Background(face.Fill().Padding({20, 10, 20, 0}), picture);
  if (!icon.empty()) Icon(face, "Icon", icon, 56);
  Caption(face, key, style);
}

}  // namespace

Part<Button> Tappable(Node& node, Action onClick) {
  // The sound comes first, since the button's own action may switch the node off.
  node.Add<ButtonClickAudio>();
  Button& button = node.Add<Button>();
  // With an empty action the button still sounds, and its owner can subscribe later through the
  // returned Part.
  if (onClick) button.onClick.Subscribe(button, std::move(onClick));
  return {node, button};
}

Part<Button> BlankButton(Node& parent, std::string name, Action onClick, ButtonLook look) {
  const auto row = Row(parent, std::move(name), 10).Padding(kButtonPadding);
  // A minimum only, so a long label widens the button. At the least height of 116 the padding
  // leaves 116 - 4 - 18 = 94 for the content, and the middle of that space lies 7 units above the
  // button's own middle, clear of the lip.
  row->Get<LayoutGroup>()->minSize = kButtonSize;
  Background(row, look.picture);
  return Tappable(row, std::move(onClick));
}

Part<Text> ButtonLabel(Node& button, std::string name, ButtonLook look, float size) {
  return Label(button, std::move(name), {size, kWhite, look.outline});
}

Part<Button> TextButton(Node& parent, std::string name, const std::string& key, Action onClick, ButtonLook look) {
  const auto button = BlankButton(parent, std::move(name), std::move(onClick), look);
  ButtonLabel(button, "Label", look)->SetKey(key);
  return button;
}

Part<Button> VideoButton(Node& parent, std::string name, const std::string& key, Action onClick) {
  const auto button = Once(TextButton(parent, std::move(name), key, std::move(onClick), kTealButton));
  // TextButton has already added the label, and a row places its children in order, so the icon
  // has to be moved in front of it.
  Icon(button, "Icon", "icon_video", kButtonIcon).node.SetAsFirstSibling();
  return button;
}

Part<Button> IconButton(Node& parent, std::string name, const std::string& picture, float side, Action onClick) {
  return Tappable(Icon(parent, std::move(name), picture, side), std::move(onClick));
}

Part<Button> MenuButton(Node& parent, std::string name, const std::string& picture, const std::string& key,
                        Action onClick, ButtonLook look) {
  const auto button = Box(parent, std::move(name), {168, 160});
  Background(button, look.picture);
  // The icon stands 8 units above the top edge, so its lower edge is at 160 + 8 - 116 = 52 from
  // the bottom, which leaves the caption its place below.
  Icon(button, "Icon", picture, 116).Pin(kTop, {0, 8});
  ButtonLabel(button, "Label", look, 30).Pin(kBottom, {0, 16}).Width(156)->SetKey(key);
  return Tappable(button, std::move(onClick));
}

PriceButtonParts PriceButton(Node& parent, std::string name, const std::string& icon, std::string priceName,
                             Action onClick, ButtonLook look) {
  const auto button = Once(BlankButton(parent, std::move(name), std::move(onClick), look));
  const auto currency = Icon(button, "Icon", icon, 56);
  // The icon's node is made even when it is switched off, so `icon` in the returned parts can be
  // used in either case.
  currency.node.SetActive(!icon.empty());
  return {button, currency, ButtonLabel(button, std::move(priceName), look)};
}

// Both looks fill the tab, and "On" is added second so that it is drawn over "Off". Only "On" is
// ever shown or hidden. It starts hidden, so whoever owns the tabs must show the chosen one's.
TabParts Tab(Node& row, std::string name, const std::string& icon, const std::string& key, Action onClick) {
  const auto tab = Box(row, std::move(name), {0, kTabHeight}).Flex();
  TabFace(Row(tab, "Off", 8), "tab_off", icon, key, kBody);
  const auto chosen = Row(tab, "On", 8);
  TabFace(chosen, "tab_on", icon, key, kOutlined);
  const auto button = Tappable(tab, std::move(onClick));
  // Must follow Tappable, which adds the ButtonClickAudio that is fetched here.
  tab->Get<ButtonClickAudio>()->isNotScale = true;
  return {button, chosen.Hidden()};
}

Part<Node> SwitchFace(Node& parent, bool on) {
  const auto face = Box(parent, on ? "On" : "Off").Fill();
  Background(face, on ? "toggle_on" : "toggle_off");
  Picture(face, "knob").Pin(on ? kRight : kLeft);
  return face;
}

Part<Toggle> Switch(Node& parent, std::string name) {
  // Does not go through Tappable, but keeps its order: the sound is added before the component
  // that acts on the tap.
  const auto toggle = Box(parent, std::move(name), kSwitchSize).With<ButtonClickAudio>().With<Toggle>();
  toggle->offLook = SwitchFace(toggle, false);
  toggle->onLook = SwitchFace(toggle, true);
  return toggle;
}

Part<Slider> SliderBar(Node& parent, std::string name, float width) {
  // The node is 96 high and the bar only 44, which leaves room for the knob. The knob is added
  // after the bar so that it is drawn on top.
  const auto slider = Box(parent, std::move(name), {width, 96}).With<Slider>();
  slider->fill = ProgressBar(slider, "Fill", {width, 44}).fill;
  slider->handle = Picture(slider, "knob").CenterOn(kLeft);
  return slider;
}

Part<InputField> TextField(Node& parent, std::string name, const std::string& placeholderKey, float width) {
  const auto box = Box(parent, std::move(name), {width, 104});
  Background(box, "pill");
  const auto field = box.With<InputField>();
  // The hint and the typed text fill the same area with the same insets, so that they line up.
  field->placeholder = Caption(field, placeholderKey, kBody.Colored(kCocoa.WithAlpha(0.45f))).Fill({40, 10});
  field->label = Label(field, "Text", kHeading).Fill({40, 10});
  return field;
}

}  // namespace tavora::kit
