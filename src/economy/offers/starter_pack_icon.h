// The starter offer's icon, through which every feature opens that offer.
#pragma once

#include "economy/offers/starter_offer.h"
#include "engine/core/template.h"
#include "foundation/core/message.h"

namespace tavora {

class Text;

/// Each play scene has one. Its node is off while the offer is not active.
class StarterPackIcon : public Component, public IMessageHandle {
 public:
  static constexpr const char* SHOULD_OPEN_STARTER = "should_open_starter";

  /// The discount, and the popup, of each of the offer's two packs.
  static constexpr std::array saleValues{75, 90};
  std::array<Template, 2> starterPackTemplates;
  Ref<Text> saleText, coundownText;
  /// The board's icon, which only opens the offer and has no looks.
  bool isInMergePlay = false;

  /// The scene's icon while its offer is active, else null.
  static StarterPackIcon* FindActive();

  bool IsStarterPackActive() const { return kStarterOffer.IsActive(); }
  int GetActivePack() const { return kStarterOffer.ActivePack(); }
  /// Opens the active pack's popup, unless the restaurant has an introduction to show first.
  void OnClick(Action afterClose);
  void OnClickOpen() { OnClick(nullptr); }
  /// Opens the offer at the first call of a launch, and answers whether it did.
  bool CheckOpenPanelStater();
  void Handle(const Message&) override { GetNode().SetActive(IsStarterPackActive()); }

 private:
  void Awake() override;
  void OnEnable() override;
  void ShowActivePack();
};

/// What a player who lacks gems is shown: the starter offer while it is active, else the shop's gem tab.
void OfferGems();

}  // namespace tavora
