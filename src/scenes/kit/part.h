// What the kit's functions answer: a node with its main component, which can be placed in one chain of calls and
// then assigned to a controller's `Ref` of either.
//
//   bar->goldText = kit::Label(row, "goldText", kit::kHeading).Flex();
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace tavora::kit {

// Points of a rectangle, for anchors and pivots.
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

/// The untyped half of `Part`.
void PinNode(Node& node, Vec2 anchor, Vec2 pivot, Vec2 offset);
void StretchNode(Node& node, Vec2 anchorMin, Vec2 anchorMax, Insets insets);
void SetNodeWidth(Node& node, float width);
void SetNodeHeight(Node& node, float height);
void SetNodeFlex(Node& node, float share);

template <class T>
class Part {
 public:
  Part(Node& node, T& main) : node(node), main(main) {}

  Node& node;

  T* operator->() const { return &main; }
  T& operator*() const { return main; }
  operator Node&() const { return node; }
  operator Ref<Node>() const { return node; }
  template <class Base>
  requires(std::derived_from<T, Base> && !std::same_as<Base, Node>) operator Ref<Base>() const { return main; }

  // Size. A row, column or label keeps a size given here instead of fitting its content.
  Part Width(float width) const {
    SetNodeWidth(node, width);
    return *this;
  }
  Part Height(float height) const {
    SetNodeHeight(node, height);
    return *this;
  }
  Part Size(float width, float height) const { return Width(width).Height(height); }
  Part Size(float side) const { return Size(side, side); }
  /// In a row or column: takes this share of the spare room.
  Part Flex(float share = 1) const {
    SetNodeFlex(node, share);
    return *this;
  }

  // Place. Each of these takes the node out of its parent's row or column. Offsets have y upward.
  /// Puts the node's own `corner` on the same point of its parent.
  Part Pin(Vec2 corner, Vec2 offset = {}) const {
    PinNode(node, corner, corner, offset);
    return *this;
  }
  /// Puts the node's middle on a point of its parent.
  Part CenterOn(Vec2 point, Vec2 offset = {}) const {
    PinNode(node, point, kCenter, offset);
    return *this;
  }
  /// Covers the parent, less the insets.
  Part Fill(Insets insets = {}) const {
    StretchNode(node, kBottomLeft, kTopRight, insets);
    return *this;
  }
  /// As wide as the parent, hanging from its top or standing on its bottom. Give the height before or after.
  Part AlongTop(Insets insets = {}) const {
    StretchNode(node, kTopLeft, kTopRight, insets);
    return *this;
  }
  Part AlongBottom(Insets insets = {}) const {
    StretchNode(node, kBottomLeft, kBottomRight, insets);
    return *this;
  }

  Part Named(std::string name) const {
    node.name = std::move(name);
    return *this;
  }
  Part Hidden() const {
    node.SetActive(false);
    return *this;
  }
  Part Scaled(float scale) const {
    node.scale = Vec2{scale};
    return *this;
  }
  Part Rotated(float degrees) const {
    node.rotation = degrees;
    return *this;
  }
  Part Tinted(Color color) const {
    node.graphic->color = color;
    return *this;
  }
  /// Draws it, and what is under it, at this sorting order.
  Part Sorted(int order) const {
    node.GetOrAdd<Canvas>().sortingOrder = order;
    return *this;
  }

  // Of a row, column or grid.
  Part Padding(Insets insets) const {
    node.Get<LayoutGroup>()->padding = insets;
    return *this;
  }
  Part Aligned(Align horizontal, Align vertical = Align::Center) const {
    auto& group = *node.Get<LayoutGroup>();
    group.horizontal = horizontal;
    group.vertical = vertical;
    return *this;
  }
  /// Takes its content's width, where a column or grid would take its parent's.
  Part Hug() const {
    node.Get<LayoutGroup>()->fitWidth = true;
    return *this;
  }

  /// Adds a component, and answers the same node with that as its main one.
  template <class U, class... Args>
  Part<U> With(Args&&... args) const {
    return {node, node.Add<U>(std::forward<Args>(args)...)};
  }
  /// Calls a member of the main component, for a button: `panel.Bind(&MessagePanel::OnClickClose)`.
  template <class Method, class... Args>
  Action Bind(Method method, Args... args) const {
    return [target = Ref<T>(main), method, args...] {
      if (target) std::invoke(method, *target, args...);
    };
  }

 private:
  T& main;
};

}  // namespace tavora::kit
