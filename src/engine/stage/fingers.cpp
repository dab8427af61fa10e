/*
 * Derives finger counts, drags, pinches and taps from the current touch, leaving out one that
 * started over the interface. Fingers added by hand replace the real input in all three
 * FingerFilter queries, while FingerTap looks at the real touch alone.
 */
#include "engine/stage/fingers.h"

#include "engine/ui/input.h"

namespace tavora {
namespace {

constexpr double kTapSeconds = 0.35;
// In canvas units.
constexpr float kTapReach = 16;

const Touch* StageTouch() {
  const std::optional<Touch>& touch = Input().CurrentTouch();
  return touch && !touch->startedOverInterface ? &*touch : nullptr;
}

bool IsOnButton(Vec2 point) {
  const Node* hit = Input().HitTest(point);
  return hit && hit->GetInParents<IPointerClickHandler>();
}

}  // namespace

int FingerFilter::Count() const {
  if (!manual.empty()) return static_cast<int>(manual.size());
  if (Input().Pinch()) return 2;
  return StageTouch() && StageTouch()->phase != TouchPhase::Ended ? 1 : 0;
}

Vec2 FingerFilter::ScreenDelta() const {
  if (manual.empty()) return StageTouch() ? StageTouch()->delta : Vec2{0};
  Vec2 sum{0};
  for (const Finger* finger : manual) sum += finger->delta;
  return sum / static_cast<float>(manual.size());
}

float FingerFilter::PinchRatio() const {
  // Inverts the input's ratio: 1.25 becomes 0.8. No pinch, or a ratio of 0, gives 1.
  if (manual.empty()) return Input().Pinch().value_or(1) > 0 ? 1 / Input().Pinch().value_or(1) : 1;
  const Finger &first = *manual.front(), &last = *manual.back();
  const float spread = glm::distance(first.position, last.position);
  // Position less delta is where a finger was: 80 apart before and 100 now gives 0.8. A single
  // finger has no spread and gives 1.
  return spread > 0 ? glm::distance(first.position - first.delta, last.position - last.delta) / spread : 1;
}

void FingerFilter::AddFinger(const Finger& finger) {
  // Fingers are told apart by address; a duplicate would distort the count and the average.
  if (std::ranges::find(manual, &finger) == manual.end()) manual.push_back(&finger);
}

void FingerTap::Update() {
  const Touch* touch = StageTouch();
  if (!touch) return pressTime.reset();
  if (touch->phase == TouchPhase::Began && !IsOnButton(touch->position)) {
    pressTime = Time().realNow;
    pressPosition = touch->position;
  }
  // Straying once ends the press for good, even if the finger returns, because a time is set again
  // only by a new touch.
  if (glm::distance(touch->position, pressPosition) > kTapReach * Screen().ReferenceScale()) pressTime.reset();
  if (touch->phase != TouchPhase::Ended || !pressTime) return;
  if (Time().realNow - *std::exchange(pressTime, std::nullopt) <= kTapSeconds) onTap({touch->position});
}

}  // namespace tavora
