/*
 * Runs a template's builder under the given parent, or under the active scene when none is given.
 */
#include "engine/core/template.h"

#include "engine/core/world.h"

namespace tavora {

Node& Instantiate(const Template& recipe, Node& parent) {
  if (!recipe) throw std::logic_error("instantiated an empty template under " + parent.Path());
  Node* copy = nullptr;
  // A pointer carries the result out, since a reference could not be set inside the lambda.
  World::Current().lifecycle.Build([&] { copy = &(*recipe.build)(parent); });
  return *copy;
}

Node& Instantiate(const Template& recipe) { return Instantiate(recipe, Scenes().Active()); }

}  // namespace tavora
