#include "progression/decoration/scene_behaviours.h"

#include "engine/engine.h"
#include "foundation/core/message_manager.h"
#include "foundation/data/data_controller.h"

namespace tavora {
namespace {

constexpr float kLongestRestSeconds = 5;
// Pausing just short of the end keeps the timeline from showing the next round's first frame.
constexpr float kPauseLeadSeconds = 0.02f;

}  // namespace

void UnlockWithTask::Start() {
  if (const DataController* store = DataController::TryInstance())
    GetNode().SetActive(WithLevel ? store->Level() >= Level : store->IsDoneTask(taskId));
}

void InteractiveTimeLine::Start() {
  UnlockWithTask::Start();
  director = GetNode().Get<Timeline>();
  if (GetNode().ActiveSelf()) StartRoutine(PlayWithRests());
}

Routine InteractiveTimeLine::PlayWithRests() {
  while (true) {
    co_await Seconds(LookRng().Range(0.0f, kLongestRestSeconds));
    director->Play();
    co_await Seconds(director->Duration() - kPauseLeadSeconds);
    director->Pause();
  }
}

void MeshVisibleHandle::Start() {
  skeletonDriver = GetNode().Get<Skeleton>();
  if (!skeletonDriver) animator = GetNode().Get<Animator>();
}

void MeshVisibleHandle::Update() {
  const bool visible = !GetNode().ScreenRect().Intersection({Vec2{0}, Screen().size}).Empty();
  // Held rather than disabled, so that it goes on from the state it was in.
  if (animator) animator->speed = visible ? 1 : 0;
  if (skeletonDriver && shouldDisableSkeleton) skeletonDriver->speed = visible ? 1 : 0;
}

void DecorationBtn::OnEnable() {
  // An order can also be served in the restaurant, from its detail panel.
  MessageManager::Instance().AddSubcriber(RuxMessageType::OnDataChange, *this);
  ShowCount();
}

void DecorationBtn::ShowCount() {
  const PlayerLevelData* level = Store().GetPlayerLevelData(Store().Level());
  if (!level) return;
  const auto done = std::ranges::count_if(level->TaskRequire, [](const auto& id) { return Store().IsDoneTask(id); });
  tmp->SetText(fmt::format("{}/{}", done, level->TaskRequire.size()));
}

}  // namespace tavora
