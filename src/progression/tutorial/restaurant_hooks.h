// Hooks for the restaurant and the panels. Some act when their step starts; the others pass a tap on the tutorial's
// own button on to the real control, if it is there. None ends its step.
#pragma once

#include <string>

#include "engine/core/node.h"

namespace tavora {

class DecorationItem;

class MainMenuTutorial : public Component {
 public:
  /// The step at which the player goes back to the board for level 2.
  static constexpr int kBackToBoard = 2;

  int TutorialStep = 0;

  void OnClickPlayBtn();
  void OnClickDecorationBtn();

 private:
  void Start() override;
};

/// Turns the camera and the heroine to a piece.
class FocusFurnitureTutorial : public Component {
 public:
  int funitureId = 0;

 private:
  void Start() override;
};

/// Previews a skin.
class DecorationSkinTutorial : public Component {
 public:
  int furnitureId = 0;
  int skin = 0;

  void OnClickSkin();
};

class RenovateBtnTutorial : public Component {
 public:
  int furnitureId = 0;

  /// Opens the piece's skin panel.
  void OnClickRenovate();

 private:
  void Start() override;

  std::vector<Ref<DecorationItem>> decorationItems;
};

class SetTargetCamera : public Component {
 public:
  /// In world units.
  Vec2 targetPos{0};

 private:
  void Start() override;
};

class InstructionTaskTutorial : public SetTargetCamera {
 public:
  void OnClickTaskBtn();
};

class SetCharacterTargetTutorial : public Component {
 public:
  /// In world units.
  Vec2 characterTarget{0};

 private:
  void Start() override;
};

/// Turns the camera and the heroine to the piece that is renovated next.
class ShowRes2Tutorial : public Component {
  void Start() override;
};

class TaskPanelTutorial : public Component {
 public:
  std::string taskId;

  void OnClickFinishTask();
  void OnTaskDetailClickFinish();
  void OnClickCloseTaskPanel();
};

class TopBarTutorial : public Component {
 public:
  void OnClickLevelBtn();
};

class InstructionFinishLevelTutorial : public Component {
 public:
  /// Opens the level panel.
  void OnBtnFinishLevelClick();
  /// Presses its level-up button.
  void OnBtnFinishLevel2Click();
};

class PanelLevelTutorial : public Component {
 public:
  void OnBtnLevelUpClick();
};

class InstructionServeTutorial : public Component {
 public:
  /// Serves the first order on the board.
  void OnBtnGoClick();
};

class ShopTutorial : public Component {
 public:
  /// The free supply of the open shop, or null.
  static Node* FreeSupply();
  void OnClickBtnShop();
  /// Turns to the items.
  void OnTabClick();
  void OnClickFreeSupply();
};

}  // namespace tavora
