// The looks of orders, levels and missions.
#pragma once

#include "progression/orders/daily_mission_panel_controller.h"
#include "progression/orders/new_task_ui_controller.h"
#include "scenes/kit/basics.h"

namespace tavora {

/// Fills `place` with the scrolling strip. The cards stand on its lower edge, and the customers behind a counter whose
/// top is 252 above that edge.
kit::Part<NewTaskUIController> AddOrderStrip(Node& place);
/// Makes an existing button open the daily missions. It hides itself until their level.
kit::Part<DailyMissionBtn> MakeMissionButton(Node& button, bool onBoard);

Node& TaskPanelTemplate(Node& parent);
Node& TaskDetailTemplate(Node& parent);
Node& LevelPanelTemplate(Node& parent);
Node& MissionPanelTemplate(Node& parent);

/// A reward with its count and name, which opens its chain when tapped.
Node& RewardCardTemplate(Node& parent);

}  // namespace tavora
