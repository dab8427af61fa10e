// The icon of the day's packs, and the frame of the panel that it opens.
#pragma once

#include "economy/offers/pack_stater_data.h"
#include "engine/core/template.h"
#include "foundation/core/message.h"

namespace tavora {

class Text;

class DailyOfferIcon : public Component, public IMessageHandle {
 public:
  /// The board's icon, which never switches itself on.
  bool isInGameMerge = false;
  Template PanelPackTemplates;
  /// What is shown or hidden; not this component's own node.
  Ref<Node> go;
  std::vector<std::string> pool1, pool2, pool3;
  Ref<Text> countdownText;
  PackStaterData psd;

  void Handle(const Message&) override { PackUpdate(); }
  void PackUpdate();
  bool CheckCanBuyone() const;
  void OnClick() { Instantiate(PanelPackTemplates); }

 private:
  void Start() override;

  RoutineHandle countdown;
};

class DailyPackPanelController : public Component {
 public:
  void OnBtnCloseClick() { OnHide(); }
  void OnHide();
  void OnBtnShopClick();
};

}  // namespace tavora
