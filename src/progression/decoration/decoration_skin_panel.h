// The panel in which the skins of one piece are previewed, bought and applied.
#pragma once

#include <memory>

#include "engine/core/state_machine.h"
#include "engine/core/template.h"
#include "foundation/core/message.h"

namespace tavora {

struct DecorationState;

class DecorationSkinPanel : public State, public IMessageHandle {
 public:
  static constexpr const char* kStateName = "DecorationSkinState";
  /// The piece whose styles the level end offered and the player has not yet applied or closed: a restart in between
  /// offers them again.
  static constexpr const char* kUnchosenSkinKey = "unchosen_skin";

  int furnitureId = 0;
  /// The skin now previewed; -1 after a message that only focused the piece.
  int skin = 0;
  Ref<Node> content;
  Template skinElementTemplate;
  Ref<Node> applyBtn;
  /// Set by the level end: closing then shows an introduction or the starter pack.
  bool callBackWhenClose = false;
  /// The panel now shows the piece of this id.
  Event<int> onInit;

  void Init(int id, bool fromDecorationMode);
  void ReInit();
  void OnClickApplyBtn();
  void OnClickCloseBtn();
  void ApplySkin();
  /// Shows what follows the panel, if anything: a story, the rate-us prompt, an introduction or the starter pack.
  void CheckTutorial();
  void Handle(const Message& message) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Leave();

  std::shared_ptr<DecorationState> decorationState;
  bool shouldBackDecoration = false;
};

}  // namespace tavora
