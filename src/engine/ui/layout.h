// Rows, columns and grids that place their children and size themselves to them. They run at the end of every frame.
#pragma once

#include <limits>

#include "engine/core/node.h"
#include "engine/core/node_order.h"

namespace tavora {

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

class SelfSizing;

/// What decides a node's size or its children's places. A node has at most one.
class LayoutContent : public Component {
 public:
  ~LayoutContent() override { GetNode().layoutContent.Release(this); }
  void OnAdded() {
    GetNode().layoutContent = this;
    GetNode().NoteLayoutContent();
  }
  /// Sizes the node, to no more than `widthLimit` if it can, and lays out what is under it.
  virtual void Fit(float widthLimit) = 0;
  /// True when the node takes whatever width it is given, as a paragraph does.
  virtual bool FillsWidth() const { return false; }
  /// True when a row that is too full may narrow the node.
  virtual bool Shrinks() const { return false; }
  virtual SelfSizing* AsSelfSizing() { return nullptr; }
};

/// Content that sizes its own node only, and leaves each child to lay itself out as it would anywhere.
class SelfSizing : public LayoutContent {
 public:
  void Fit(float widthLimit) final;
  virtual void SizeSelf(float widthLimit) = 0;
  SelfSizing* AsSelfSizing() final { return this; }
};

/// An item that a scroll view leaves out of sight is laid out only on every this many frames, which spares the frame
/// most of a long list, while its size and place are never more than that behind. It is laid out again in the very
/// frame that brings it back into sight, before it is drawn.
inline constexpr int kOutOfSightLayoutFrames = 8;

/// Lays out a subtree now, for code that needs its positions before the frame ends.
void LayOut(Node& node, float widthLimit = kUnlimited);

/// Lays out a whole tree, as `LayOut` does, at the end of every frame: it walks a kept order of the nodes, which
/// reads faster than their children spread over the heap.
class TreeLayout {
 public:
  void Run(Node& root);

 private:
  NodeOrder order;
};

/// Start is the left or the top.
enum class Align { Start, Center, End, Stretch };

class LayoutGroup : public LayoutContent {
 public:
  enum class Kind { Row, Column, Grid };
  explicit LayoutGroup(Kind kind) : kind(kind) {}

  Vec2 spacing{0};
  Insets padding;
  /// Where the children stand when there is room to spare. Stretch works across the line only.
  Align horizontal = Align::Center;
  Align vertical = Align::Center;
  /// Whether the node takes its content's size. Otherwise its size is given, by hand, by anchors or by its own group;
  /// a row or column that does not fit its width takes the full width of a column that it stands in.
  bool fitWidth = false;
  bool fitHeight = true;
  Vec2 minSize{0};
  /// Of a grid, whose cells share the width equally and whose rows are as high as their highest cell.
  int columns = 1;

  void Fit(float widthLimit) override;
  bool FillsWidth() const override { return !fitWidth && !keepsWidth; }
  bool Shrinks() const override { return fitWidth; }
  bool IsRow() const { return kind == Kind::Row; }
  /// Set when the width was chosen by hand.
  bool keepsWidth = false;

 private:
  Vec2 MeasureRow(float room);
  Vec2 MeasureColumn(float room);
  Vec2 MeasureGrid(float room);
  void PlaceRow(const Rect& inner, Vec2 content);
  void PlaceColumn(const Rect& inner, Vec2 content);
  void PlaceGrid(const Rect& inner, Vec2 content);
  float RowHeight(size_t first) const;

  Kind kind;
  std::vector<Node*> items;
};

}  // namespace tavora
