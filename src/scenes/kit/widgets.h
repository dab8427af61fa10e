// Small composed pieces that many screens show.
#pragma once

#include "engine/anim/animator.h"
#include "engine/anim/particles.h"
#include "scenes/kit/basics.h"

namespace tavora::kit {

/// A padded column on a card; `picture` is one of the card frames.
Part<Node> Card(Node& parent, std::string name, const std::string& picture = "card");
/// The recessed square in which an item sits.
Part<Node> Slot(Node& parent, std::string name, float side);
/// A title on a ribbon; answers its label.
Part<Text> Ribbon(Node& parent, const std::string& key, Vec2 size = {740, 180});

struct LabelledParts {
  Part<Node> root;
  Part<Text> label;
};
/// An icon and a number on a light pill.
LabelledParts Counter(Node& parent, std::string labelName, const std::string& icon, float width);
/// A clock and a text on a dark pill.
LabelledParts Countdown(Node& parent, std::string labelName);
/// A beating red dot on the parent's top right corner, with a count when its label is given one.
LabelledParts Badge(Node& parent, std::string name, std::string labelName = "Count");

struct ProgressParts {
  Part<Node> root;
  Part<Image> fill;
  Part<Text> label;
};
ProgressParts ProgressBar(Node& parent, std::string fillName, Vec2 size);

/// Rays that turn slowly behind a prize, in the parent's middle.
Part<Image> Glow(Node& parent, std::string name, float side);
/// Twinkles that go on all over the parent.
Part<ParticleSystem> Sparkles(Node& parent, std::string name, float perSecond = 4);
/// One burst from the parent's middle each time it is switched on.
Part<ParticleSystem> StarBurst(Node& parent, std::string name, float reach = 100);
Part<ParticleSystem> Confetti(Node& parent, std::string name);
/// A hand whose fingertip is the node's position, tapping for ever. Its skeleton has "idle" and "press".
Part<Node> Hand(Node& parent, std::string name);

// Endless motions for an existing node.
void Pulse(Node& node, float reach = 0.06f, float period = 1);
void Bob(Node& node, float reach = 8, float period = 1.6f);

}  // namespace tavora::kit
