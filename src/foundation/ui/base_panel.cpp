/*
 * Tracks the shown panels in a stack held in world state, with the newest at the back. OnShow
 * pushes and OnHide pops, and both first ask whether a tutorial is on top, which freezes the stack
 * until the tutorial itself hides. Message panels and the close callback stay outside that stack.
 */
#include "foundation/ui/base_panel.h"

#include "engine/ui/text.h"
#include "foundation/data/data_controller.h"
#include "foundation/ui/popup.h"

namespace tavora {
namespace {

struct PanelStack {
  std::vector<Ref<BasePanel>> panels;
};

}  // namespace

std::vector<Ref<BasePanel>>& BasePanel::CurrentUI() { return WorldState<PanelStack>().panels; }

bool BasePanel::IsTutorialOnTop() {
  const BasePanel* top = GetCurrentBasePanel();
  return top && top->PanelType == tavora::PanelType::Tutorial;
}

void BasePanel::OnShow(tavora::PanelType type) {
  // The type is stored even when the push below is refused. A tutorial on top refuses a second
  // tutorial too.
  if (type != tavora::PanelType::none) PanelType = type;
  if (!IsTutorialOnTop()) CurrentUI().push_back(this);
}

void BasePanel::OnHide() {
  Store().showPopup = false;
  // The popup flag is cleared even when a tutorial blocks the pop. The empty check matters because
  // pop_back on an empty vector is undefined.
  if (!CurrentUI().empty() && (!IsTutorialOnTop() || PanelType == tavora::PanelType::Tutorial)) CurrentUI().pop_back();
}

bool BasePanel::IsShowing(tavora::PanelType type) {
  return std::ranges::any_of(CurrentUI(),
                             [=](const Ref<BasePanel>& panel) { return panel && panel->PanelType == type; });
}

// Null for an empty stack, and also when the top reference is empty, so callers must check.
BasePanel* BasePanel::GetCurrentBasePanel() { return CurrentUI().empty() ? nullptr : CurrentUI().back().Get(); }

void BasePanel::ClearStack() { CurrentUI().clear(); }

void MessagePanel::Spawn(const Template& recipe, const std::string& message) {
  Instantiate<MessagePanel>(recipe).messageText->SetText(message);
}

void MessagePanel::OnClickClose() { ClosePopup(GetNode(), kSlowCloseSeconds); }

void CallbackWhenClose::OnDisable() {
  if (callBackWhenClose) callBackWhenClose();
}

}  // namespace tavora
