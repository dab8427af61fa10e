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

// The title picture, and the part of it that every crop keeps: the café, the chef and the sky above them.
constexpr Vec2 kTitleSize{1080, 1920};
constexpr Vec2 kTitleKept{864, 1440};
/// The logo hangs this far below the screen's top, or, where the picture's sky is cut, in the middle of what shows
/// of it.
constexpr float kLogoFromTop = 300;
constexpr float kSkyMiddle = 410;
constexpr float kFloorHeight = 142;

// The picture covers the screen as long as that keeps its kept part in sight; a wider screen shows it whole in its
// height, between the café's awning and floor, where the picture would otherwise lose the chef's face and the sky.
class FramesTitle : public Component {
 public:
  Ref<Node> picture, logo;

 private:
  void LateUpdate() override {
    const Vec2 screen = GetNode().Size();
    if (screen == framedFor || screen.x <= 0) return;
    framedFor = screen;
    const float cover = std::max(screen.x / kTitleSize.x, screen.y / kTitleSize.y);
    const float scale = std::min({cover, screen.x / kTitleKept.x, screen.y / kTitleKept.y});
    picture->scale = Vec2{scale};
    const float cutAtTop = (kTitleSize.y * scale - screen.y) / 2;
    const float logoFromTop = cutAtTop > 0 ? kSkyMiddle * scale - cutAtTop : kLogoFromTop;
    kit::PinNode(*logo, kit::kTop, kit::kCenter, {0, -logoFromTop});
  }

  Vec2 framedFor{0};
};

kit::Part<Image> TitlePicture(Node& screen) {
  kit::Shade(screen, "Paper", kit::kBiscuit);
  kit::Tiles(screen, "floor").AlongBottom().Height(kFloorHeight);
  kit::Tiles(screen, "awning").AlongTop({0, 82, 0, 0}).Height(85)->pictureScale = 0.5f;
  kit::Tiles(screen, "fascia").AlongTop();
  const auto framing = kit::Box(screen, "Framing").Fill().With<FramesTitle>();
  const auto title = kit::Picture(framing, "title").Size(kTitleSize.x, kTitleSize.y).CenterOn(kit::kCenter);
  title->raycastTarget = true;
  framing->picture = title;
  const auto logo = kit::Picture(screen, "logo").CenterOn(kit::kTop, {0, -kLogoFromTop});
  framing->logo = logo;
  return logo;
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
