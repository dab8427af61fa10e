/*
 * Runs the pass's popup from spawning to closing. On start it builds one row for each level, then
 * animates from the progress the player last saw to the progress now stored. Rows take their state
 * from SetupData, so whatever changes a stored status has to refresh them afterwards. Both the end
 * of the fill and the closing of the panel mark the progress as seen, so a panel closed halfway
 * does not replay the same gain next time.
 */
#include "economy/pass/event_pass_panel_controller.h"

#include "economy/ads/ads_controller.h"
#include "economy/pass/event_pass_controller.h"
#include "economy/pass/in_game_event_pass_controller.h"
#include "economy/pass/item_event_pass_controller.h"
#include "engine/anim/skeleton.h"
#include "engine/engine.h"
#include "engine/ui/scroll_view.h"
#include "foundation/core/scene_controller.h"
#include "foundation/data/data_controller.h"
#include "foundation/ui/popup.h"
#include "foundation/ui/ui_controller.h"

namespace tavora {

using namespace event_pass;

namespace {

constexpr const char* kFirstOpenKey = "FirstOpenEventPass";
constexpr float kScrollDelay = 1;
constexpr float kSecondsPerLevel = 1;
constexpr float kFillSeconds = 0.5f;
constexpr float kPaidClaimsDelay = 2;

struct HostStep {
  const char* animation;
  bool loop;
  float seconds;
};
constexpr HostStep kHostCycle[] = {
    {"idle", true, 5}, {"idle_nor", true, 5}, {"happy", true, 5}, {"idle", true, 5}, {"idle_nor", false, 2.67f}};

void ShowGrid(bool shown) {
  const UIController* ui = UIController::TryInstance();
  if (ui && ui->GridObject) ui->GridObject->SetActive(shown);
}

}  // namespace

EventPassPanelController& EventPassPanelController::Spawn(const Template& recipe) {
  // OnClickClose lowers this flag again; ClosePanel on its own does not.
  Store().showPopup = true;
  return Instantiate<EventPassPanelController>(recipe);
}

void EventPassPanelController::Start() {
  StartRoutine(CountDown());
  StartRoutine(SetAnimationNPC());
  // The rows must exist before ISetFill starts below, because FillRow looks them up by level and
  // throws when one is absent.
  Inititems();
  if (auto* bar = FindInScenes<InGameEventPassController>(); bar && WasCompleted()) bar->BtnEventPass->SetActive(false);
  Ads().HideBannerAds();
  ShowGrid(false);
  ShowGoldPassState();
  if (Prefs().GetInt(kFirstOpenKey) == 0) {
    BTN_Click_OpenInfoLayer();
    Prefs().SetInt(kFirstOpenKey, 1);
  }
  SetupDecorProgress();
  // Both are read before the fill starts, since its last step overwrites the seen progress with
  // the stored one.
  const Progress seen = Progress::Seen(), now = Progress::Stored();
  StartRoutine(ISetFill(seen.tickets, now.tickets, seen.level, now.level));
}

void EventPassPanelController::OnClickClose() {
  ClosePanel();
  Store().showPopup = false;
}

void EventPassPanelController::ClosePanel() {
  if (!ClosePopup(GetNode())) return;
  ShowGrid(true);
  // Start hides the banner in whatever scene the panel opens; here it comes back in the decoration
  // scene alone.
  if (SceneController::Instance().currentScene == kDecorationScene) Ads().ShowBannerAds();
  MarkProgressSeen();
  EventPassController::RefreshBadge();
}

Routine EventPassPanelController::CountDown() {
  return CountTimeLeft([this](const std::string& left) { txtCountdown->SetText(left); });
}

Routine EventPassPanelController::SetAnimationNPC() {
  // One round of the cycle takes 22.67 seconds, four steps of 5 and one of 2.67, and then starts
  // again from the first.
  for (;;)
    for (const HostStep& step : kHostCycle) {
      PlayAnimation(step.animation, step.loop);
      co_await RealSeconds(step.seconds);
    }
}

void EventPassPanelController::PlayAnimation(std::string_view anim, bool isLoop) { skeNPC->SetAnimation(anim, isLoop); }

void EventPassPanelController::Inititems() {
  // The index in EventPassItems is the level, which FillRow and RefreshRows rely on.
  for (int level = 0; level < kLevelCount; ++level)
    EventPassItems.emplace_back(Instantiate<ItemEventPassController>(pfEventPassItem, *tfContent));
  RefreshRows();
}

void EventPassPanelController::RefreshRows() {
  for (int level = 0; level < std::ssize(EventPassItems); ++level) EventPassItems[level]->SetupData(level);
}

void EventPassPanelController::UnlockRowsUpTo(int level) {
  // The statuses are stored first, so that the refresh can pick them up.
  UnlockUpTo(level);
  RefreshRows();
}

void EventPassPanelController::SetupDecorProgress() {
  Progress::Stored().Show(*imgProgressDecor, *txtProgressDecor, *txtLevelDecor);
}

ScrollView& EventPassPanelController::List() const { return *tfContent->GetInParents<ScrollView>(); }

// The row before the level is the first in view. How far the list goes depends on the height of the screen.
float EventPassPanelController::OffsetOf(int level) const {
  // Level 5 gives 270 * 4 = 1080, unless the list ends sooner. Levels 0 and 1 both give 0, the
  // first through the clamp.
  return std::clamp(kRowHeight * static_cast<float>(level - 1), 0.0f, List().MaxOffset());
}

void EventPassPanelController::ScrollBetween(int fromLevel, int toLevel) {
  // The rows were created in this same start, so the layout has to run before the list's greatest
  // offset is asked for.
  LayOut(GetNode());
  // Should the stored level be lower than the seen one, the list opens at the lower level and does
  // not glide.
  List().SetOffset(OffsetOf(std::min(fromLevel, toLevel)));
  if (fromLevel >= toLevel) return;
  // The glide allows one second a level, the pace at which ISetFill fills the rows: from level 3
  // to 6 it takes 3 seconds.
  const float seconds = kSecondsPerLevel * static_cast<float>(toLevel - fromLevel);
  scrollGlide = tween::To(*tfContent, tfContent->anchoredPosition.y, OffsetOf(toLevel), seconds);
  scrollGlide.SetEase(Ease::InOutQuad).SetDelay(kScrollDelay).InRealTime();
  // After many levels the glide is long, and must not fight the player for the list.
  List().onBeginDrag.Subscribe(*this, [this] { scrollGlide.Kill(); });
}

void EventPassPanelController::FillRow(int level, float from, float to, float seconds) {
  Image& fill = *EventPassItems.at(static_cast<size_t>(level))->imgFill;
  fill.fillAmount = from;
  if (from != to) tween::To(fill.GetNode(), fill.fillAmount, to, seconds);
}

// With requirements of 10, 20 and 30, going from 5 tickets to 27 moves from level 0 to 2. Row 0
// fills from 0.5 to 1, row 1 from 0 to 1, and row 2 from 0 to 0.7 in 0.35 seconds.
Routine EventPassPanelController::ISetFill(int currentTicket, int newTicket, int currentLevel, int newLevel) {
  ScrollBetween(currentLevel, newLevel);
  UnlockRowsUpTo(currentLevel);
  for (int level = 0; level < std::min(currentLevel, newLevel); ++level) FillRow(level, 1, 1, 0);
  co_await NextFrame();

  for (int level = currentLevel; level < newLevel; ++level) {
    // For levels after the first, the old tickets lie below the level's start, and Fraction clamps
    // that to 0, so those rows start empty.
    FillRow(level, Progress{currentTicket, level}.Fraction(), 1, kFillSeconds);
    co_await Seconds(kSecondsPerLevel);
  }
  const float fraction = Progress{newTicket, newLevel}.Fraction();
  if (newLevel == 0)
    FillRow(0, Progress{currentTicket, 0}.Fraction(), fraction, kFillSeconds);
  else
    FillRow(newLevel, currentTicket < newTicket ? 0 : fraction, fraction, fraction * kFillSeconds);
  UnlockRowsUpTo(newLevel);
  MarkProgressSeen();
}

void EventPassPanelController::BTN_Click_OpenGoldPackPanel() {
  if (!HasGoldPass()) Instantiate(goldPassPackTemplates, GetNode());
}

void EventPassPanelController::ShowGoldPassState() {
  btnOpenGoldPassPanel->GetNode().SetActive(!HasGoldPass());
  goldPassOwned->SetActive(HasGoldPass());
}

void EventPassPanelController::OnGoldPassBought() {
  // The locks go at once, while the full refresh of the rows waits two seconds.
  for (const auto& row : EventPassItems) row->goLockedVip->SetActive(false);
  ShowGoldPassState();
  Invoke(RealSeconds(kPaidClaimsDelay), [this] { RefreshRows(); });
}

}  // namespace tavora
