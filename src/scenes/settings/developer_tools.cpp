// Only developers see these, so they are not translated.
#include "engine/host/device.h"
#include "foundation/data/firebase_service_controller.h"
#include "foundation/devtools/cheat_controller.h"
#include "foundation/devtools/overlays.h"
#include "foundation/devtools/table_checks.h"
#include "scenes/kit/kit.h"
#include "scenes/settings/settings_screens.h"

namespace tavora {
namespace {

// The label is set as plain text, not as a key. Four buttons of 236 with gaps of 8 take 4 * 236 +
// 3 * 8 = 968, which fits the cheat panel's card of 1040; check that sum before changing the size.
kit::Part<Button> ToolButton(Node& parent, std::string name, const char* label, Action onClick,
                             kit::ButtonLook look = kit::kGreyButton) {
  const auto button =
      kit::BlankButton(parent, std::move(name), std::move(onClick), look).Padding({16, 0, 16, 12}).Size(236, 84);
  kit::ButtonLabel(button, "Label", look, 30)->SetText(label);
  return button;
}

// An overlay stays through scene changes, until its button is pressed again.
template <class Overlay>
Overlay* ToggleOverlay(const char* name) {
  // Looks for the component's type, not for the name, so each type of overlay is shown once at
  // most. Null means that one was just closed, and callers set fields only on a new one.
  if (auto* shown = FindInScenes<Overlay>()) {
    shown->GetNode().Destroy();
    return nullptr;
  }
  // The node owns the overlay; the pointer is for setting it up right away.
  return &*kit::Screen(Scenes().Persistent(), name, sorting::kDeveloper).With<Overlay>();
}

void ToggleFrameTime() {
  if (auto* display = ToggleOverlay<FPSDisplay>("FPSDisplay")) display->Version = Device().applicationVersion;
}

void ToggleLogWindow() {
  if (auto* window = ToggleOverlay<DebuggerWindow>("DebuggerWindow")) window->ShowWindow = true;
}

// Such tools do their work when they start.
template <class... Tools>
void RunOnce() {
  // One node carries all tools of a call. They are added from left to right, so CheckValidTask
  // comes before CheckValidItemdatabase.
  Node& node = Scenes().Active().AddChild("DeveloperTool");
  (node.Add<Tools>(), ...);
  // Takes the helper node away again, so that repeated presses do not fill the scene with them.
  node.Destroy(0);
}

Node& ClearAllDataTemplate(Node& parent) {
  const auto popup = kit::Popup<ClearAllDataController>(parent, "ClearAllData", "", 760);
  kit::Paragraph(popup.body, "", kit::kHeading)->SetText("Delete the save and all preferences?");
  const auto buttons = kit::Row(popup.body, "Buttons", 30);
  ToolButton(buttons, "BtnNo", "No", popup.Bind(&ClearAllDataController::OnClickNo));
  ToolButton(
      buttons, "BtnYes", "Yes", [] { FirebaseServiceController::Instance().ReloadAfterDeleteAcc({}); },
      kit::kRedButton);
  return popup;
}

// It hangs over the customers, so that the board stays free to tap.
Node& CheatPanelTemplate(Node& parent) {
  const auto screen = kit::Screen(parent, "CheatPanel", sorting::kTopBar).With<CheatController>();
  const auto card = kit::Card(screen, "Card", "card_plum").Width(1040).Pin(kit::kTop, {0, -176});
  // Taps between the buttons end at the card instead of reaching what lies behind it.
  CatchPointer(card);
  const auto spawning = kit::Row(card, "Spawning", 10);
  screen->inputField = kit::TextField(spawning, "inputField", "", 490);
  ToolButton(spawning, "BtnAdd", "Add item", screen.Bind(&CheatController::OnBtnAddClick), kit::kGreenButton);
  ToolButton(spawning, "BtnAddAll", "Add orders", screen.Bind(&CheatController::OnBtnAddAllClick), kit::kGreenButton);
  // Four to a row, so the fifth button, which clears the data, stands alone in the second.
  const auto tools = kit::Grid(card, "Tools", 4, 8);
  ToolButton(tools, "BtnFrameTime", "Frame time", ToggleFrameTime);
  ToolButton(tools, "BtnLog", "Log window", ToggleLogWindow);
  ToolButton(tools, "BtnCheckTables", "Check tables", RunOnce<CheckValidTask, CheckValidItemdatabase>);
  ToolButton(tools, "BtnTestFile", "Test file", RunOnce<TestFile>);
  ToolButton(
      tools, "BtnClearData", "Clear data", [] { Instantiate(ClearAllDataTemplate); }, kit::kRedButton);
  return screen;
}

void ToggleCheatPanel() {
  auto* open = FindInScenes<CheatController>();
  // Both arms of the choice have to be void, so the new panel's node is dropped by the cast.
  open ? open->GetNode().Destroy() : void(Instantiate(CheatPanelTemplate));
}

}  // namespace

// The same button opens the panel and closes it.
void AddDeveloperTools(Node& place) { kit::IconButton(place, "BtnCheat", "icon_wrench", 72, ToggleCheatPanel); }

}  // namespace tavora
