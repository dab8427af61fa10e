/*
 * Turns a sequence of Script calls into a node tree: a tutorial screen with its spotlight and text
 * boxes, and a state machine with one child per step. Steps are appended as hidden children, so
 * the order of calls is the order of indices, on which Story relies for skipping and End for
 * choosing the first step. Calls that return a Step let the caller add hooks, taps and marks to
 * the same node. Targets are functions evaluated on demand, and answer null while their node is
 * absent. End has to be the last call.
 */
#include "scenes/tutorials/script.h"

#include "board/scene/game_play_controller.h"
#include "foundation/core/animation_utilities.h"
#include "foundation/core/message_manager.h"
#include "foundation/ui/text_animations.h"
#include "progression/tutorial/board_hooks.h"
#include "progression/tutorial/board_steps.h"
#include "scenes/board/item_view.h"
#include "scenes/kit/kit.h"
#include "scenes/tutorials/spotlight.h"

namespace tavora {
namespace {

// Long enough that a double tap cannot end two steps.
constexpr float kStepGap = 0.2f;
constexpr float kFadeSeconds = 0.25f;
constexpr float kHandScale = 1.15f;
// From the fingertip to the far side of the scaled hand, with the room that its press swings through.
constexpr float kHandReach = 180;
// The hand takes no touches, so it may lie over what is lifted.
constexpr int kHandOrder = sorting::kLifted + 1;

/// Gives a line to a step that has no text of its own.
class StepLine : public Component {
 public:
  std::string key;

 private:
  void OnEnable() override {
    Send(RuxMessageType::TutorialDialog,
         TutorialDialogPayload{.dialogType = kGreetingBox, .text = Tr(key), .npcImage = kGrandma});
  }
};

/// Turns a hand that would hang off the bottom or the right of the screen.
class KeepHandInSight : public Component {
 public:
  /// For a target with text below it, such as a panel's close button.
  bool fromAbove = false;

 private:
  void LateUpdate() override {
    const Vec2 tip = GetNode().ToScreen().origin;
    const float reach = kHandReach * Screen().ReferenceScale();
    // The node's origin is the fingertip. On a screen 1000 wide at reference scale 1, a tip at x
    // 900 gives 900 + 180 = 1080, so the hand is mirrored to the left; at x 800 it stays as drawn.
    // This overwrites the whole scale, so kHandScale has to be part of it.
    GetNode().scale = kHandScale * Vec2{tip.x + reach > Screen().size.x ? -1 : 1, fromAbove || tip.y < reach ? -1 : 1};
  }
};

// Covers the screen or a target, so it neither shows nor gives under the finger.
kit::Part<Button> ClearButton(Node& parent, std::string name) {
  return kit::Box(parent, std::move(name)).Fill().With<Button>();
}

kit::Part<Node> Hand(Node& parent) { return kit::Hand(parent, "handTutorial").Sorted(kHandOrder).Scaled(kHandScale); }

/// A cell's frame, hidden until its step or hook places it.
kit::Part<Node> CellMarker(Node& parent, std::string name) {
  const auto marker = kit::Box(parent, std::move(name), Vec2{kCellSide}).Hidden();
  marker.With<Lit>();
  return marker;
}

Button& AddTapAndHand(Node& marker) {
  const auto button = ClearButton(marker, "iteractBtn");
  Hand(marker).With<KeepHandInSight>();
  return *button;
}

// With reuses the step's cue, so a second call on the same step would replace its target and
// marker.
Node& AddCue(const Step& step, TutorialTarget target) {
  auto& cue = step.With<TutorialCue>();
  cue.find = std::move(target);
  cue.marker = CellMarker(step.marks, "Marker");
  return *cue.marker;
}

Step AddFocusFrame(Step step, ItemFocusTutorial& hook) {
  hook.focusFrame = CellMarker(step.marks, "focusFrame");
  step.button = AddTapAndHand(*hook.focusFrame);
  hook.iteractBtn = step.button->GetNode();
  // Subscribed before Ends adds the change of state. The hook can be captured by reference because
  // it sits on the same step as the button.
  step.button->onClick.Subscribe(hook, [&hook] { hook.OnClickItem(); });
  return step.Ends();
}

Node& DragLight(Node& step, std::string name) {
  const auto light = CellMarker(step, std::move(name));
  // The spotlight opens one hole around the union of what cuts it, so two distant cells would
  // uncover everything between them. These lights glow above the shade instead.
  light->Get<Lit>()->cutsHole = false;
  kit::Glow(light, "Glow", 250);
  kit::Picture(light, "cell_light").Fill(2);
  kit::Picture(light, "spotlight").Fill(-6);
  return light;
}

void AddDragMarks(DragTutorialState& drag) {
  Node& step = drag.GetNode();
  drag.fromLight = DragLight(step, "fromLight");
  drag.toLight = DragLight(step, "toLight");
  drag.handTutorial = Hand(step).Hidden().With<SpineGraphicAnimationController>();
}

// Searches depth first and passes over a hidden node with everything below it. With a hidden
// "BtnPlay" followed by a shown one, the second is found. The parent itself is tested neither for
// its name nor for being shown.
Node* FindShown(const Node& parent, const std::string& name) {
  for (const auto& child : parent.Children()) {
    if (!child->ActiveSelf()) continue;
    if (Node* found = child->name == name ? child.get() : FindShown(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

const Step& Step::Ends() const {
  // Captures the state and not the Step, which may be a temporary that is gone before the first
  // tap. Steps from Tell, Show and Talk have a null button, so Ends is not for them.
  button->onClick.Subscribe(state, [&state = state] { state.OnClickChangeState(); });
  return *this;
}

const Step& Step::Optional() const {
  const auto next = ClearButton(marks, kNextButton);
  next->onClick.Subscribe(state, [&state = state] { state.OnClickChangeState(); });
  // As first sibling it lies beneath the marker's button, which therefore takes the taps on the
  // target, while the rest of the screen falls to this one.
  next.node.SetAsFirstSibling();
  return *this;
}

const Step& Step::IfThere() const {
  // The patience belongs to the cue, so this suits steps that were made with a target.
  With<TutorialCue>().patience = 0;
  return *this;
}

const Step& Step::PointFromAbove() const {
  // Inactive nodes are included, because the marker above the hand is still hidden while the
  // template is built.
  marks.GetInChildren<KeepHandInSight>(true)->fromAbove = true;
  return *this;
}

const Step& Step::Bright() const {
  With<Undimmed>();
  return *this;
}

const Step& Step::ClearAbove(float height) const {
  // A box of no width that stands on the marker's foot. Being Lit, it enlarges the area that
  // LitArea reports unless holes alone are asked for; with cutsHole off, the opening in the shade
  // keeps to the target.
  kit::Box(*With<TutorialCue>().marker, "Clearance", {0, height}).Pin(kit::kBottom).With<Lit>()->cutsHole = false;
  return *this;
}

const Step& Step::Pausing(float after) const {
  // Casting to a reference throws std::bad_cast when the step's state is not a pausing one.
  auto& pausing = dynamic_cast<PausingTutorialState&>(state);
  pausing.shouldPauseGame = true;
  pausing.delayPauseGame = after;
  return *this;
}

const Step& Step::Lasting() const {
  node.GetOrAdd<LastingStep>();
  return *this;
}

// The machine's box is created inside the tutorial, so the member tutorial has to stay declared
// before machine: members are initialised in the order of declaration.
Script::Script(Node& parent)
    : tutorial(kit::Screen(parent, "Tutorial", sorting::kTutorial).With<Tutorial>()),
      machine(kit::Box(tutorial, "Steps").Fill().Hidden().With<StateMachine>()) {
  tutorial->machine = machine;
  tutorial->isReady = [] { return !PopupFrame::AnyOpen(); };
  // As first sibling the shade lies beneath the steps, whose marks and buttons stay above it.
  AddSpotlight(tutorial, *machine).Hidden()->SetAsFirstSibling();
  AddGreetingBox(tutorial, *machine).Hidden();
  AddConversationBox(tutorial, *machine).Hidden();
}

void Script::Awaits(TutorialTarget target) {
  // Replaces the condition as a whole, which is why the popup test is repeated. Of several calls
  // to Awaits and OverPopup the last one counts.
  tutorial->isReady = [target = std::move(target)] { return !PopupFrame::AnyOpen() && target(); };
}

void Script::Needs(TutorialTarget target) {
  tutorial->hasSubject = [target = std::move(target)] { return target() != nullptr; };
}

Node& Script::AddStep(std::string name) { return kit::Box(machine, std::move(name)).Fill().Hidden(); }

template <class DialogState>
Step Script::AddDialogStep(const std::string& key) {
  Node& node = AddStep(key);
  auto& state = node.Add<DialogState>();
  state.dialogType = kGreetingBox;
  state.key = key;
  state.delay = kStepGap;
  // Pausing starts switched off and is turned on by Step::Pausing. The test at compile time leaves
  // out states that lack the field.
  if constexpr (std::derived_from<DialogState, PausingTutorialState>) state.shouldPauseGame = false;
  Node& marks = kit::Box(node, "Marks").Fill();
  state.childs.emplace_back(marks);
  return {node, state, marks, nullptr};
}

void Script::Story(const std::vector<StoryPage>& pages) {
  // Taken before the loop, because each page raises the child count. In Welcome the machine is
  // still empty and there are two pages, so skipping goes to index 0 + 2 = 2, the first step after
  // the story.
  const int afterStory = machine.node.ChildCount() + static_cast<int>(pages.size());
  for (const StoryPage& page : pages) {
    Node& step = AddStep(page.key);
    auto& story = step.Add<StoryState>();
    story.DisplayText = AddStoryPage(step, page);
    // Covers the page but is added before BtnSkip, which thus lies on top and gets its own taps.
    ClearButton(step, kNextButton)->onClick.Subscribe(story, [&story] { story.OnClickChangeState(); });
    auto& skip = step.Add<BtnSkipController>();
    skip.StateMachine = machine;
    skip.TextSkip = page.key;
    skip.goToStateIndex = afterStory;
    const Action onSkip = [&skip] { skip.OnBtnSkipClick(); };
    kit::TextButton(step, "BtnSkip", "txt_skip_story", onSkip, kit::kTealButton).Pin(kit::kTopRight, {-30, -190});
  }
}

Step Script::Talk(const std::string& speaker, const std::string& key) {
  const Step step = AddDialogStep<ConversationTutorialState>(key);
  auto& talk = step.With<ConversationTutorialState>();
  talk.dialogType = kConversationBox;
  talk.npcImage1 = kGrandma;
  talk.npcImage2 = kHeroine;
  // One of the two speaks when speaker is kGrandma or kHeroine; with another name both would
  // listen.
  talk.NPC1Status = speaker == kGrandma ? SpeakerStatus::Speaking : SpeakerStatus::Listening;
  talk.NPC2Status = speaker == kHeroine ? SpeakerStatus::Speaking : SpeakerStatus::Listening;
  return step.Optional().Bright();
}

Step Script::Tell(const std::string& key) { return AddDialogStep<GreetingTutorialState>(key).Optional(); }

Step Script::Show(const std::string& key, TutorialTarget target) {
  const Step step = Tell(key);
  // No button goes on this marker, so Step::button stays null and neither Calls nor Ends can be
  // used on the result.
  AddCue(step, std::move(target));
  return step;
}

Step Script::Point(const std::string& key, TutorialTarget target) {
  Step step = AddDialogStep<GreetingTutorialState>(key);
  step.button = AddTapAndHand(AddCue(step, std::move(target)));
  return step;
}

Step Script::Ask(const std::string& key, TutorialTarget target) {
  // PressTarget is a method of the cue that Point adds, so the tap reaches the component that
  // already knows the target.
  return Ask(key, std::move(target), &TutorialCue::PressTarget);
}

Step Script::AddMissionStep(const std::string& key, TutorialTarget target) {
  Step step = AddDialogStep<DailyMissionTutorialState>(key);
  step.button = AddTapAndHand(AddCue(step, std::move(target)));
  step.With<DailyMissionTutorialState>().interactBtn = step.button;
  return step.Ends();
}

Step Script::OpenMissions(const std::string& key, TutorialTarget target) {
  // AddDialogStep names the node after the state's key, which is a fixed one here. The step is
  // therefore renamed, and the text key goes to a box of its own.
  const Step step = AddMissionStep(DailyMissionTutorialState::kOpeningKey, std::move(target));
  step.node.name = key;
  // Its key is no text, so it is sent to no box.
  step.state.dialogType = TutorialDialogPayload::kHideAll;
  step.With<DailyMissionTutorialState>().dialogCanvas = AddFixedBox(step.node, *machine, key);
  return step;
}

Step Script::ClaimMission(const std::string& key, TutorialTarget target) {
  return AddMissionStep(key, std::move(target));
}

Step Script::SelectItem(const std::string& key, const std::string& itemId) {
  const Step step = AddDialogStep<GreetingTutorialState>(key);
  step.With<MergeItemFocusTutorial>().itemId = itemId;
  return AddFocusFrame(step, step.With<MergeItemFocusTutorial>());
}

Step Script::SelectBubble(const std::string& key) {
  const Step step = AddDialogStep<GreetingTutorialState>(key);
  return AddFocusFrame(step, step.With<BubbleItemFocusTutorial>());
}

void Script::UseItem(const std::string& key, const std::string& itemId) {
  Step step = AddDialogStep<GreetingTutorialState>(key);
  Node& marker = CellMarker(step.marks, "Marker");
  step.button = AddTapAndHand(marker);
  TapHereTutorial& hook = step.Calls(&TapHereTutorial::OnClickOnItem);
  hook.ItemID = itemId;
  hook.tfResetPosition.emplace_back(marker);
  // The tap's handlers are subscribed in this order: OnClickOnItem, ResetIgnoreLoopTutorial, then
  // the change of state from Ends.
  step.Calls(&TapHereTutorial::ResetIgnoreLoopTutorial);
  step.Ends();
}

Node& Script::AddBoardStep(const std::string& key) {
  Node& step = AddStep(key);
  step.Add<StepLine>().key = key;
  step.Add<LastingStep>();
  return step;
}

void Script::Merge(const std::string& key, const std::string& itemId) {
  auto& merge = AddBoardStep(key).Add<MergeEventListenerTutorial>();
  merge.itemId = itemId;
  AddDragMarks(merge);
}

void Script::StoreItem(const std::string& key) {
  auto& drop = AddBoardStep(key).Add<DropInventoryTutorial>();
  AddDragMarks(drop);
  // The button needs no tile under it.
  for (const char* part : {"cell_light", "spotlight"}) drop.toLight->Find(part)->SetActive(false);
  // Find goes by the names given in DragLight, so the two must agree. The glow was made at 250 for
  // a cell and grows to 560 here.
  drop.toLight->Find("Glow")->sizeDelta = Vec2{560};
}

void Script::TapSource(const std::string& key, const std::string& sourceId, const std::string& dropId, int count) {
  Node& step = AddBoardStep(key);
  auto& source = step.Add<MergeSpawnEventListener>();
  source.itemId = sourceId;
  source.spawnId = dropId;
  source.numberRequired = count;
  source.focusFrame = CellMarker(step, "focusFrame");
  Button& button = AddTapAndHand(*source.focusFrame);
  source.iteractBtn = button.GetNode();
  // The button is not bound to a change of state, because several taps may be needed: with a count
  // of 2 the first must not end the step.
  button.onClick.Subscribe(source, [&source] { source.OnClickItem(); });
}

Node& Script::Watch(float seconds) {
  Node& step = AddStep("Watch");
  step.Add<TimeDelayTutorialState>().delay = seconds;
  step.Add<HideTutorialDialog>();
  step.Add<Undimmed>();
  return step;
}

void Script::WaitForRewardPopup() { AddStep("WaitForRewardPopup").Add<WaitPanelDiscoveryTutorial>(); }

Node& Script::End() {
  // The shade fades at speed 10, so after 0.25 seconds a share of e^-2.5, about 8 percent, is left
  // when the end comes.
  Watch(kFadeSeconds).Get<HideTutorialDialog>()->dialogId = TutorialDialogPayload::kHideForGood;
  AddStep("End").Add<EndTutorialState>();
  // The fade step above guarantees a first child even for a script without steps of its own.
  machine->defaultState = machine.node.Child(0);
  return tutorial;
}

TutorialTarget Inside(TutorialTarget owner, std::string name) {
  // Owner and child are searched anew at each call, so the target keeps up with panels that open
  // or close later.
  return [owner = std::move(owner), name = std::move(name)] {
    const Node* parent = owner();
    return parent ? FindShown(*parent, name) : nullptr;
  };
}

TutorialTarget Named(std::string name) {
  return Inside([] { return &Scenes().Active(); }, std::move(name));
}

TutorialTarget ItemOnBoard(std::string itemId) {
  return [itemId = std::move(itemId)]() -> Node* {
    const auto* board = GamePlayController::TryInstance();
    const IItem* item = board ? board->GetItemControllerByItemID(itemId, ITEM_STATUS::NONE) : nullptr;
    // Answers the holder of the cell the item stands on, not the item itself, and null while there
    // is no board or no such item.
    return item ? &board->GetItemHolder(item->GetIngameItemData()->Point)->GetTransform() : nullptr;
  };
}

}  // namespace tavora
