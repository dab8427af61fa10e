// The event pass's ticket bar on the board.
#pragma once

#include "engine/core/template.h"

namespace tavora {

class EventPassController;
class Image;
class Text;

class InGameEventPassController : public Component {
 public:
  Ref<Node> BtnEventPass;
  Ref<Image> imgCountTicket;
  Ref<Text> txtCountTicket, txtCountdown, txtLevel;
  Template eventPassPropTemplate;
  /// Where flying tickets land.
  Ref<Node> tfEventPass;
  /// Shown on test devices only.
  Ref<Node> cheatBtnPass, cheatBtnPass2;
  Ref<EventPassController> eventPassController;
  /// What the bar shows.
  int currentTicketPass = 0;
  int currentLevelPass = 0;

  /// Glides to the stored progress, level by level.
  void CSetupData();
  /// Shows it at once.
  void SetupDataFirstTime();
  // Points are in world units. Without `desPos` the tickets fly to the bar, with a sound.
  void SpawnEarnEventPassEffect(Vec2 spawnPos, int amount);
  void SpawnEarnEventPassEffect(Vec2 spawnPos, Vec2 desPos, int amount);
  Routine CountDown();
  void OnClickBar();
  void BTN_Cheat_EventPass() { AddFreeTickets(7); }
  void BTN_Cheat_EventPassTwo() { AddFreeTickets(2); }

 private:
  void Start() override;
  void SetupData();
  void GlideTo(float fill, Action then);
  void AddFreeTickets(int amount);
};

}  // namespace tavora
