#include "scenes/startup/startup_scenes.h"

#include "foundation/core/animation_utilities.h"
#include "foundation/core/scene_controller.h"
#include "foundation/core/scene_flow.h"
#include "foundation/ui/text_animations.h"
#include "scenes/kit/kit.h"

namespace tavora {
namespace {

constexpr Vec2 kBarSize{760, 60};
constexpr float kBarRim = 5;

kit::Part<Image> TitlePicture(Node& screen) {
  const auto title = kit::Picture(screen, "title").Fill();
  title->mode = Image::Mode::Cover;
  title->raycastTarget = true;
  return kit::Picture(screen, "logo").CenterOn(kit::kTop, {0, -300});
}

void AddLoadingBar(Node& scene) {
  const auto controller = kit::Box(scene, "SceneController").With<SceneController>();
  const auto canvas = kit::Screen(controller, "loadCanvas", sorting::kLoading);
  TitlePicture(canvas);
  const auto column = kit::Column(canvas, "Progress", 14).Hug().Pin(kit::kBottom, {0, 130});
  const auto dots = kit::Label(column, "Loading", kit::kOutlined).With<TextAnimation>();
  dots->isUseLanguage = true;
  dots->Label = "txt_loading";
  const auto track = kit::Picture(column, "pill_dark").Size(kBarSize.x, kBarSize.y);
  const Vec2 inner = kBarSize - 2 * kBarRim;
  controller->progressBar =
      kit::Picture(track, "progress_fill").Named("progressBar").Size(inner.x, inner.y).Pin(kit::kLeft, {kBarRim, 0});
  controller->loadCanvas = canvas;
}

// One half of a striped curtain, drawn aside by sliding off its edge of the screen.
Node& Curtain(Node& overlay, float side) {
  constexpr int kStripes = 4;
  const auto half = kit::Box(overlay, side < 0 ? "Left" : "Right");
  kit::StretchNode(half, {side < 0 ? 0 : 0.5f, 0}, {side < 0 ? 0.5f : 1, 1}, {});
  for (float i = 0; i < kStripes; ++i) {
    const bool berry = static_cast<int>(i) % 2 == 0;
    kit::StretchNode(kit::Shade(half, "Stripe", berry ? kit::kBerry : kit::kCream), {i / kStripes, 0},
                     {(i + 1) / kStripes, 1}, {-1, 0});
  }
  return half;
}

Clip SlideCurtains(Node& left, Node& right, Node& emblem, float seconds, bool opening) {
  Clip clip(seconds);
  const Curve aside{{0, opening ? 0.0f : 1.0f}, {seconds * 0.9f, opening ? 1.0f : 0.0f}};
  for (Node* half : {&left, &right})
    clip.Drive(*half, [aside, side = half == &left ? -1.02f : 1.02f](Node& node, float time) {
      node.pose.offset.x = side * node.Size().x * Sample(aside, time);
    });
  return clip.Scale(emblem, opening ? Curve{{0, 1}, {seconds * 0.5f, 0}} : Curve{{seconds * 0.4f, 0}, {seconds, 1}});
}

}  // namespace

void BuildBootScene(Node& scene) {
  const auto screen = kit::Screen(scene, "Title").With<SplashController>();
  const auto logo = TitlePicture(screen);
  kit::Sparkles(logo, "Sparkles", 6);
  const Clip appear =
      Clip(1.2f).Alpha(screen, {{0, 0}, {0.4f, 1}}).Scale(logo, {{0.4f, 0}, {0.85f, 1.1f}, {1.05f, 0.97f}, {1.2f, 1}});
  screen.With<Animator>()->AddState("Appear", appear);
}

void BuildSplashScene(Node& scene) {
  AddLoadingBar(scene);
  AddServices(scene);
}

void BuildLoadingScene(Node& scene) {
  const auto overlay = kit::Screen(scene, "Overlay", sorting::kLoading).With<LoadingSceneController>();
  const auto animation = kit::Shade(overlay, "loadingAnimation", kClear).With<Skeleton>();
  Node& left = Curtain(animation, -1);
  Node& right = Curtain(animation, 1);
  const auto emblem = kit::Picture(animation, "logo");
  animation->realTime = true;
  animation->AddState("close", SlideCurtains(left, right, emblem, 0.38f, false));
  animation->AddState("open", SlideCurtains(left, right, emblem, 0.8f, true));
  overlay->loadingAnimation = animation.With<SpineGraphicAnimationController>();
}

void BuildResetScene(Node& scene) {
  const auto screen = kit::Screen(scene, "Title").With<AutoLoadScene>();
  screen->sceneName = kDecorationScene;
  TitlePicture(screen);
}

}  // namespace tavora
