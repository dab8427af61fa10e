/*
 * Gives scene nodes small timed behaviours that do not depend on one another. The delays and the
 * flight run as routines or delayed calls, while the strip and the wheel move in Update for as
 * long as a flag is up. MoveToObject and TurnWheel pick a target and raise that flag, and Update
 * eases towards the target and lowers it on arrival. ReDstance has to run before the strip can
 * move, since it fills the lists that the other two steps index.
 */
#include "foundation/ui/small_behaviours.h"

#include "engine/engine.h"
#include "foundation/core/message_manager.h"

namespace tavora {
namespace {

constexpr float kLandingDistance = 1;
constexpr float kToastSeconds = 2.5f;
constexpr float kToastClosingSeconds = 0.3f;
constexpr float kSnapInset = 250;
constexpr float kSnapRate = 2.5f;
constexpr float kSnapTolerance = 20;
constexpr float kSpinSeconds = 4;
constexpr float kSpinDegrees = 5 * 360;

Routine SendAfter(RuxMessageType type, float delay) {
  co_await Seconds(delay);
  Send(type);
}

Routine DestroyAfter(Ref<Node> target, int milliseconds) {
  if (milliseconds > 0) co_await RealSeconds(milliseconds / 1000.0);
  // Checked after the wait, during which something else may have destroyed the target.
  if (target) target->Destroy();
}

}  // namespace

void DelayClickBtn::Start() {
  const Ref button = GetNode().Get<Button>();
  // A delay of 2.9 locks for 2 seconds; below 1 the floor would be 0, so the button is left alone.
  if (!button || delay < 1) return;
  button->SetInteractable(false);
  Invoke(RealSeconds(std::floor(delay)), [button] { button->SetInteractable(true); });
}

void DelaySendMessage::Start() { StartRoutine(SendAfter(ruxMessageType, delay)); }

void DelayDestroy::OnEnable() { World::Current().RunAsync(DestroyAfter(Go, DelayMilisec)); }

void DropItemFly::DOMove(float targetX, float targetY, float speed, Action callback) {
  StartRoutine(Fly({targetX, targetY}, speed, std::move(callback)));
}

Routine DropItemFly::Fly(Vec2 target, float speed, Action callback) {
  Node& node = GetNode();
  const Vec2 start = node.Position();
  const Vec2 control{(start.x + target.x) / 2 + LookRng().Range(-6.0f, 0.0f), (start.y + target.y) / 3};
  // Held at 1, or a long frame would carry the flight past its target.
  for (float t = 0; glm::distance(node.Position(), target) > kLandingDistance;
       t = Clamp01(t + Time().delta * speed * 2)) {
    // A quadratic Bezier curve: at t = 0.5 it weighs start, control and target by 1/4, 1/2 and
    // 1/4. At a speed of 1, t grows by 2 a second, so the flight takes about half a second.
    node.SetPosition(Lerp(Lerp(start, control, t), Lerp(control, target, t), t));
    co_await NextFrame();
  }
  co_await Seconds(0.05);
  if (callback) callback();
  node.Destroy();
}

void InGameNotification::OnShow(const std::string& text) {
  GetNode().SetActive(true);
  // A toast that was closing must not be switched off under its new text.
  if (std::exchange(isClosing, false)) CancelInvokes();
  ani->Play("NotiOn");
  txtNotification->SetText(text);
  Invoke(Seconds(kToastSeconds), [this] { OnHide(); });
}

void InGameNotification::OnHide() {
  if (std::exchange(isClosing, true)) return;
  // When the toast is hidden before its time, its own timed hide is still pending.
  CancelInvokes();
  ani->Play("NotiOff");
  Invoke(Seconds(kToastClosingSeconds), [this] { Disable(); });
}

void ScrollSnapController::ReDstance() {
  gOs.clear();
  goDistance.clear();
  for (const auto& item : content->Children()) {
    const float fromFirst = item->anchoredPosition.x - content->Child(0).anchoredPosition.x;
    // The first child is the zero point; one that lies 900 to its right gets 900 - 250 = 650. The
    // test for the first child relies on gOs being filled only after it.
    goDistance.push_back(gOs.empty() ? 0 : static_cast<int>(std::abs(fromFirst - kSnapInset)));
    gOs.push_back(item.get());
  }
}

void ScrollSnapController::Update() {
  if (ForceToMove && minGoNum < goDistance.size()) LerpToGo(-goDistance[minGoNum]);
}

void ScrollSnapController::MoveToObject(const std::string& objName) {
  const auto item = std::ranges::find_if(gOs, [&](const Ref<Node>& node) { return node && node->name == objName; });
  if (item != gOs.end()) minGoNum = static_cast<size_t>(item - gOs.begin());
  ForceToMove = true;
}

void ScrollSnapController::LerpToGo(int pos) {
  float& x = panel->anchoredPosition.x;
  // Covers a share of what remains, 5% in a frame of 0.02 s, so the panel slows as it nears and
  // needs the tolerance to stop.
  x = Lerp(x, static_cast<float>(pos), Clamp01(Time().delta * kSnapRate));
  if (std::abs(x - static_cast<float>(pos)) < kSnapTolerance) ForceToMove = false;
}

void ScrollSnapController::StarDrag() {
  dragging = true;
  ForceToMove = false;
}

void FortuneWheelManager::TurnWheel() {
  if (RewardChance.empty()) return;
  _currentLerpRotationTime = 0;
  const int draw = Rng().Range(1, 101);
  // With totals of 50, 80 and 100, a draw of 65 picks index 1, the first total not below it.
  const auto sector = std::ranges::find_if(RewardChance, [=](int chance) { return chance >= draw; });
  if (sector != RewardChance.end()) Result = static_cast<int>(sector - RewardChance.begin());
  // Eight sectors and a Result of 2 give 45 * 3 + 1800 = 1935 degrees.
  _finalAngle = 360.0f / static_cast<float>(NumberOfReward()) * static_cast<float>(Result + 1) + kSpinDegrees;
  _isStarted = true;
}

void FortuneWheelManager::Update() {
  if (!_isStarted) return;
  _currentLerpRotationTime += Time().delta;
  const float u = Clamp01(_currentLerpRotationTime / kSpinSeconds);
  Circle->rotation = Lerp(_startAngle, _finalAngle, Clamp01(u * u * u * (u * (6 * u - 15) + 10)));
  if (u < 1) return;
  _isStarted = false;
  // Drops the whole turns, so 1935 becomes 135. Started from 1935, the next spin would have hardly
  // any way to go.
  Circle->rotation = _startAngle = std::fmod(_finalAngle, 360.0f);
  Complete(Result);
}

}  // namespace tavora
