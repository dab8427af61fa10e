/*
 * Writes a node's size and place, first switching off whatever would fit the node to its content,
 * since a fitting layout group or text would not keep the size given here. Nothing here turns
 * fitting back on.
 */
#include "scenes/kit/part.h"

namespace tavora::kit {
namespace {

void StopFittingWidth(Node& node) {
  if (auto* group = node.Get<LayoutGroup>()) group->fitWidth = false;
  // A one-line text becomes a box here, so its height is fixed at one line: a font size of 30
  // gives 30 times kLineHeight.
  if (auto* text = node.Get<Text>(); text && text->sizing == Text::Sizing::Line) {
    text->sizing = Text::Sizing::Box;
    node.sizeDelta.y = text->fontSize * Text::kLineHeight;
  }
}

void StopFittingHeight(Node& node) {
  if (auto* group = node.Get<LayoutGroup>()) group->fitHeight = false;
  if (auto* text = node.Get<Text>()) text->sizing = Text::Sizing::Box;
}

}  // namespace

void PinNode(Node& node, Vec2 anchor, Vec2 pivot, Vec2 offset) {
  node.ignoreLayout = true;
  node.anchorMin = node.anchorMax = anchor;
  node.pivot = pivot;
  node.anchoredPosition = offset;
}

void StretchNode(Node& node, Vec2 anchorMin, Vec2 anchorMax, Insets insets) {
  StopFittingWidth(node);
  node.ignoreLayout = true;
  node.anchorMin = anchorMin;
  node.anchorMax = anchorMax;
  node.sizeDelta.x = -insets.Total().x;
  node.anchoredPosition.x = (insets.left - insets.right) / 2;
  // Anchors at one height mean a strip along an edge: the node keeps its own height, and the inset
  // pushes it inward, down from the top or up from the bottom.
  if (anchorMin.y == anchorMax.y) {
    node.pivot.y = anchorMin.y;
    node.anchoredPosition.y = anchorMin.y > 0 ? -insets.top : insets.bottom;
    return;
  }
  StopFittingHeight(node);
  node.sizeDelta.y = -insets.Total().y;
  node.anchoredPosition.y = (insets.bottom - insets.top) / 2;
}

void SetNodeWidth(Node& node, float width) {
  StopFittingWidth(node);
  if (auto* group = node.Get<LayoutGroup>()) group->keepsWidth = true;
  node.sizeDelta.x = width;
}

void SetNodeHeight(Node& node, float height) {
  StopFittingHeight(node);
  node.sizeDelta.y = height;
}

// The node must already have a parent, whose direction decides which axis gives up fitting.
void SetNodeFlex(Node& node, float share) {
  node.flex = share;
  const auto* line = node.Parent()->Get<LayoutGroup>();
  line && line->IsRow() ? StopFittingWidth(node) : StopFittingHeight(node);
}

}  // namespace tavora::kit
