// Small building blocks for scenes: delays, a curved flight, a toast, a snapping strip and a prize wheel.
#pragma once

#include <string>

#include "engine/core/node.h"
#include "foundation/core/message.h"

namespace tavora {

class Animator;
class Text;

/// Locks the node's button for the whole seconds of `delay`.
class DelayClickBtn : public Component {
 public:
  float delay = 0;

 private:
  void Start() override;
};

class DelaySendMessage : public Component {
 public:
  float delay = 0;
  RuxMessageType ruxMessageType = RuxMessageType::OnGameStart;

 private:
  void Start() override;
};

/// Destroys `Go` some real time after each enable.
class DelayDestroy : public Component {
 public:
  Ref<Node> Go;
  int DelayMilisec = 0;

 private:
  void OnEnable() override;
};

/// Flies its node along a curve to a world point, then destroys it.
class DropItemFly : public Component {
 public:
  void DOMove(float targetX, float targetY, float speed, Action callback);

 private:
  Routine Fly(Vec2 target, float speed, Action callback);
};

class InGameNotification : public Component {
 public:
  /// Has "NotiOn" and "NotiOff".
  Ref<Animator> ani;
  Ref<Text> txtNotification;
  bool isClosing = false;

  void OnShow(const std::string& text);
  void OnHide();
  void Disable() { GetNode().SetActive(false); }
};

/// Glides a horizontal panel to one of the children of `content`.
class ScrollSnapController : public Component {
 public:
  Ref<Node> panel, content;
  bool dragging = false;
  bool ForceToMove = false;

  /// Measures the children anew.
  void ReDstance();
  void MoveToObject(const std::string& objName);
  void LerpToGo(int pos);
  void StarDrag();
  void EndDrag() { dragging = false; }

 private:
  void Start() override { ReDstance(); }
  void Update() override;

  std::vector<Ref<Node>> gOs;
  std::vector<int> goDistance;
  size_t minGoNum = 0;
};

class FortuneWheelManager : public Component {
 public:
  using TrackDelegate = Event<int>;

  /// Per sector, the chances out of 100 summed up to it.
  std::vector<int> RewardChance;
  Ref<Node> Circle;
  /// The sector won; `Complete` carries it when the wheel stops.
  int Result = 0;
  TrackDelegate Complete;

  int NumberOfReward() const { return static_cast<int>(RewardChance.size()); }
  void TurnWheel();

 private:
  void Update() override;

  bool _isStarted = false;
  float _startAngle = 0;
  float _finalAngle = 0;
  float _currentLerpRotationTime = 0;
};

}  // namespace tavora
