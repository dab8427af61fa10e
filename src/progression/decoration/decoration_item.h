// One piece of furniture in the restaurant: the skin it shows, its two bubbles, and the long press that opens its
// panel.
#pragma once

#include "engine/core/template.h"
#include "engine/stage/fingers.h"
#include "foundation/core/message.h"
#include "progression/decoration/change_furniture_skin_payload.h"

namespace tavora {

class Text;

/// Marks a skin made of tiles. It stays until the next skin lies over it, so that the room never has a hole.
class TiledSkin : public Component {};

class DecorationItem : public Component, public IMessageHandle {
 public:
  /// The animator parameter of a skin that holds while its panel is open.
  static constexpr const char* IS_FOCUS = "isFocus";
  static constexpr int kNoFurniture = -1;
  enum class TaskIconState { None, OrdersOpen, OrdersDone };

  /// Where the template of a skin is registered.
  static std::string SkinAddress(int id, int skin);

  int id = 0;
  TaskIconState taskIconState = TaskIconState::None;
  /// The skin shown, or being swapped in.
  int skin = 0;
  /// Seconds of pressing until the marker shows, and until the panel opens.
  float holdTrigger = 0.5f;
  float holdDuration = 1.5f;
  Ref<Node> activeSkin;
  /// The decoration bubble may be absent.
  Ref<Node> taskBubble, decorationBubble;
  /// On the decoration bubble.
  Ref<Text> ownedText;
  Ref<Node> affordableMarker;
  Template fingerHoldTemplate;

  void Handle(const Message& message) override;
  /// Refreshes the task bubble; `furnitureId` is the piece that was just focused.
  Routine Init(int furnitureId);
  /// Of swaps that overlap, the last one asked for wins.
  Routine ChangeSkin(int newSkin, bool shouldPlayAppear);
  Routine HandleFurnitureFocus(ChangeFurnitureSkinPayload change);
  void HandleActiveSelectSkin(const Message& message);
  Routine ShowAnimation10000000Tutorial();

  void OnClickRenovateBtn();
  void OnClickTaskBtn();
  void OnSelect(const Finger& finger);
  void OnDeselected();

 private:
  static constexpr double kLongAgo = -1000;

  void Start() override;
  void Update() override;
  int SavedSkin() const;
  void NoteWantedSkin(const ChangeFurnitureSkinPayload& change);
  void CelebratePreviewedSkin();
  void ShowSkin(bool shouldPlayAppear);
  void PlayOnSkin(const char* state);
  void SetFocus(bool value);
  void PlayOnTaskBubble(const char* state);
  TaskIconState CurrentTaskIconState() const;
  void ShowDecorationBubble();
  bool AcceptTap();
  void EndHold();

  /// What the latest message asked for; it is shown once the camera has arrived.
  int wantedSkin = 0;
  bool wantsAppear = false;
  int swapCount = 0;
  bool shouldShowTaskBubble = true;
  bool isFocus = false;

  Ref<Node> activeFingerHold;
  Finger currentFinger;
  bool isSelected = false;
  /// The last press or release, and the last accepted tap on a bubble.
  double timeStamp = kLongAgo;
  double btnTimeStamp = kLongAgo;
};

}  // namespace tavora
