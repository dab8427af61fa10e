// The ways into the pass: the restaurant's button and the board's bar.
#include "economy/pass/event_pass_controller.h"
#include "economy/pass/in_game_event_pass_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/pass/pass_parts.h"
#include "scenes/pass/pass_screens.h"
#include "scenes/shell/top_bar.h"

namespace tavora {
namespace {

// Makes only the controller and its panel template. The caller must still set epBtn, txtCountdown
// and noti, which differ between the restaurant and the board.
kit::Part<EventPassController> AddEntryController(Node& host) {
  const auto entry = kit::Box(host, "EventPassController").With<EventPassController>();
  entry->epPanelTemplates = EventPassPanelTemplate;
  return entry;
}

// Laid out at 170 by 112 and shown at half size, so each takes 85 by 56. With centres at -140 and
// -48, 92 apart, the two leave a gap of 7. They start hidden.
Node& CheatButton(Node& place, std::string name, std::string label, float x, Action onClick) {
  const auto button = kit::BlankButton(place, std::move(name), std::move(onClick), kit::kGreyButton);
  kit::ButtonLabel(button, "Label", kit::kGreyButton, 64)->SetText(std::move(label));
  return button.Size(170, 112).Scaled(0.5f).CenterOn(kit::kBottomRight, {x, -42}).Hidden();
}

}  // namespace

EventPassController& AddPassEntry(Node& host, Node& column) {
  const auto entry = AddEntryController(host);
  // This box becomes epBtn, so showing or hiding it takes the button, the badge and the clock
  // together. The controller sits under the host instead, so hiding the box does not switch it
  // off.
  const auto place = kit::Box(column, "epBtn", {168, 204}).Hidden();
  const auto button = kit::MenuButton(place, "Button", "icon_pass", "txt_pass",
                                      entry.Bind(&EventPassController::OnClickOpenEventPassPopup));
  button.Pin(kit::kTop);
  const auto clock = kit::Picture(place, "pill_dark").Size(160, 46).Pin(kit::kBottom);
  entry->txtCountdown = kit::Label(clock, "txtCountdown", kit::kCaption.Colored(kit::kCream)).Fill({6, 0, 14, 0});
  entry->noti = kit::Badge(button, "noti").root.Hidden();
  entry->epBtn = place;
  return *entry;
}

void AddPassBar(Node& place) {
  const auto bar = kit::Box(place, "InGameEventPassController").Fill().With<InGameEventPassController>();
  // Only the inner button starts hidden. The controller is on the box around it and stays active,
  // able to bring the button back.
  const auto button = kit::Box(bar, "BtnEventPass").Fill().Hidden();
  kit::Background(button, "pill");
  kit::Tappable(button, bar.Bind(&InGameEventPassController::OnClickBar));
  const auto tickets = TicketBar(button, {256, 46});
  // The icons are 46 * 1.6 = 73.6 wide and stick out by 36.8. From 34 the bar runs to 290 and the
  // medal to about 327, which is where the countdown's inset of 326 begins.
  tickets.progress.root.Pin(kit::kLeft, {34, 2});
  bar->BtnEventPass = button;
  bar->imgCountTicket = tickets.progress.fill;
  bar->txtCountTicket = tickets.progress.label.Named("txtCountTicket");
  bar->txtLevel = tickets.level;
  bar->tfEventPass = tickets.ticket;
  bar->txtCountdown = kit::Label(button, "txtCountdown", kit::kBody.Sized(32)).Fill({326, 4, 22, 8});
  bar->eventPassPropTemplate = PropTemplate("icon_Ticket");
  bar->cheatBtnPass =
      CheatButton(bar, "cheatBtnPass", "+7", -140, bar.Bind(&InGameEventPassController::BTN_Cheat_EventPass));
  bar->cheatBtnPass2 =
      CheatButton(bar, "cheatBtnPass2", "+2", -48, bar.Bind(&InGameEventPassController::BTN_Cheat_EventPassTwo));

  // The entry counts too, on the same label: it is what takes the bar away when the season ends.
  const auto entry = AddEntryController(place);
  entry->isInGame = true;
  // Both controllers hold this one button and one countdown label, so a change made by either is
  // seen by the other.
  entry->epBtn = button;
  entry->txtCountdown = bar->txtCountdown;
  entry->noti = kit::Badge(button, "noti").root.Scaled(0.75f).Hidden();
  bar->eventPassController = entry;
}

}  // namespace tavora
