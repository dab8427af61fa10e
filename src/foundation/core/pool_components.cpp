/*
 * Ends an object's use after a delay, when an animation has played or once its particles are dead,
 * and warms the pool with one copy of a template. The two timed components share one routine,
 * started at every enable. The particle components share one test per frame and differ only in the
 * overridden Finish.
 */
#include "foundation/core/pool_components.h"

#include "engine/anim/animator.h"
#include "engine/anim/particles.h"
#include "engine/assets/assets.h"
#include "foundation/core/smart_pool.h"

namespace tavora {
namespace {

Routine DespawnAfter(Ref<Node> object, float delay) {
  co_await Seconds(delay);
  SmartPool::Instance().Despawn(*object);
}

}  // namespace

void AutoDeActiveAfterDelay::OnEnable() { StartRoutine(DespawnAfter(GetNode(), delay)); }

void AutoDespawnAfterFinishAnimation::Awake() { Animator = GetNode().GetInChildren<tavora::Animator>(); }

void AutoDespawnAfterFinishAnimation::OnEnable() {
  if (PlayWhenEnabled) Animator->Play(animationName);
  // Read after Play, so that the length is asked of the state just started.
  if (delay == 0) delay = Animator->CurrentLength();
  StartRoutine(DespawnAfter(GetNode(), delay));
}

void AutoDeactiveParticle::Start() { ps = GetNode().Get<ParticleSystem>(); }

void AutoDeactiveParticle::Update() {
  if (ps && !ps->IsAlive()) Finish(isGotParrent ? *GetNode().Parent() : GetNode());
}

void AutoDeactiveParticle::Finish(Node& target) { target.SetActive(false); }

void AutoDespawnParticle::Finish(Node& target) { SmartPool::Instance().Despawn(target); }

void SpawnTemplatePreloader::Start() {
  // PoolOf throws on an empty template, so an address that finds none is passed over here.
  if (const Template recipe = Assets().FindTemplate(item)) SmartPool::Instance().Preload(recipe, 1);
}

}  // namespace tavora
