/*
 * Adds the nodes that screens are made of. Nearly all of them start in Box, which adds a child and
 * sets its size; the other helpers then put a layout, scroll view, image or text on it. Most
 * return a Part, the node together with what was put on it, so that a caller can chain placement
 * and set fields. Pictures that stretch as frames take their slices from one table, which
 * Background reads.
 */
#include "scenes/kit/basics.h"

#include "engine/assets/pictures.h"

namespace tavora::kit {
namespace {

struct Frame {
  std::string_view picture;
  Insets slices;
};

constexpr Insets kCardSlices{40, 40, 40, 52};
constexpr Insets kButtonSlices{44, 46, 44, 54};
// Background looks a picture up here by its exact name, so a new frame needs a row of its own.
// Without one it is fitted, not sliced.
constexpr Frame kFrames[] = {
    {"panel", {72, 72, 72, 80}},
    {"card", kCardSlices},
    {"card_ready", kCardSlices},
    {"card_gold", kCardSlices},
    {"card_plum", kCardSlices},
    {"button_green", kButtonSlices},
    {"button_gold", kButtonSlices},
    {"button_grey", kButtonSlices},
    {"button_teal", kButtonSlices},
    {"button_red", kButtonSlices},
    {"slot", 28},
    {"slot_done", 28},
    {"board_frame", 40},
    {"speech", 48},
    {"spotlight", 36},
    {"ribbon", {120, 0}},
    {"pill", {40, 0}},
    {"pill_dark", {24, 0}},
    {"progress_fill", {24, 0}},
    {"tab_on", {44, 0}},
    {"tab_off", {44, 0}},
};

// The Part holds the plain node, not the LayoutGroup, so callers reach the group's other settings
// through `Get<LayoutGroup>()`, as Grid does for its columns.
Part<Node> Group(Node& parent, std::string name, LayoutGroup::Kind kind, float spacing) {
  const auto group = Box(parent, std::move(name)).With<LayoutGroup>(kind);
  group->spacing = Vec2{spacing};
  group->fitWidth = group->IsRow();
  return {group.node, group.node};
}

// A scroll view is as wide as the column it stands in, which a group with no items of its own arranges.
Part<ScrollView> Viewport(Node& parent, std::string name, ScrollView::Axis axis) {
  return Column(parent, std::move(name)).Height(0).With<ScrollView>(axis);
}

}  // namespace

Part<Node> Screen(Node& parent, std::string name, int sortingOrder) {
  const auto screen = Box(parent, std::move(name)).Sorted(sortingOrder);
  screen.With<CanvasScaler>();
  return screen;
}

float ExtraScreenHeight() {
  // Qualified, because inside this namespace plain `Screen` is the function above that adds a
  // node. Dividing by the scale turns the view's height into canvas units: 2400 units high gives
  // 2400 - 1920 = 480, and 1800 gives 0 rather than -120.
  const View& view = tavora::Screen();
  return std::max(0.0f, view.size.y / view.ReferenceScale() - kReferenceScreen.y);
}

Part<Node> WorldObject(Node& parent, std::string name, int sortingOrder) {
  const auto object = Box(parent, std::move(name)).Sorted(sortingOrder).CenterOn(kCenter);
  // The parent's own scale is divided out, so under a parent scaled by 2 the object gets half the
  // local scale and looks the same size. A parent scaled to 0 counts as 1, which avoids a division
  // by zero. This is worked out once, so a later change of the parent's scale does show.
  const float parentScale = glm::length(parent.ToWorld().x);
  return object.Scaled(1 / kCanvasUnitsPerWorldUnit / (parentScale > 0 ? parentScale : 1));
}

Part<Node> Box(Node& parent, std::string name, Vec2 size) {
  Node& node = parent.AddChild(std::move(name));
  node.sizeDelta = size;
  return {node, node};
}

Part<Node> Spacer(Node& parent) { return Box(parent, "Spacer").Flex(); }

Part<Node> Row(Node& parent, std::string name, float spacing) {
  return Group(parent, std::move(name), LayoutGroup::Kind::Row, spacing);
}

Part<Node> Column(Node& parent, std::string name, float spacing) {
  return Group(parent, std::move(name), LayoutGroup::Kind::Column, spacing);
}

Part<Node> Grid(Node& parent, std::string name, int columns, float spacing) {
  const auto grid = Group(parent, std::move(name), LayoutGroup::Kind::Grid, spacing);
  grid->Get<LayoutGroup>()->columns = columns;
  return grid;
}

Part<ScrollView> ScrollList(Node& parent, std::string name, float spacing) {
  const auto view = Viewport(parent, std::move(name), ScrollView::Axis::Vertical);
  // The content takes its width from the view and grows in height, while ScrollStrip's row is held
  // only at the left, so that it can grow in width.
  view->content = Column(view, "Content", spacing).AlongTop();
  return view;
}

Part<ScrollView> ScrollStrip(Node& parent, std::string name, float spacing) {
  const auto view = Viewport(parent, std::move(name), ScrollView::Axis::Horizontal);
  view->content = Row(view, "Content", spacing).Pin(kLeft);
  return view;
}

Image& Background(Node& node, const std::string& picture) {
  Image& image = node.GetOrAdd<Image>();
  image.SetSprite(picture);
  const Frame* frame = std::ranges::find(kFrames, picture, &Frame::picture);
  // An unlisted picture leaves the image's mode and slices as they were, which matters when the
  // node already had an Image.
  if (frame == std::end(kFrames)) return image;
  image.mode = Image::Mode::Sliced;
  image.slices = frame->slices;
  return image;
}

Part<Image> Picture(Node& parent, const std::string& picture) {
  Node& node = Box(parent, picture, Pictures().Get(picture).size);
  return {node, Background(node, picture)};
}

Part<Image> Icon(Node& parent, std::string name, const std::string& picture, float side) {
  // Set directly and not through Background, so a picture from the frame table is not sliced here.
  const auto icon = Box(parent, std::move(name), Vec2{side}).With<Image>(picture);
  icon->blankWithoutSprite = true;
  return icon;
}

Part<Image> Tiles(Node& parent, const std::string& picture) {
  const auto tiles = Picture(parent, picture);
  // Comes after Picture, whose Background call may have set the mode to Sliced.
  tiles->mode = Image::Mode::Tiled;
  return tiles;
}

Part<Image> Shade(Node& parent, std::string name, Color color) {
  const auto shade = Box(parent, std::move(name)).Fill().With<Image>().Tinted(color);
  shade->raycastTarget = true;
  return shade;
}

Part<Text> Label(Node& parent, std::string name, TextStyle style, std::string text) {
  const auto label = Box(parent, std::move(name)).With<Text>(style);
  label->SetText(std::move(text));
  return label;
}

Part<Text> Caption(Node& parent, const std::string& key, TextStyle style) {
  const auto label = Label(parent, key, style);
  label->SetKey(key);
  return label;
}

Part<Text> Paragraph(Node& parent, const std::string& key, TextStyle style) {
  const auto paragraph = Caption(parent, key, style);
  paragraph->sizing = Text::Sizing::Paragraph;
  return paragraph;
}

}  // namespace tavora::kit
