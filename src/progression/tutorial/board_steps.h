// The steps of a tutorial that end themselves when the player has done something on the board.
#pragma once

#include "engine/core/state_machine.h"
#include "foundation/core/message.h"

namespace tavora {

class SpineGraphicAnimationController;
struct IHolder;

/// A step on the board. It hears the bus only while it is the current one.
class BoardTutorialState : public State, public IMessageHandle {
 public:
  void Handle(const Message&) override {}

 protected:
  void Listen(RuxMessageType type);
  void StopListening();
  void OnDisable() override { StopListening(); }
  /// Goes next once the reward popup, if there is one, has closed.
  Routine GoNextAfterRewardPopup();

 private:
  std::vector<RuxMessageType> heard;
};

/// Lifts its targets above the dimming and shows the drag between them. It is skipped when the drag has become
/// impossible.
class DragTutorialState : public BoardTutorialState {
 public:
  Ref<SpineGraphicAnimationController> handTutorial;
  /// Shown under the two ends of the drag.
  Ref<Node> fromLight, toLight;
  std::vector<Ref<IHolder>> activeHolders;

 protected:
  /// Lifts `activeHolders`, and points from the first of them to `goal`, a point of `to` in world units.
  void ShowDrag(Node& to, Vec2 goal);
  void HideDrag();
  virtual bool CanBeDone() const = 0;
  void OnDisable() override;

 private:
  void Update() override;
  Routine MoveHand(Ref<Node> from, Ref<Node> to, Vec2 goal);

  bool showing = false;
  float impossibleFor = 0;
};

class MergeEventListenerTutorial : public DragTutorialState {
 public:
  std::string itemId;

  void Handle(const Message& message) override;

 private:
  void Start() override { StartRoutine(Begin()); }
  Routine Begin();
  bool CanBeDone() const override;

  std::string mergeId;
};

class DropInventoryTutorial : public DragTutorialState {
 public:
  void Handle(const Message& message) override;

 private:
  void Start() override { StartRoutine(Begin()); }
  Routine Begin();
  bool CanBeDone() const override;
  void OnDisable() override;
};

/// Has a source tapped until it has dropped `numberRequired` of `spawnId`.
class MergeSpawnEventListener : public BoardTutorialState {
 public:
  std::string itemId, spawnId;
  int numberRequired = 1;
  Ref<Node> focusFrame, iteractBtn;

  void OnClickItem();
  void Handle(const Message& message) override;

 private:
  void Start() override { StartRoutine(Begin()); }
  Routine Begin();

  Ref<IHolder> activeHolder;
  int currentCount = 0;
  int tapsSinceDrop = 0;
};

class WaitPanelDiscoveryTutorial : public BoardTutorialState {
  void Start() override { StartRoutine(GoNextAfterRewardPopup()); }
};

}  // namespace tavora
