// An object of a scene: a named rectangle in a tree, which carries components.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tavora {

class Canvas;
class Graphic;
class LayoutContent;

/// What an animator adds to a node's own transform. Kept apart so that it never fights a tween or a layout.
struct Pose {
  Vec2 offset{0};
  Vec2 scale{1};
  float rotation = 0;
  float alpha = 1;
};

/// A node's component of a kind that the frame looks for on every node. The component fills the slot as it is added
/// and empties it as it is destroyed, so the slot never dangles, and reading it costs no more than a pointer, where
/// a `Ref` would fetch its target's lifetime from elsewhere on the heap.
template <class T>
class OwnComponent {
 public:
  OwnComponent& operator=(T* component) {
    target = component;
    return *this;
  }
  T* Get() const { return target; }
  explicit operator bool() const { return target != nullptr; }
  T* operator->() const {
    if (!target) throw std::logic_error("followed an empty component slot");
    return target;
  }
  /// A newer component of the kind may have taken the slot since this one filled it.
  void Release(const T* component) {
    if (target == component) target = nullptr;
  }

 private:
  T* target = nullptr;
};

class Node final : public Tracked {
  // What the frame's walks over the tree read comes first and together, in as few cache lines as it fits.
  bool active = true;
  bool doomed = false;
  /// Set once the node or one under it has had a layout content, so that laying out passes over the rest.
  bool layoutBelow = false;
  std::vector<std::unique_ptr<Node>> children;

 public:
  explicit Node(std::string name) : name(std::move(name)) {}

  // Set by these components when they are added, to spare the frame a search.
  OwnComponent<LayoutContent> layoutContent;
  OwnComponent<Canvas> canvas;
  OwnComponent<Graphic> graphic;

  // The rectangle. Anchors are fractions of the parent's rectangle, the pivot is a fraction of this one, and the
  // node's own coordinates have their origin at the pivot.
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  /// From the anchors to the pivot.
  Vec2 anchoredPosition{0};
  /// Added to the distance between the anchors; the size itself while they coincide.
  Vec2 sizeDelta{0};
  Vec2 scale{1};
  /// Degrees, counter-clockwise.
  float rotation = 0;
  Pose pose;
  /// Above 0 the node is fixed to the screen's centre, whatever its parent, at this many pixels per unit.
  float screenScale = 0;

  // These hold for the node and everything under it.
  float alpha = 1;
  /// False lets the pointer through.
  bool blocksRaycasts = true;
  /// False stops the pointer without telling anyone.
  bool interactable = true;
  bool clipsChildren = false;
  /// Set by a scroll view on its items that lie beyond its window: such a node and everything under it are not drawn,
  /// are laid out only every few frames (`kOutOfSightLayoutFrames`), and their looping animations hold still. Moving
  /// the node elsewhere clears it.
  bool outOfSight = false;

  // In a row or column.
  /// The share of the spare room that this node takes.
  float flex = 0;
  bool ignoreLayout = false;

  std::string name;

  // The tree. Children are drawn in order, so the last is on top.
  Node& AddChild(std::string childName);
  Node* Parent() const { return parent; }
  const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  Node& Child(int index) const { return *children.at(static_cast<size_t>(index)); }
  /// The first node of that name under this one, depth first, active or not.
  Node* Find(std::string_view wanted) const;
  /// True also for the node itself.
  bool IsUnder(const Node& ancestor) const;
  std::string Path() const;
  /// Counts the changes to which nodes under this one are active, and in what order; walks that keep the tree's
  /// order from frame to frame take it again when the count moves.
  std::uint64_t ShapeChanges() const { return shapeChanges; }
  /// False while neither this node nor any under it has ever had a layout content.
  bool HasLayoutBelow() const { return layoutBelow; }
  /// Called by a layout content as it is added.
  void NoteLayoutContent();
  /// Makes this the last child of `newParent`, by default without moving or resizing it on screen.
  void SetParent(Node& newParent, bool keepWorldTransform = true);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(parent->ChildCount() - 1); }

  // Life.
  bool ActiveSelf() const { return active; }
  bool ActiveInHierarchy() const { return active && (!parent || parent->ActiveInHierarchy()); }
  /// False while the node or one above it is out of sight.
  bool InSight() const { return !outOfSight && (!parent || parent->InSight()); }
  void SetActive(bool value);
  /// Takes effect at the end of the frame.
  void Destroy();
  /// The same after game seconds.
  void Destroy(float delay);
  void DestroyChildren();
  bool BeingDestroyed() const { return doomed || (parent && parent->BeingDestroyed()); }
  /// Moves the node out of its scene, to live as long as the world.
  void KeepAcrossScenes();

  // Components.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Adopt(std::move(component));
    if constexpr (requires { added.OnAdded(); }) added.OnAdded();
    Announce(added);
    return added;
  }
  template <class T>
  T* Get() const {
    for (const auto& component : components)
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    return nullptr;
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  template <class T>
  T* GetInParents() const {
    if (T* found = Get<T>()) return found;
    return parent ? parent->GetInParents<T>() : nullptr;
  }
  /// Searches this node, then its descendants depth first.
  template <class T>
  T* GetInChildren(bool includeInactive = false) const {
    if (T* found = Get<T>()) return found;
    for (const auto& child : children)
      if (child->active || includeInactive)
        if (T* found = child->GetInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
    std::vector<T*> all;
    for (Component* component : CollectComponents(includeInactive))
      if (auto* found = dynamic_cast<T*>(component)) all.push_back(found);
    return all;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
  std::vector<Component*> CollectComponents(bool includeInactive) const;

  // Geometry.
  Vec2 Size() const;
  void SetSize(Vec2 size);
  /// In the node's own coordinates.
  Rect LocalRect() const;
  /// The same, given the parent's rectangle; the display list calls it for every node each frame.
  Rect LocalRect(const Rect& parentRect) const {
    const Vec2 size = parentRect.Size() * (anchorMax - anchorMin) + sizeDelta;
    return {-pivot * size, (1.0f - pivot) * size};
  }
  /// The pivot, in the parent's coordinates.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);
  /// The pivot, in world units. Canvases follow the camera, so the interface and the stage share this one space.
  Vec2 Position() const { return ToWorld().origin; }
  void SetPosition(Vec2 position);
  /// The middle of the rectangle, in world units.
  Vec2 Center() const { return ToWorld() * LocalRect().Center(); }
  /// Where a world point lies in the parent's coordinates.
  Vec2 WorldToParent(Vec2 position) const;
  Rect ScreenRect() const;
  Affine ToParent(const Rect& parentRect) const {
    return Affine::From(AnchorPoint(parentRect) + anchoredPosition + pose.offset, rotation + pose.rotation,
                        scale * pose.scale);
  }
  Affine ToWorld() const;
  Affine ToScreen() const;

 private:
  friend class Lifecycle;

  void Adopt(std::unique_ptr<Component> component);
  void Announce(Component& component);
  std::unique_ptr<Node> Detach();
  Rect ParentRect() const { return parent ? parent->LocalRect() : Rect{}; }
  Vec2 AnchorPoint(const Rect& parentRect) const {
    return parentRect.min + parentRect.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
  }
  void CollectComponents(bool includeInactive, std::vector<Component*>& into) const;
  void NoteShapeChange();

  Node* parent = nullptr;
  std::uint64_t shapeChanges = 0;
  std::vector<std::unique_ptr<Component>> components;
};

}  // namespace tavora
