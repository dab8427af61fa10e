/*
 * Announces when the decoration mode begins and ends, and leads back to the main menu, where the
 * daily missions' notification is checked once the state has changed.
 */
#include "progression/decoration/menu_decoration_state.h"

#include "foundation/core/message_manager.h"
#include "progression/decoration/main_menu_state.h"
#include "progression/orders/daily_missions_controller.h"

namespace tavora {

void MenuDecorationState::OnEnable() { Send(RuxMessageType::OnDecorationStateEnable); }

void MenuDecorationState::OnDisable() { Send(RuxMessageType::OnDecorationStateDisable); }

void MenuDecorationState::OnClickMenuBtn() {
  Machine().ChangeState(MainMenuState::kStateName);
  DailyMissionsController::Instance().CheckNotification();
}

}  // namespace tavora
