/*
 * Builds the full-screen views for in-house interstitials and videos, the node that holds the ad
 * controllers, and the small ad icon. Both kinds of view go through AddFrame, which fills in what
 * they share and answers the image; the caller then stores that image or puts a video player on
 * it. AddAdsManager hands over the view templates as functions, so it builds no view itself.
 */
#include "scenes/samples/inhouse_ad_views.h"

#include "scenes/kit/kit.h"
#include "sdk/ads/ad_views.h"
#include "sdk/ads/vek_ad_manager.h"
#include "sdk/samples/ads_samples.h"
#include "sdk/samples/ffmpeg_video_player.h"

namespace tavora::samples {
namespace {

constexpr Color kNight = Color::Hex(0x28140E);
constexpr Vec2 kCornerOffset{-40, -40};

/// Answers the image for the creative, which keeps its shape on any screen.
kit::Part<Image> AddFrame(const kit::Part<vek::FullScreenAd>& view, std::string imageName) {
  kit::Shade(view, "Backdrop", kNight);
  const auto image = kit::Icon(view, std::move(imageName), "", 0).Fill();
  image->blankWithoutSprite = true;
  // Added after the image and before the close button, so a tap anywhere on the creative counts as
  // a click on it, while the button on top still gets its own taps.
  kit::Box(view, "Creative").Fill().With<Button>()->onClick.Subscribe(*view, view.Bind(&vek::FullScreenAd::OnClickAds));

  const auto circle = kit::Icon(view, "countDownCircle", "hold_ring", 130).Pin(kit::kTopRight, kCornerOffset);
  circle->fill = Image::Fill::Clockwise;
  view->countDownCircle = circle;
  view->countDownText = kit::Label(circle, "countDownText", kit::kOutlined).CenterOn(kit::kCenter);
  // Has the same size, corner and offset as the countdown ring, so one can stand in for the other.
  view->closeBtn = kit::IconButton(view, "closeBtn", "button_close", 130, view.Bind(&vek::FullScreenAd::OnClickClose))
                       .Pin(kit::kTopRight, kCornerOffset);
  return image;
}

Node& InterstitialTemplate(Node& parent) {
  const auto view = kit::Screen(parent, "VekInterstitialAds", sorting::kPopup).With<vek::VekInterstitialAds>();
  // AddFrame takes the base class, so the part is put together again from the same node and
  // component.
  view->adsImage = AddFrame({view, *view}, "adsImage");
  return view;
}

kit::Part<vek::VekVideoAds> VideoView(Node& parent) {
  const auto view = kit::Screen(parent, "VekVideoAds", sorting::kPopup).With<vek::VekVideoAds>();
  view->videoPlayer = AddFrame({view, *view}, "videoPlayer").With<vek::FfmpegVideoPlayer>();
  const auto install = kit::BlankButton(view, "installBtn", view.Bind(&vek::VekVideoAds::OnClickAds));
  kit::ButtonLabel(install, "Label")->SetText("Install");
  view->installBtn = install.Width(480).Pin(kit::kBottom, {0, 90}).Hidden();
  return view;
}

Node& LandscapeVideoTemplate(Node& parent) { return VideoView(parent); }

Node& VerticalVideoTemplate(Node& parent) {
  const auto view = VideoView(parent);
  // The vertical view differs from the landscape one in nothing else: 1280 by 720, for example,
  // would become 720 by 1280.
  std::swap(view->width, view->height);
  return view;
}

}  // namespace

void AddAdsManager(Node& scene) {
  Node& root = scene.AddChild("AdsManager");
  auto& manager = root.Add<vek::CustomAdsController>();
  root.Add<vek::VekAdsEventController>();
  root.AddChild("IronSource").Add<vek::SampleIronSourceAdsController>();
  root.AddChild("MAX").Add<vek::SampleMAXAdsController>();

  auto& inhouse = root.AddChild("adInhouseController").Add<vek::AdInhouseController>();
  inhouse.landscapeVideoAdsTemplate = LandscapeVideoTemplate;
  inhouse.verticalVideoAdsTemplate = VerticalVideoTemplate;
  // One template does for both directions, as it sets no width or height that would need turning.
  inhouse.landscapeInterstitialAdsTemplate = InterstitialTemplate;
  inhouse.verticalInterstitialAdsTemplate = InterstitialTemplate;
  manager.adInhouseController = inhouse;
}

void AddAdIcon(Node& parent) {
  constexpr float kSide = 220;
  const auto icon = kit::Box(parent, "VekAdsIcon", Vec2{kSide}).With<vek::VekAdsIcon>();
  const auto slot = kit::Slot(icon, "iconBackground", kSide);
  kit::Tappable(slot, icon.Bind(&vek::VekAdsIcon::OnClickAds));
  icon->iconBackground = slot;
  // 220 - 40 = 180, which leaves a rim of the slot visible around the creative.
  icon->adsImage = kit::Icon(slot, "adsImage", "", kSide - 40);
}

}  // namespace tavora::samples
