/*
 * Lists the skins of a piece, follows the preview through furniture messages, and applies or drops
 * the choice. `Init` has to run before the other calls, since it fetches the state they read,
 * which is shared with the save record. Applying and closing both send a message that settles the
 * look, then `Leave` switches the state, and `CheckTutorial` comes last to open what follows.
 */
#include "progression/decoration/decoration_skin_panel.h"

#include "economy/pass/event_pass_data_controller.h"
#include "engine/engine.h"
#include "foundation/core/message_manager.h"
#include "foundation/data/data_controller.h"
#include "foundation/ui/automatic_offers.h"
#include "progression/decoration/decoration_data_controller.h"
#include "progression/decoration/main_menu_state.h"
#include "progression/decoration/menu_decoration_state.h"
#include "progression/decoration/skin_element.h"

namespace tavora {
namespace {

constexpr int kLastFurnitureOfFirstRestaurant = 109;
constexpr int kRateUsFurniture = 113;
constexpr const char* kRateUsPrompt = "ShowRateUsPrompt";

int EventPassLevel() { return EventPassDataController::Instance().GetLevelOpenEvent(); }

void AllowIntroductions(bool eventPassDue) {
  if (Store().Level() == MainMenuState::kDailyMissionLevel) Prefs().SetInt(MainMenuState::kCanShowDailyMission, 1);
  // Written only over 0, so another value stored earlier survives.
  if (eventPassDue && Prefs().GetInt(MainMenuState::kCanShowEventPass) == 0)
    Prefs().SetInt(MainMenuState::kCanShowEventPass, 1);
}

}  // namespace

void DecorationSkinPanel::OnEnable() {
  MessageManager::Instance().AddSubcriber(RuxMessageType::OnChangeFurnitureSkin, *this);
}

void DecorationSkinPanel::OnDisable() {
  content->DestroyChildren();
  // The furniture items react by dropping their focus and hiding their decoration bubbles.
  Send(RuxMessageType::OnDecorationStateDisable);
  MessageManager::Instance().RemoveSubcriber(RuxMessageType::OnChangeFurnitureSkin, *this);
}

void DecorationSkinPanel::Init(int id, bool fromDecorationMode) {
  furnitureId = id;
  shouldBackDecoration = fromDecorationMode;
  decorationState = DecorationDataController::Instance().GetDecorationState(id);
  ReInit();
  onInit(id);
}

void DecorationSkinPanel::ReInit() {
  skin = decorationState->Skin();
  content->DestroyChildren();
  // Starts at 1, as the worn look is not offered.
  for (int index = kWornSkin + 1; index < decorationState->SkinCount(); ++index)
    SkinElement::Spawn(skinElementTemplate, furnitureId, index, *content);
  applyBtn->SetActive(skin != kWornSkin);
}

void DecorationSkinPanel::Handle(const Message& message) {
  const auto& change = message.Get<ChangeFurnitureSkinPayload>();
  if (change.furnitureId == furnitureId) skin = change.skin;
  // A locked skin, or the -1 of a plain focus, hides the button.
  applyBtn->SetActive(decorationState->CanApplySkin(skin));
}

void DecorationSkinPanel::OnClickApplyBtn() {
  ApplySkin();
  CheckTutorial();
}

void DecorationSkinPanel::ApplySkin() {
  AllowIntroductions(Store().Level() >= EventPassLevel());
  DecorationDataController& furniture = DecorationDataController::Instance();
  furniture.BuySkin(furnitureId, skin);
  // `BuySkin` refuses an owned skin just as it does one that costs too much, so the state is asked
  // and not its result. With 300 gold and a price of 500 nothing was bought, and the message below
  // brings the saved skin back.
  if (decorationState->CanApplySkin(skin))
    furniture.SetDecorationSkin(furnitureId, skin, false);
  else
    Send(RuxMessageType::OnChangeFurnitureSkin, ChangeFurnitureSkinPayload{furnitureId});
  Leave();
}

void DecorationSkinPanel::OnClickCloseBtn() {
  AllowIntroductions(Store().Level() == EventPassLevel());
  // With no skin named in the message, the piece returns to its saved look, which undoes the
  // preview.
  Send(RuxMessageType::OnChangeFurnitureSkin, ChangeFurnitureSkinPayload{furnitureId});
  Leave();
  CheckTutorial();
}

void DecorationSkinPanel::Leave() {
  // An offer still pending for another piece stays in place.
  if (Prefs().GetInt(kUnchosenSkinKey) == furnitureId) Prefs().DeleteKey(kUnchosenSkinKey);
  const bool toDecorationMode = std::exchange(shouldBackDecoration, false);
  Machine().ChangeState(toDecorationMode ? MenuDecorationState::kStateName : MainMenuState::kStateName);
}

void DecorationSkinPanel::CheckTutorial() {
  const Ref menu = Machine().GetNode().GetInChildren<MainMenuState>(true);
  if (furnitureId == kLastFurnitureOfFirstRestaurant) return menu->CheckShowStory_OpenRes2();
  if (furnitureId == kRateUsFurniture && !Store().IsDoneTutorial(kRateUsPrompt)) {
    // Asked when it can be this arrival's one offer, and then only once.
    AutomaticOffers::Open([&] {
      // Marked inside the callback, so a prompt whose turn has not come remains due.
      Store().AddDoneTutorial(kRateUsPrompt);
      menu->ShowRateUsTemplate();
      return true;
    });
    return;
  }
  // Reading the flag uses it up. The starter pack gets its turn only if no introduction was shown.
  if (std::exchange(callBackWhenClose, false))
    AutomaticOffers::Open([&] { return menu->ShowIntroduction() || menu->ShowStarterPackAfterInterAds(nullptr); });
}

}  // namespace tavora
