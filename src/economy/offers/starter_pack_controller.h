// The block that shows the day's three packs, in the shop and in their own panel.
#pragma once

#include <memory>

#include "engine/core/node.h"
#include "foundation/core/message.h"

namespace tavora {

class Animator;
class Button;
class Text;

/// What the boxes of one block share.
struct Context {
  int SelectedIndex = -1;
  std::function<void(int)> OnCellClicked;
};

/// One pack of a pool; its node is named after the pack's id.
class BoxElement : public Component {
 public:
  /// Its state "scroll" poses the box by the parameter of the same name.
  Ref<Animator> animator;
  Ref<Button> button;
  int Index = -1;
  std::shared_ptr<tavora::Context> Context;
  float currentPosition = 0;

  /// From 0 to 1 across the block.
  void UpdatePosition(float position);
  void SetVisible(bool visible) { GetNode().SetActive(visible); }
  bool IsVisible() const { return GetNode().ActiveSelf(); }
  void SetupContext(std::shared_ptr<tavora::Context> context) { Context = std::move(context); }

 private:
  void Start() override;
};

class StarterPackController : public Component, public IMessageHandle {
 public:
  using Boxes = std::vector<Ref<BoxElement>>;

  std::shared_ptr<tavora::Context> Context = std::make_shared<tavora::Context>();
  /// All hidden at first.
  Boxes pool1, pool2, pool3;
  Ref<Text> countdownText;

  /// Shows the day's packs again and tells the icons to.
  void PackUpdate();
  /// A new day: the block shows the day's packs, which the first reader rolls.
  void Handle(const Message&) override { Init(); }

 private:
  void Start() override;
  void Init();

  Boxes packsActive;
  RoutineHandle countdown;
};

}  // namespace tavora
