/*
 * Flies copies of a currency's prop to its counter and lets the number rise as they land. A
 * SpawnEarn method picks the destination, starts the props and, except for unlimited energy, has
 * CountIn hold the amount back and release it gradually. The props and the count are not linked to
 * each other: they keep together only through the delays and durations set here. Changing one of
 * these times means checking the others.
 */
#include "engine/engine.h"
#include "foundation/data/data_controller.h"
#include "foundation/rewards/reward_flights.h"
#include "foundation/ui/top_bar_controller.h"

namespace tavora {
namespace {

constexpr int kMostProps = 5;
constexpr float kSecondsBetweenProps = 0.1f;
constexpr int kWidestBend = 11;
// The count runs from 0.8 to 1.3 s, while the props take from 1.0 to 1.4 s to arrive.
constexpr float kCountDelay = 0.8f;
constexpr float kCountSeconds = 0.5f;

Vec2 Destination(const std::optional<Vec2>& asked, Node& ownTarget, const char* sound) {
  // A caller with its own destination gets neither the sound nor the swelling counter, though the
  // amount is still counted in.
  if (asked) return *asked;
  PlaySound(sound);
  // The counter swells as the first prop lands.
  tween::Value(ownTarget, 1.3f, 1, kCountSeconds, [&ownTarget](float scale) {
    ownTarget.pose.scale = Vec2{scale};
  }).SetDelay(kCountDelay);
  return ownTarget.Center();
}

}  // namespace

// The counter shows the value less what is still held, so that a purchase or a message meanwhile shows at once and the
// count still ends on the truth.
void TopBarController::CountIn(Currency currency, int amount) {
  if (amount <= 0) return;
  // Shared by the entry and the tween: ShowCounters may erase the entry once it reaches zero,
  // while the tween still holds the number.
  const auto left = std::make_shared<double>(amount);
  held.push_back({currency, left, Ref<const Component>(*this)});
  // Takes the new amount off the counter at once; otherwise it would show the full value until the
  // count began, and then drop.
  ShowCounters();
  tween::Progress(GetNode(), kCountSeconds, [this, left, amount](float t) {
    *left = amount * (1.0 - t);
    // Of an amount of 50, 30 are still held at t = 0.4, and none at the end.
    ShowCounters();
  }).SetDelay(kCountDelay);
}

void FlyProps(const Template& prop, Vec2 spawnPos, Vec2 desPos, int amount) {
  // The bends are drawn for a landscape's worth of room; at a third they stay on a portrait screen.
  constexpr float kBendScale = 0.3f;
  // An amount of 3 sends three props and one of 200 sends five; zero or less sends none.
  for (int i = 0; i < std::min(amount, kMostProps); ++i) {
    const Vec2 leaving{LookRng().Range(0, kWidestBend), 0}, arriving{LookRng().Range(0, kWidestBend + 1), 0};
    Node& spline = FlightLayer().AddChild("spline");
    // Each prop hangs under a node of its own, which is destroyed when that prop arrives, so the
    // flights end independently.
    Node& flying = Instantiate(prop, spline);
    flying.SetPosition(spawnPos);
    const Spline path{spawnPos, desPos, -leaving * kBendScale, arriving * kBendScale};
    // All props start together, and each takes 0.1 s longer than the one before, which spreads out
    // their landings.
    tween::Follow(flying, path, 1 + kSecondsBetweenProps * static_cast<float>(i))
        .SetEase(Ease::InOutQuint)
        .OnComplete([&spline] { spline.Destroy(); });
  }
}

void TopBarController::SpawnEarnEffect(Currency currency, Vec2 spawnPos, int amount, std::optional<Vec2> desPos) {
  if (currency == Currency::Coin) return SpawnEarnGoldEffect(spawnPos, amount, desPos);
  if (currency == Currency::Gem) return SpawnEarnRubyEffect(spawnPos, amount, desPos);
  // Any currency other than coins and gems is flown as energy.
  SpawnEarnEnergyEffect(spawnPos, amount, desPos);
}

void TopBarController::SpawnEarnGoldEffect(Vec2 spawnPos, int amount, std::optional<Vec2> desPos) {
  FlyProps(goldPropTemplate, spawnPos, Destination(desPos, *tfGold, "sfx_collect_coins"), amount);
  CountIn(Currency::Coin, amount);
}

void TopBarController::SpawnEarnRubyEffect(Vec2 spawnPos, int amount, std::optional<Vec2> desPos) {
  FlyProps(rubyPropTemplate, spawnPos, Destination(desPos, *tfRuby, "sfx_collect_gems"), amount);
  CountIn(Currency::Gem, amount);
}

void TopBarController::SpawnEarnEnergyEffect(Vec2 spawnPos, int amount, std::optional<Vec2> desPos) {
  FlyProps(energyPropTemplate, spawnPos, Destination(desPos, *tfEnergy, "sfx_collect_energy"), amount);
  CountIn(Currency::Energy, amount);
}

void TopBarController::SpawnEarnUnlimitedEnergyEffect(Vec2 spawnPos, int amount, std::optional<Vec2> desPos) {
  // Checked here because Destination would play its sound and swell the counter even with no prop
  // to fly. Nothing is counted in, as the clock is not reduced by held amounts.
  if (amount > 0) FlyProps(unlimitedEnergyProp, spawnPos, Destination(desPos, *tfEnergy, "sfx_collect_energy"), amount);
}

}  // namespace tavora
