// One card of the skin panel.
#pragma once

#include <array>
#include <memory>

#include "engine/core/template.h"
#include "foundation/core/message.h"

namespace tavora {

class Image;
class Text;
struct DecorationState;

class SkinElement : public Component, public IMessageHandle {
 public:
  int furnitureId = 0;
  int skin = 0;
  Ref<Text> txtCost;
  Ref<Image> btnUnlock;
  Ref<Node> focusFrame;
  /// Shown while the skin is locked.
  Ref<Node> lockIcon;
  /// Shown once it is not.
  Ref<Node> ownedMark;
  /// The buy button's picture while the gold falls short, and while it does not.
  std::array<std::string, 2> skinMats;
  /// Says how much gold a locked skin still wants; hidden once the gold suffices.
  Ref<Node> shortOfGold;
  Ref<Text> txtShortOfGold;
  /// Receives the skin's icon, the template at `IconAddress`.
  Ref<Node> skinIcon;

  static std::string IconAddress(int furnitureId, int skin);
  static SkinElement& Spawn(const Template& recipe, int furnitureId, int skin, Node& parent);

  void SetUpData();
  void SetButtonBuy();
  /// Previews the skin.
  void OnClick();
  void OnBtnBuySkinClick();
  void Handle(const Message& message) override;

 private:
  void Start() override;
  int Price() const;

  std::shared_ptr<DecorationState> decorationState;
};

}  // namespace tavora
