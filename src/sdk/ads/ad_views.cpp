/*
 * Shows the creatives and runs their countdowns. For a full-screen view, Spawn stores the data
 * through Init, and Start relies on it to put up the picture or the video and to start the shared
 * CountDown. Only when that ends can the view be closed, and only then does OnCountedDown pay the
 * video's reward. The icon is not spawned with data: it waits, then takes a creative from the
 * controller itself.
 */
#include "sdk/ads/ad_views.h"

#include "engine/ui/atlas.h"
#include "engine/ui/bitmap_edits.h"
#include "engine/ui/picture_header.h"
#include "engine/ui/rasterizer.h"
#include "sdk/ads/ad_inhouse_controller.h"

namespace tavora::vek {
namespace {

// A downloaded creative is refused above this side: decoding it whole would take its width times its height in memory.
constexpr int kLargestCreativeSide = 4096;

/// A creative may come larger than the screen can use, and would otherwise lose what lies beyond the largest side.
Bitmap FittingTheAtlas(Bitmap bitmap) {
  constexpr int kLargest = Atlas::kLargestPictureSide;
  const int longest = std::max(bitmap.width, bitmap.height);
  // The factor is rounded up. If the largest side were 1000, a side of 2500 would give (2500 +
  // 999) / 1000 = 3, while plain division would give 2 and leave 1250.
  return longest > kLargest ? Shrunk(bitmap, (longest + kLargest - 1) / kLargest) : bitmap;
}

/// Null when the creative's file is missing or holds no picture.
std::unique_ptr<Texture> ReadPicture(const VekAdsData& data) {
  if (!data.IsAdsAvaiable()) return nullptr;
  const std::string bytes = ReadFile(data.GetAdsPath()).value_or("");
  const std::optional<PictureSize> size = ReadPictureSize(bytes);
  // The size is checked before Decode is called. A picture of 4096 x 4096 passes, and one of 5000
  // x 10 does not.
  if (size && std::max(size->width, size->height) > kLargestCreativeSide) {
    LogWarning("The creative {} is refused: it says it is {} x {}, and no side may pass {}", data.fileName, size->width,
               size->height, kLargestCreativeSide);
    return nullptr;
  }
  // Bytes without a readable size give an empty bitmap and so end in the same warning as a failed
  // decoding.
  Bitmap bitmap = size ? Service<Rasterizer>().Decode(bytes) : Bitmap{};
  if (!bitmap.pixels.empty()) return std::make_unique<Texture>(FittingTheAtlas(std::move(bitmap)));
  LogWarning("The creative {} is not a picture", data.fileName);
  return nullptr;
}

void ReportClick(const VekAdsData& data) { VekAds::ActionAds(ActionAdsData::AdsActionType::Click, data.type, data.id); }

}  // namespace

void FullScreenAd::OnClickAds() {
  if (!adsData) return;
  ReportClick(*adsData);
  AdInhouseController::OnClickAd(*adsData);
}

void FullScreenAd::OnClickClose() {
  // A second click while the node is going away would otherwise raise the close event and call
  // onClose twice.
  if (GetNode().BeingDestroyed()) return;
  // The members are still read after this call, so the code counts on the node being destroyed
  // later and not within Destroy.
  GetNode().Destroy();
  if (adsData) AdInhouseController::OnCLoseAd(*adsData);
  if (onClose) onClose();
}

Routine FullScreenAd::CountDown() {
  closeBtn->SetActive(false);
  countDownCircle->GetNode().SetActive(true);
  // A waitTime of 5 shows 5, 4, 3, 2, 1 with the circle at 1, 0.8, 0.6, 0.4, 0.2. A waitTime of 0
  // skips the loop, and with it the division.
  for (eslapseTime = 0; eslapseTime < waitTime; ++eslapseTime) {
    countDownText->SetText(static_cast<int>(waitTime - eslapseTime));
    countDownCircle->fillAmount = 1 - eslapseTime / waitTime;
    co_await RealSeconds(1);
  }
  countDownCircle->GetNode().SetActive(false);
  closeBtn->SetActive(true);
  // Comes last, so that the close button is already there if the reward callback throws.
  OnCountedDown();
}

VekInterstitialAds& VekInterstitialAds::Spawn(const Template& recipe, VekAdsData adsData, Action onClose) {
  auto& view = Instantiate<VekInterstitialAds>(recipe);
  view.Init(std::move(adsData), std::move(onClose));
  return view;
}

void VekInterstitialAds::Init(VekAdsData data, Action onClosed) {
  adsData = std::move(data);
  onClose = std::move(onClosed);
}

void VekInterstitialAds::Start() {
  if (adsData) texture = ReadPicture(*adsData);
  if (texture) adsImage->SetSprite(texture->Name());
  // Without a picture the image is hidden, but the countdown still runs and the view can be
  // closed.
  adsImage->GetNode().SetActive(texture != nullptr);
  StartRoutine(CountDown());
}

VekVideoAds& VekVideoAds::Spawn(const Template& recipe, VekAdsData element, Action onUserEarnedReward, Action onClose) {
  auto& view = Instantiate<VekVideoAds>(recipe);
  view.Init(std::move(element), std::move(onUserEarnedReward), std::move(onClose));
  return view;
}

void VekVideoAds::Init(VekAdsData element, Action onReward, Action onClosed) {
  adsData = std::move(element);
  onUserEarnedReward = std::move(onReward);
  onClose = std::move(onClosed);
}

void VekVideoAds::Start() {
  // First, so that the view can be closed whatever becomes of the video.
  StartRoutine(CountDown());
  if (!adsData || !adsData->IsAdsAvaiable()) return;
  // The target is created before Play, which draws into it, and is a member so that it lasts as
  // long as the view.
  renderTexture.emplace(width, height);
  videoPlayer->GetNode().Get<Image>()->SetSprite(renderTexture->Name());
  videoPlayer->Play(adsData->GetAdsPath(), *renderTexture);
}

// Tied to the countdown and not to the end of the video, so the reward does not depend on the
// video's length.
void VekVideoAds::OnCountedDown() {
  installBtn->SetActive(true);
  if (onUserEarnedReward) onUserEarnedReward();
}

Routine VekAdsIcon::ShowLater() {
  iconBackground->SetActive(false);
  co_await RealSeconds(delay);
  Show();
}

// Makes a single attempt. When there is no creative it only asks for one, and the icon stays
// hidden.
void VekAdsIcon::Show() {
  AdInhouseController* controller = AdInhouseController::TryInstance();
  if (!controller) return;
  // The view keeps its own copy, because OnShowIconAd replaces the stored creative while a later
  // click still needs this one's id and link.
  adsData = controller->GetAdsData(VekAdsType::Icon);
  if (!adsData) return controller->LoadIconAd();
  controller->OnShowIconAd([this](const VekAdsData& data) {
    texture = ReadPicture(data);
    if (texture) adsImage->SetSprite(texture->Name());
    iconBackground->SetActive(texture != nullptr);
  });
}

void VekAdsIcon::OnClickAds() {
  if (!adsData) return;
  ReportClick(*adsData);
  OpenInstallLink(adsData->urlRedirect);
}

}  // namespace tavora::vek
