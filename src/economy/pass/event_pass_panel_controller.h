// The popup in which the player follows the season and claims its rewards.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/template.h"

namespace tavora {

class Button;
class DisplayItem;
class Image;
class ItemEventPassController;
class ScrollView;
class Skeleton;
class Text;

class EventPassPanelController : public Component {
 public:
  static constexpr float kRowHeight = 270;

  Template pfEventPassItem;
  /// The content of a `ScrollView`.
  Ref<Node> tfContent;
  std::vector<Ref<ItemEventPassController>> EventPassItems;
  Template goldPassPackTemplates;
  Ref<Node> infoLayer;
  Ref<Text> txtCountdown;
  Ref<Button> btnOpenGoldPassPanel;
  /// Takes that button's place once the gold pass is bought.
  Ref<Node> goldPassOwned;
  Ref<Skeleton> skeNPC;
  /// A backdrop image whose first child is the content.
  Ref<Node> goRewardLayer;
  std::vector<Ref<DisplayItem>> imgItemReward;
  std::vector<Ref<Text>> txtCountItemReward;
  /// The level and the track of the last claim.
  int levelRw = 0;
  bool isFreeItem = false;
  Template itemPropTemplate;
  Ref<Image> imgProgressDecor;
  Ref<Text> txtProgressDecor, txtLevelDecor;

  static EventPassPanelController& Spawn(const Template& recipe);
  void OnClickClose();
  void ClosePanel();
  Routine CountDown();
  Routine SetAnimationNPC();
  void PlayAnimation(std::string_view anim, bool isLoop);
  void Inititems();
  void SetupDecorProgress();
  /// Scrolls to the player's level, and fills the rows with what was gained since the last visit.
  Routine ISetFill(int currentTicket, int newTicket, int currentLevel, int newLevel);
  void BTN_Click_OpenGoldPackPanel();
  void OnGoldPassBought();

  // The layers over the list (event_pass_panel_controller_layers.cpp).
  void BTN_Click_OpenInfoLayer();
  void BTN_Click_CloseInfoLayer();
  void OnOpenRewardLayer(const std::vector<std::string>& strItem, const std::vector<int>& count, int levelRW,
                         bool isFree);
  void OnCloseRewardLayer();
  /// Only animates: the claim has paid.
  void SetupEffectReward();

 private:
  void Start() override;
  void ShowGoldPassState();
  ScrollView& List() const;
  float OffsetOf(int level) const;
  void ScrollBetween(int fromLevel, int toLevel);
  void FillRow(int level, float from, float to, float seconds);
  void UnlockRowsUpTo(int level);
  void RefreshRows();

  Tween scrollGlide;
};

}  // namespace tavora
