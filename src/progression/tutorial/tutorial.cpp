#include "progression/tutorial/tutorial.h"

#include "board/inventory/inventory_holder.h"
#include "board/scene/game_play_controller.h"
#include "board/scene/game_play_state.h"
#include "economy/ads/ads_controller.h"
#include "engine/engine.h"
#include "engine/ui/input.h"
#include "foundation/core/scene_controller.h"
#include "foundation/data/data_controller.h"
#include "foundation/ui/popup.h"

namespace tavora {
namespace {

struct Stage {
  Ref<Tutorial> showing;
};

bool IsChangingScene() { return SceneController::Instance().isLoading; }

// An advertisement lies over everything, the tutorial's dimming and hand included, until the player closes it.
bool IsAdvertisementShowing() {
  const auto* ads = AdsController::TryInstance();
  return ads && ads->IsShowingFullScreen();
}

bool IsOnScreen(const Ref<Node>& node) {
  return node && node->ActiveInHierarchy() && Rect{Vec2{0}, Screen().size}.Contains(node->ScreenRect().Center());
}

}  // namespace

Tutorial* Tutorial::Showing() { return WorldState<Stage>().showing.Get(); }

Tutorial& Tutorial::Of(const Component& part) { return *Ref(part.GetNode().GetInParents<Tutorial>()); }

void Tutorial::Update() {
  if (Showing() != this) return TryToBegin();
  // The switch of scenes runs on game time, which a step may be holding still.
  if (IsChangingScene()) End();
}

void Tutorial::TryToBegin() {
  const bool fingerDown = Input().CurrentTouch().has_value();
  if (Showing() || IsChangingScene() || fingerDown || IsAdvertisementShowing() || (isReady && !isReady())) return;
  if (hasSubject && !hasSubject()) return End();
  const int resumed = id.empty() ? 0 : Store().TutorialStepToResume(id);
  if (resumed > 0 && resumed < machine->GetNode().ChildCount())
    machine->defaultState = machine->GetNode().Child(resumed);
  WorldState<Stage>().showing = this;
  SuspendBoardHint(true);
  for (const auto& child : GetNode().Children()) child->SetActive(true);
}

void Tutorial::OnDestroy() {
  AllowInventoryClick(true);
  if (Showing() != this) return;
  WorldState<Stage>().showing = nullptr;
  Time().scale = 1;
  LowerAll();
  SuspendBoardHint(false);
}

void Tutorial::End() {
  if (!id.empty()) Store().EndTutorial(id);
  GetNode().Destroy();
}

void Tutorial::SkipStep() {
  Time().scale = 1;
  machine->Next();
}

void Tutorial::StandAside(bool aside) {
  GetNode().alpha = aside ? 0 : 1;
  GetNode().blocksRaycasts = !aside;
}

void Tutorial::Lift(Node& node) {
  if (std::ranges::find(lifted, Ref(node), &Lifted::node) != lifted.end()) return;
  const bool sorted = node.canvas && node.canvas->Enabled();
  lifted.push_back({node, sorted ? std::optional(node.canvas->sortingOrder) : std::nullopt});
  Canvas& canvas = node.GetOrAdd<Canvas>();
  canvas.SetEnabled(true);
  canvas.sortingOrder = sorting::kLifted;
}

// A canvas is switched off, not destroyed, since the next step may lift the same node within the frame.
void Tutorial::LowerAll() {
  for (const auto& [node, order] : std::exchange(lifted, {})) {
    if (!node) continue;
    node->canvas->sortingOrder = order.value_or(0);
    node->canvas->SetEnabled(order.has_value());
  }
}

// The hint is drawn under the dimming, where it would still show faintly; so a step that resumes it only has it
// resume once the tutorial has given the screen back.
void Tutorial::SuspendBoardHint(bool suspended) {
  if (!suspended && Showing() == this) return;
  if (auto* board = GamePlayState::TryInstance()) board->IgnoreLoopTutorial(suspended);
}

void Tutorial::AllowInventoryClick(bool allowed) {
  const auto* board = GamePlayController::TryInstance();
  if (board && board->BtnInventory) board->BtnInventory->Get<InventoryHolder>()->CanClick = allowed;
}

void LastingStep::OnDisable() {
  const auto* machine = GetNode().Parent()->Get<StateMachine>();
  const auto* tutorial = GetNode().GetInParents<Tutorial>();
  const Node* next = machine ? machine->CurrentState() : nullptr;
  // Left for another step, and not taken down with the whole tutorial.
  if (!tutorial || tutorial->id.empty() || !next || next == &GetNode()) return;
  Store().NoteTutorialStep(tutorial->id, next->SiblingIndex());
}

void TutorialCue::PressTarget() {
  if (auto* button = target ? target->GetInChildren<Button>() : nullptr) button->Click();
}

void TutorialCue::LateUpdate() {
  // Once the player has done the step, its control is free to go.
  if (!marker->Parent()->ActiveSelf()) return;
  if (!IsOnScreen(target)) target = find();
  const bool found = IsOnScreen(target);
  marker->SetActive(found);
  missingFor = found ? 0 : missingFor + Time().realDelta;
  if (missingFor > patience) return Tutorial::Of(*this).SkipStep();
  if (!found) return;
  marker->SetPosition(target->Center());
  marker->SetSize(target->ScreenRect().Size() / marker->ToScreen().x.x);
}

}  // namespace tavora
