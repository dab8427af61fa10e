// The event pass's entry on a screen: its button, time left and red dot. It also opens the season and ends it.
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/template.h"

namespace tavora {

class Text;

/// Each play scene has one, on a node that is always active; find it by type.
class EventPassController : public Component {
 public:
  static constexpr const char* EP_AFTER_OPEN = "ep_after_open";
  static constexpr const char* EP_TIME_STAMP = "ep_time_stamp";
  static constexpr const char* EP_NEW_TICKET = "ep_new_ticket";
  static constexpr const char* EP_NEW_LEVEL = "ep_new_level";
  static constexpr const char* EP_CURRENT_TICKET = "ep_current_ticket";
  static constexpr const char* EP_CURRENT_LEVEL = "ep_current_level";
  static constexpr const char* EP_BUY_PACK = "ep_BuyPack";

  Template epPanelTemplates;
  Ref<Node> epBtn;
  Ref<Text> txtCountdown;
  /// The window in which the pass may open.
  DateTime timeStart, timeEnd;
  Ref<Node> noti;
  /// On the board, where the bar decides whether `epBtn` shows.
  bool isInGame = false;

  /// The pass runs for this player.
  static bool CanDisPlayPackAfterOpen();
  /// The pass may open now.
  bool CanDisplayPack() const;
  /// Starts the player's season and opens the panel. False, and nothing happens, when the pass may not open.
  bool Introduce();
  static void SetPackLifeTimeAndTimeStamp();
  void OnClickOpenEventPassPopup();
  /// Only ever shows the dot, and `CheckUnactiveNoti` only ever hides it.
  void CheckNoti();
  void CheckUnactiveNoti();
  /// Both checks, on the scene's entry if it has one.
  static void RefreshBadge();
  Routine CountDown();
  /// Today at 00:00, plus that many days.
  static DateTime DateTimePlus(int plus) { return DateTime::Now().Date().AddDays(plus); }

 private:
  void Start() override;
  void ShowEntry();
};

}  // namespace tavora
