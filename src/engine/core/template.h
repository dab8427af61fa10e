// A recipe for a tree of nodes. Rules hold templates of what they open, and never know what those look like.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/node.h"

namespace tavora {

class Template {
 public:
  /// Adds one child to the parent and answers it.
  using Builder = std::function<Node&(Node& parent)>;

  Template() = default;
  template <class Function>
  requires std::is_invocable_r_v<Node&, Function, Node&> Template(Function build)
      : build(std::make_shared<Builder>(std::move(build))) {}

  explicit operator bool() const { return build != nullptr; }
  /// The same for all copies of one template.
  const void* Identity() const { return build.get(); }
  bool operator==(const Template&) const = default;

 private:
  friend Node& Instantiate(const Template& recipe, Node& parent);
  std::shared_ptr<const Builder> build;
};

/// Builds a copy, then wakes and enables its components. They start before the frame is drawn.
Node& Instantiate(const Template& recipe, Node& parent);
/// The same at the top of the active scene.
Node& Instantiate(const Template& recipe);

/// Instantiates, and answers the copy's first `T`.
template <class T, class... Parent>
T& Instantiate(const Template& recipe, Parent&&... parent) {
  Node& copy = Instantiate(recipe, static_cast<Node&>(parent)...);
  if (T* component = copy.GetInChildren<T>(true)) return *component;
  throw std::logic_error("the template " + copy.name + " lacks the component asked for");
}

}  // namespace tavora
