/*
 * Maintains the tree, in which a parent owns its children and each child points back at its
 * parent. Changes to the children or to a node's own switch raise the shape count from there up to
 * the root, so that walks which keep an order know to take it again. Callbacks and destruction are
 * left to the world's `Lifecycle`: nodes report new components and changes of activity to it, and
 * queue themselves there to be destroyed.
 */
#include "engine/core/node.h"

#include "engine/core/world.h"

namespace tavora {
namespace {

// Holds a `Ref`, since the node may die by other means during the wait.
Routine DestroyAfter(Ref<Node> node, float delay) {
  co_await Seconds(delay);
  if (node) node->Destroy();
}

}  // namespace

Node& Node::AddChild(std::string childName) {
  Node& child = *children.emplace_back(std::make_unique<Node>(std::move(childName)));
  child.parent = this;
  NoteShapeChange();
  return child;
}

Node* Node::Find(std::string_view wanted) const {
  for (const auto& child : children) {
    if (child->name == wanted) return child.get();
    if (Node* found = child->Find(wanted)) return found;
  }
  return nullptr;
}

bool Node::IsUnder(const Node& ancestor) const { return this == &ancestor || (parent && parent->IsUnder(ancestor)); }

// The root's name is left out below it: a node `b` in `a` under the root reads "a/b".
std::string Node::Path() const { return parent && parent->parent ? parent->Path() + "/" + name : name; }

void Node::SetParent(Node& newParent, bool keepWorldTransform) {
  if (newParent.IsUnder(*this)) throw std::logic_error("cannot put " + name + " under itself");
  // Activity, space and size all depend on the old parent, so they are read before the node leaves
  // it.
  const bool wasActive = ActiveInHierarchy();
  const Affine oldSpace = parent->ToWorld();
  const Vec2 oldPosition = LocalPosition();
  const Vec2 oldSize = Size();
  newParent.children.push_back(Detach());
  parent = &newParent;
  outOfSight = false;
  newParent.NoteShapeChange();
  if (layoutBelow) NoteLayoutContent();
  if (keepWorldTransform && screenScale == 0) {
    const Affine change = newParent.ToWorld().Inverse() * oldSpace;
    SetSize(oldSize);
    SetLocalPosition(change * oldPosition);
    // Moving from a parent of scale 2 to one of scale 1 doubles the node's own scale. A collapsed
    // parent would zero it beyond recovery, so then it is kept.
    if (change.Determinant() != 0) scale *= Vec2{glm::length(change.x), glm::length(change.y)};
  }
  if (wasActive != ActiveInHierarchy()) World::Current().lifecycle.RefreshTree(*this);
}

// Leaves `parent` set, which `SetSiblingIndex` relies on to put the node back. Dropping the result
// frees the node with its subtree.
std::unique_ptr<Node> Node::Detach() {
  const auto place = parent->children.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent->children.erase(place);
  parent->NoteShapeChange();
  return self;
}

int Node::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get) -
                          parent->children.begin());
}

void Node::SetSiblingIndex(int index) {
  std::unique_ptr<Node> self = Detach();
  // The index counts without the node itself: in a, b, c, moving a to 1 gives b, a, c.
  parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
  parent->NoteShapeChange();
}

void Node::SetActive(bool value) {
  if (active == value) return;
  active = value;
  NoteShapeChange();
  // Under an inactive parent the switch alters nothing in effect, so no callbacks are due.
  if (!parent || parent->ActiveInHierarchy()) World::Current().lifecycle.RefreshTree(*this);
}

void Node::NoteLayoutContent() {
  for (Node* node = this; node && !node->layoutBelow; node = node->parent) node->layoutBelow = true;
}

void Node::NoteShapeChange() {
  for (Node* node = this; node; node = node->parent) ++node->shapeChanges;
}

void Node::Destroy() {
  if (!std::exchange(doomed, true)) World::Current().lifecycle.DestroyLater(*this);
}

void Node::Destroy(float delay) { World::Current().RunAsync(DestroyAfter(this, delay)); }

void Node::DestroyChildren() {
  // Only queues each child, so the list stays intact during the walk.
  for (const auto& child : children) child->Destroy();
}

void Node::KeepAcrossScenes() { SetParent(Scenes().Persistent()); }

void Node::Adopt(std::unique_ptr<Component> component) {
  component->node = this;
  components.push_back(std::move(component));
}

void Node::Announce(Component& component) { World::Current().lifecycle.Added(component); }

std::vector<Component*> Node::CollectComponents(bool includeInactive) const {
  std::vector<Component*> all;
  CollectComponents(includeInactive, all);
  return all;
}

void Node::CollectComponents(bool includeInactive, std::vector<Component*>& into) const {
  // Taken even if this node is inactive: `RefreshTree` must reach the components of a node just
  // switched off.
  for (const auto& component : components) into.push_back(component.get());
  for (const auto& child : children)
    if (child->active || includeInactive) child->CollectComponents(includeInactive, into);
}

}  // namespace tavora
