// The plain building blocks of a screen. Each adds one child to `parent`; sizes are in canvas units of 1080 x 1920.
#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "foundation/ui/popup.h"
#include "scenes/kit/part.h"
#include "scenes/kit/theme.h"

namespace tavora::kit {

/// A node that covers the screen, whatever its parent.
Part<Node> Screen(Node& parent, std::string name, int sortingOrder = sorting::kScreen);
/// How much higher than 1920 the screen is now, in canvas units: the room that a tall phone adds, for a panel to give
/// its list. 0 on a screen of the reference shape or wider.
float ExtraScreenHeight();
/// A node for things that stand in the world without a canvas: inside it, one unit is one canvas unit.
Part<Node> WorldObject(Node& parent, std::string name, int sortingOrder);
/// An empty node.
Part<Node> Box(Node& parent, std::string name, Vec2 size = {});
/// Takes up the spare room of a row or column.
Part<Node> Spacer(Node& parent);

/// As large as its content; what does not fit shrinks its labels.
Part<Node> Row(Node& parent, std::string name, float spacing = 16);
/// As wide as the column it stands in (otherwise give it a width, or `Hug`) and as high as its content.
Part<Node> Column(Node& parent, std::string name, float spacing = 20);
Part<Node> Grid(Node& parent, std::string name, int columns, float spacing = 16);
/// Its `content` is a column, or a row. Give the view a height, by `Height`, `Flex` or `Fill`.
Part<ScrollView> ScrollList(Node& parent, std::string name, float spacing = 16);
Part<ScrollView> ScrollStrip(Node& parent, std::string name, float spacing = 16);

/// Shows a picture on an existing node, behind its children: sliced when the picture is a frame, else fitted.
Image& Background(Node& node, const std::string& picture);
/// At the picture's own size, and named after it.
Part<Image> Picture(Node& parent, const std::string& picture);
/// In a square; `picture` may be empty until a controller sets it.
Part<Image> Icon(Node& parent, std::string name, const std::string& picture, float side);
Part<Image> Tiles(Node& parent, const std::string& picture);
/// A flat colour over the whole parent, which stops the pointer.
Part<Image> Shade(Node& parent, std::string name, Color color = kDim);

/// One line that a controller fills.
Part<Text> Label(Node& parent, std::string name, TextStyle style = kBody, std::string text = "");
/// One translated line, named after its key.
Part<Text> Caption(Node& parent, const std::string& key, TextStyle style = kBody);
/// Translated and wrapped, as wide as its column. With an empty key a controller fills it.
Part<Text> Paragraph(Node& parent, const std::string& key, TextStyle style = kBody);

}  // namespace tavora::kit
