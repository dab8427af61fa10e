// The looks of the settings, the popups that they lead to, the account panels and the developer tools.
#pragma once

#include "engine/core/node.h"

namespace tavora {

Node& SettingsPanelTemplate(Node& parent);
Node& RateUsTemplate(Node& parent);
Node& UpdatePanelTemplate(Node& parent);

inline constexpr const char* kLoginPanelAddress = "Popups/LoginPanel";
Node& LoginPanelTemplate(Node& parent);
Node& LogOutPanelTemplate(Node& parent);
Node& DeleteAccountPanelTemplate(Node& parent);

/// Puts the button that opens the developer panel into the board's `place` for it.
void AddDeveloperTools(Node& place);

}  // namespace tavora
