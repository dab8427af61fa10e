/*
 * Simulates and draws short-lived pictures. Play starts a burst and a stream, Update ages, moves
 * and removes particles before it adds new ones, and Draw fades and sizes each by the share of its
 * life that has passed. Stop only ends the births, while disabling the component also drops the
 * living.
 */
#include "engine/anim/particles.h"

#include "engine/assets/pictures.h"
#include "engine/core/world.h"
#include "engine/ui/painter.h"

namespace tavora {
namespace {

// Shares of a particle's life.
constexpr float kFadeIn = 0.12f;
constexpr float kFadeOut = 0.35f;

float Pick(Spread spread) { return LookRng().Range(spread.min, spread.max); }

}  // namespace

ParticleSystem::ParticleSystem(ParticleStyle chosen)
    : style(std::move(chosen)), picture(Pictures().Get(style.picture)) {
  particles.reserve(style.burst + static_cast<size_t>(style.rate * style.lifetime.max) + 2);
}

void ParticleSystem::Play() {
  emitting = style.rate > 0;
  emittedFor = 0;
  for (int i = 0; i < style.burst; ++i) Emit();
}

void ParticleSystem::OnEnable() {
  if (style.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  emitting = false;
  particles.clear();
}

void ParticleSystem::Emit() {
  const Rect area = GetNode().LocalRect();
  Particle particle{};
  particle.position = {Pick({area.min.x, area.max.x}), Pick({area.min.y, area.max.y})};
  particle.velocity = Direction(Pick(style.direction));
  particle.velocity *= Pick(style.speed);
  particle.spin = Pick(style.spin);
  // The spin doubles as the starting angle, so particles with different spins also start out
  // turned differently.
  particle.rotation = particle.spin;
  particle.size = Pick(style.size);
  particle.lifetime = Pick(style.lifetime);
  particle.color = style.colors.at(LookRng().Range(0, static_cast<int>(style.colors.size())));
  particles.push_back(particle);
}

void ParticleSystem::Update() {
  const float seconds = style.realTime ? Time().realDelta : Time().delta;
  for (Particle& particle : particles) {
    particle.age += seconds;
    // The clamp keeps a long frame from turning the motion round: a drag of 2 over 0.6 s would
    // give a factor of -0.2.
    particle.velocity = particle.velocity * Clamp01(1 - style.drag * seconds) - Vec2{0, style.gravity * seconds};
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (!emitting) return;
  // The fraction is carried over: at a rate of 90, a frame of 1/60 s makes 1.5 due, so one is born
  // now and two in the next frame.
  for (birthsDue += style.rate * seconds; birthsDue >= 1; --birthsDue) Emit();
  emittedFor += seconds;
  emitting = style.duration <= 0 || emittedFor < style.duration;
}

void ParticleSystem::Draw(Painter& painter, const Rect&) {
  // Most systems on a screen rest between plays; this spares their frames the fetch of the picture.
  if (particles.empty()) return;
  const Affine space = painter.transform;
  const Vec2 shape = picture.size / picture.size.x;
  // One density serves all particles, so it is chosen for the largest width that the style allows.
  const float density = style.size.max * std::max(1.0f, style.endSize) / picture.size.x;
  for (const Particle& particle : particles) {
    const float life = particle.age / particle.lifetime;
    // A particle is half opaque at 0.06 and at 0.825 of its life, and fully opaque from 0.12 to
    // 0.65.
    const float opacity = Clamp01(std::min(life / kFadeIn, (1 - life) / kFadeOut));
    painter.transform = space * Affine::From(particle.position, particle.rotation, Vec2{1});
    const Rect target = Rect::Around(Vec2{0}, shape * particle.size * Lerp(1, style.endSize, life));
    painter.Blit(painter.Raster(picture, density, false), {Vec2{0}, Vec2{1}}, target,
                 color * particle.color * kWhite.WithAlpha(opacity));
  }
  painter.transform = space;
}

}  // namespace tavora
