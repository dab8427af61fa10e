/*
 * Takes in-house advertisements from the back-end's offer through download, storage, display,
 * click and report, mostly in the sample advertisement scene. The fixture can answer a load
 * request with one chosen creative and then serves the file for it, which lets tests put odd
 * names, sizes and contents into the same path that real creatives take. Results are read from the
 * recorded links, the report bodies, the log, the preferences and the files in the creative
 * folder. The display tests depend on time: a full-screen view gets its close button only when its
 * countdown has ended.
 */
#include <fstream>

#include "engine/host/sdl_rasterizer.h"
#include "engine/io/storage.h"
#include "engine/ui/atlas.h"
#include "engine/ui/picture_header.h"
#include "platform/links.h"
#include "sdk/ads/ad_views.h"
#include "sdk/ads/vek_ad_manager.h"
#include "sdk/samples/samples_fixture.h"

namespace tavora::vek {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

constexpr const char* kLoadPath = "/api/ads/load";
constexpr const char* kSourcePath = "/api/ads/getAdSource";

class InhouseAdsTest : public SamplesTest {
 protected:
  static AdInhouseController& Ads() { return AdInhouseController::Instance(); }
  // Returns the list itself and not a copy, so a test can clear it between steps. The cast throws
  // if the links service is of another type.
  static std::vector<std::string>& OpenedLinks() { return dynamic_cast<SystemLinks&>(Service<Links>()).recorded; }
  Path Folder() const { return DataPath() / "adinhouse"; }
  // The stream is a temporary, so the file is written out and closed when the statement ends.
  static void Write(const Path& file, const std::string& bytes) { std::ofstream(file) << bytes; }

  std::vector<std::string> Reports() const {
    std::vector<std::string> bodies;
    for (const auto& request : server.Requests("/api/ads/interact")) bodies.push_back(request.body);
    return bodies;
  }
  /// Answers a request for `type` with one creative, whose file the back-end serves as `bytes`.
  void Offer(VekAdsType type, AdsItem item, const std::string& bytes = "junk") {
    item.type = static_cast<int>(type);
    // An item that brings its own address keeps it, so a test can name a host or scheme that must
    // be refused.
    if (item.url.empty()) item.url = server.Url() + "/file";
    // Captures by copy, because the server keeps this function after Offer has returned. Requests
    // it does not know get nullopt and so the server's usual answer.
    server.Intercept([=](const backend::Request& request) -> std::optional<backend::Reply> {
      if (request.target == "/file") return backend::Reply{.body = bytes};
      if (request.Path() == kLoadPath) return backend::Reply{.body = json::Dump(Campaign{"odd", {item}})};
      return std::nullopt;
    });
    Ads().LoadAds(type);
    driver->Wait(0.1);
  }
  std::vector<std::uint8_t> VideoPixels() {
    // The pixels are returned by value, so an earlier frame can be compared with a later one.
    return Pictures().Get(driver->Get("videoPlayer").Get<Image>()->Sprite()).bitmap.pixels;
  }
};

TEST_F(InhouseAdsTest, ACampaignIsFetchedStoredShownClickedReportedAndReplaced) {
  Open(kSampleAdsScene);
  const VekAdsData first = json::Parse<VekAdsStore>(Prefs().GetString("vek_ads_inhouse")).adFullPortrait.value();
  // The stored file has to match the served creative byte for byte, not just exist.
  EXPECT_EQ(ReadFile(first.filePath), ReadFile(AssetsFolder() / "creatives" / first.fileName));
  // Creatives are fetched without the session's token.
  for (const auto& request : server.Requests("/creatives")) EXPECT_EQ(request.Header("authorization"), "");

  Tap("btnInterstitial");
  // The game's clock stands still from here on, so the countdown has to run on real time.
  Time().scale = 0;
  for (const char* left : {"5", "4", "3", "2", "1"}) {
    EXPECT_EQ(driver->TextOf("countDownText"), left);
    EXPECT_FALSE(driver->Find("closeBtn"));
    Shot("sample_interstitial");
    driver->Wait(1);
  }
  Tap("Creative");
  EXPECT_THAT(OpenedLinks(), ElementsAre(first.urlRedirect));
  // Opening the view sends act 1 and the tap sends act 2, each exactly once and in this order.
  EXPECT_THAT(Reports(), ElementsAre(R"({"campId":")" + first.id + R"(","act":1,"type":4})",
                                     R"({"campId":")" + first.id + R"(","act":2,"type":4})"));
  Tap("closeBtn");
  EXPECT_FALSE(driver->Find("VekInterstitialAds"));
  const std::string record = json::Dump(first);
  EXPECT_THAT(TakeLog(), testing::IsSupersetOf(std::vector<std::string>{
                             "Opened Ad: " + record, "Ad Interstitial completed", "Click Ad: " + record,
                             "Close Ad: " + record, "Ad Interstitial closed"}));
  // Showing a creative uses it up, so another one has already taken its place.
  const std::string next = Ads().GetAdsData(VekAdsType::AdFullPortrait).value().id;
  EXPECT_NE(next, first.id);

  Quit();
  // Counted after the quit, so the next run has to find the replacement in storage without asking
  // the back-end again.
  const size_t loads = Count(kLoadPath);
  Open(kSampleAdsScene);
  EXPECT_EQ(Ads().GetAdsData(VekAdsType::AdFullPortrait).value().id, next);
  EXPECT_EQ(Count(kLoadPath), loads);
}

TEST_F(InhouseAdsTest, TheVideoPlaysOnAndPaysOnceWhenItsCountdownEnds) {
  Open(kSampleAdsScene);
  int rewards = 0, closes = 0;
  CustomAdsController::Instance().ShowVideoAds([&] { ++rewards; }, [&] { ++closes; });
  driver->Wait(0.3);
  EXPECT_EQ(driver->TextOf("countDownText"), "15");
  // The loop ends about 14.3 seconds in, just before the countdown of 15 does. A picture that
  // stays the same for a second means that the video stands still.
  for (int second = 1; second < 15; ++second) {
    const auto before = VideoPixels();
    driver->Wait(1);
    EXPECT_TRUE(VideoPixels() != before) << second;
  }
  EXPECT_EQ(rewards, 0);
  EXPECT_FALSE(driver->Find("closeBtn") || driver->Find("installBtn"));
  // Brings the time to about 15.8 seconds, past the end of the countdown, where the reward is due.
  driver->Wait(1.5);
  EXPECT_EQ(rewards, 1);
  Shot("sample_video");
  Tap("installBtn");
  EXPECT_EQ(OpenedLinks().size(), 1u);

  auto& view = *FindInScenes<VekVideoAds>();
  // Both calls come within one frame, so the second meets a view that is already closing. The
  // close callback may still run only once, and the reward must not be paid again.
  view.OnClickClose();
  view.OnClickClose();
  driver->Wait(1);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(closes, 1);
}

TEST_F(InhouseAdsTest, TheIconComesAfterItsDelay) {
  Open(kSampleAdsScene);
  EXPECT_FALSE(driver->Find("iconBackground"));
  driver->Wait(10);
  Shot("sample_ads");
  EXPECT_EQ(driver->TextOf("textTime"), std::to_string(Core().GetTotalTimePlay()));
  Tap("iconBackground");
  EXPECT_EQ(OpenedLinks().size(), 1u);
  // One report for showing the icon and one for the tap. Unlike a full-screen view, the icon
  // writes no click to the log.
  EXPECT_EQ(Reports().size(), 2u);
  EXPECT_THAT(TakeLog(), testing::Not(Contains(StartsWith("Click Ad"))));
}

TEST_F(InhouseAdsTest, ASquareScreenNeedsALandscapeCreativeAndAFailedOpeningIsStillReported) {
  Open(kSampleAdsScene);
  // At equal width and height the landscape creative is the one needed, and the scene has not
  // loaded it. Asking for it logs a failure, but a short time later it is there.
  Screen().size = {600, 600};
  EXPECT_FALSE(Ads().IsInterstitialAdsReady());
  Ads().ShowInterstitial(nullptr);
  ExpectError("Load Ad AdFullLandscape failed");
  driver->Wait(0.1);
  EXPECT_TRUE(Ads().IsInterstitialAdsReady());

  // The opening fails with an exception, yet the creative counts as used and its act 1 report is
  // still sent.
  Ads().OnShowInterstitialAd([](const VekAdsData&) { throw std::runtime_error("no room"); });
  ExpectError("fail: no room");
  EXPECT_FALSE(Ads().IsInterstitialAdsReady());
  Settle();
  EXPECT_THAT(Reports(), ElementsAre(testing::EndsWith(R"("act":1,"type":5})")));
}

// Stands in for another advertisement provider: it is as ready as the test says and only counts
// its shows. It drops the callbacks it is given, so a completion counted for one of its
// interstitials must come from the manager.
struct OutsideProvider : Component, IAdsInterface {
  bool IsVideoRewardAdsReady() const override { return ready; }
  bool IsInterstitialAdsReady() const override { return ready; }
  void ShowVideoAds(Action, Action) override { ++shows; }
  void ShowInterstitial(Action) override { ++shows; }

  bool ready = false;
  int shows = 0;
};

TEST_F(InhouseAdsTest, EachBranchOfTheSourceChoice) {
  Open(kSampleAdsScene);
  Node& node = Scenes().Active().AddChild("Manager");
  // Nothing hands this provider to the manager, which has to find it on the child node by itself.
  auto& outside = node.AddChild("Outside").Add<OutsideProvider>();
  auto& manager = node.Add<VekAdManager>();
  driver->Frame();
  // With "0" the in-house side is tried first and the outside one is the fallback; the other
  // replies in the table turn this round. Without a controller there is no in-house fallback. A
  // load is expected whenever the in-house side was tried, whether it had a creative or not, so
  // {"0", false, true} shows the outside provider and still loads once.
  const struct {
    /// Null for a manager without an in-house controller.
    const char* source;
    bool inhouseReady, outsideReady;
    std::string shown;
    size_t loads;
  } cases[] = {{"0", true, true, "inhouse", 1},  {"0", false, true, "outside", 1}, {"0", false, false, "", 1},
               {"1", true, true, "outside", 0},  {"2", true, true, "outside", 0},  {"x", true, true, "outside", 0},
               {"1", true, false, "inhouse", 1}, {"1", false, false, "", 1},       {nullptr, true, true, "outside", 0},
               {nullptr, true, false, "", 0}};
  for (const VekAdsType type : {VekAdsType::AdFullPortrait, VekAdsType::VideoAdPortrait}) {
    for (const auto& [source, inhouseReady, outsideReady, shown, loads] : cases) {
      SCOPED_TRACE(fmt::format("{} {} {} {}", NameOf(type), source ? source : "none", inhouseReady, outsideReady));
      // Removing the files is enough to make the in-house side not ready, even though the records
      // remain.
      if (!inhouseReady) fs::remove_all(Folder());
      if (inhouseReady) Ads().LoadAds(type);
      driver->Wait(0.1);
      manager.adInhouseController = source ? &Ads() : nullptr;
      server.Answer(kSourcePath, {.body = source ? source : ""});
      outside.ready = outsideReady;
      const bool isVideo = type == VekAdsType::VideoAdPortrait;
      EXPECT_EQ(isVideo ? manager.IsRewardVideoAdsReady() : manager.IsInterstitialReady(), !shown.empty());

      // Taken after the preparation above, so only loads caused by the show are counted.
      const size_t loadsBefore = Count(kLoadPath);
      int completions = 0;
      isVideo ? manager.ShowVideoAds(nullptr, nullptr) : manager.ShowInterstitial([&] { ++completions; }, nullptr);
      driver->Wait(0.1);
      FullScreenAd* view = FindInScenes<FullScreenAd>();
      EXPECT_EQ(view != nullptr, shown == "inhouse");
      // Reads the counter and sets it back to 0 for the next case. A count of 2 would fail as
      // well, since it equals neither false nor true.
      EXPECT_EQ(std::exchange(outside.shows, 0), shown == "outside");
      EXPECT_EQ(completions, !isVideo && !shown.empty());
      EXPECT_EQ(Count(kLoadPath) - loadsBefore, loads);
      EXPECT_EQ(server.Requests(kSourcePath).back().Query("type"), std::to_string(static_cast<int>(type)));
      // A view left open would be found by the next case and taken for its own.
      if (view) view->OnClickClose();
    }
  }
}

TEST_F(InhouseAdsTest, AnUnsafeCreativeIsNotKept) {
  Open(kSampleAdsScene);
  // Promises 100 bytes and sends 4, so the download ends early.
  const RawServer cutShort("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nhalf");
  // The names try to leave the folder by a parent step, an absolute path and a backslash. The next
  // three fail through their address or a short download, and the last is one byte over the size
  // limit.
  const struct {
    AdsItem item;
    size_t size;
    const char* error;
  } cases[] = {{{.name = "../escaped"}, 1, "refused"},
               {{.name = DataPath() / "escaped"}, 1, "refused"},
               {{.name = "a\\b"}, 1, "refused"},
               {{.url = "http://tavora.example/a", .name = "plain"}, 1, ""},
               {{.url = "file:///etc/hostname", .name = "local"}, 1, ""},
               {{.url = cutShort.Url(), .name = "half"}, 1, ""},
               {{.name = "huge"}, AdInhouseController::kLargestCreative + 1, "too large"}};
  for (const auto& [item, size, error] : cases) {
    Offer(VekAdsType::Banner, item, std::string(size, 'x'));
    ExpectError(error);
    // Joining an absolute name to the folder gives the absolute path itself, so this also looks
    // where the second case would have written.
    EXPECT_FALSE(Ads().IsBannerAdsReady() || fs::exists(Folder() / item.name)) << item.name;
  }
  // The same kind of offer with a plain name is kept, which shows that the cases above failed for
  // their own reasons. The content is not examined at this point.
  Offer(VekAdsType::Banner, {.name = "sound"});
  EXPECT_TRUE(Ads().IsBannerAdsReady());

  const auto click = [](std::initializer_list<const char*> links) {
    for (const char* link : links) AdInhouseController::OnClickAd({.urlRedirect = link});
  };
  // Only the last two lines of the outcome may open: the store link that has an id and the web
  // link, whose scheme is matched without regard to case. A store link without an id is dropped.
  click({"file:///etc/passwd", "javascript:x", "-flag", "", "market://details?id=a&referrer=b", "market://details",
         "HTTPS://a.example"});
  // A desktop opens no store links, so a store link opens the store's web page.
  EXPECT_THAT(OpenedLinks(), ElementsAre("https://tavora.example/store?id=a", "HTTPS://a.example"));
  OpenedLinks().clear();
  // Once the system is said to open this scheme, the link goes out unchanged, with its referrer
  // and its capital letter.
  dynamic_cast<SystemLinks&>(Service<Links>()).openedSchemes.push_back("market");
  click({"Market://details?id=a&referrer=b"});
  EXPECT_THAT(OpenedLinks(), ElementsAre("Market://details?id=a&referrer=b"));
}

TEST_F(InhouseAdsTest, NothingOutsideTheFolderIsShownOrDeleted) {
  Open(kSampleAdsScene);
  const Path outside = DataPath() / "outside";
  fs::create_directory(outside);
  Write(outside / "kept", "x");
  fs::create_symlink(outside / "kept", Folder() / "fileLink");
  fs::create_symlink(outside, Folder() / "folderLink");
  // The second path lies in the folder only as text, and the last two lead out of it through
  // links. A comparison of path prefixes would accept all three.
  for (const Path& path :
       {outside / "kept", Folder() / "../outside/kept", Folder() / "fileLink", Folder() / "folderLink/kept"})
    EXPECT_FALSE(VekAdsData{.filePath = path}.IsAdsAvaiable()) << path;

  // Counts the folder's direct entries, links included, without going into linked folders.
  const auto files = [&] { return static_cast<int>(std::distance(fs::directory_iterator(Folder()), {})); };
  const int before = files();
  // A limit of 0 would empty a real folder, but a link to one is left alone. The next call stays
  // below its limit, so it removes nothing either.
  AdInhouseController::RemoveFile(Folder() / "folderLink", 0);
  AdInhouseController::RemoveFile(Folder(), before + 1);
  EXPECT_EQ(files(), before);

  // The stored record is cut off and cannot be parsed. Together with a limit equal to the number
  // of files, this has to end in an empty folder; first requests are off, so that new downloads do
  // not refill it.
  Prefs().SetString("vek_ads_inhouse", "[");
  server.Answer("/api/ads/config",
                {.body = fmt::format(R"({{"fileLimitCount":{},"enableFirstRequestAds":false}})", before)});
  Core().Init();
  driver->Wait(0.2);
  ExpectError("");
  EXPECT_EQ(files(), 0);
  // The links were removed, but not what they point to.
  EXPECT_TRUE(fs::exists(outside / "kept"));
}

TEST_F(InhouseAdsTest, APictureTooLargeForTheAtlasIsShrunkWhole) {
  // Half of this width is still 1.5 over the largest side, so 3 is the smallest whole divisor that
  // fits.
  Bitmap wide(2 * Atlas::kLargestPictureSide + 3, 3);
  // Only the last three columns are 255, so a picture cut off at the right would show 0 there.
  for (int x = 0; x < wide.width; ++x)
    for (int y = 0; y < wide.height; ++y) *wide.At(x, y) = x < wide.width - 3 ? 0 : 255;
  WritePng(wide, DataPath() / "wide.png");
  Open(kSampleAdsScene);
  Offer(VekAdsType::AdFullPortrait, {.name = "wide.png"}, ReadFile(DataPath() / "wide.png").value());
  Tap("btnInterstitial");
  const Bitmap& shown = Pictures().Get(FindInScenes<VekInterstitialAds>()->adsImage->Sprite()).bitmap;
  // A third of the width is the least shrinking that fits; the columns at the right edge are kept.
  EXPECT_EQ(std::pair(shown.width, shown.height), std::pair((wide.width + 2) / 3, 1));
  EXPECT_EQ(*shown.At(shown.width - 1, 0), 255);
}

TEST_F(InhouseAdsTest, ThePictureSizeReadFromTheHeaderIsTheDecodedOne) {
  Launch();
  for (const auto& entry : fs::directory_iterator(AssetsFolder() / "creatives")) {
    if (entry.path().extension() != ".jpg") continue;
    const std::string bytes = ReadFile(entry.path()).value();
    const Bitmap decoded = Service<Rasterizer>().Decode(bytes);
    const std::optional<PictureSize> read = ReadPictureSize(bytes);
    ASSERT_TRUE(read) << entry.path().filename();
    EXPECT_EQ(std::pair(read->width, read->height), std::pair(decoded.width, decoded.height))
        << entry.path().filename();
    // The first 40 bytes do not reach the size, so the answer has to be empty and not a guess.
    EXPECT_FALSE(ReadPictureSize(bytes.substr(0, 40))) << entry.path().filename();
  }
  // Unequal sides reveal a swapped width and height.
  WritePng(Bitmap(3, 5), DataPath() / "small.png");
  const std::optional<PictureSize> png = ReadPictureSize(ReadFile(DataPath() / "small.png").value());
  EXPECT_EQ(std::pair(png->width, png->height), std::pair(3, 5));
  EXPECT_FALSE(ReadPictureSize("junk"));
}

TEST_F(InhouseAdsTest, APictureThatSaysItIsWiderOrTallerThan4096IsRefusedUndecoded) {
  // One pixel over the limit in one direction only.
  WritePng(Bitmap(4097, 1), DataPath() / "wide.png");
  using namespace std::string_literals;
  // The suffix keeps the zero bytes; as a plain C string the text would end at the first of them.
  const std::string huge = "\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\x01\x86\xA0\0\x01\x86\xA0\x08\x06\0\0\0"s;
  Open(kSampleAdsScene);
  for (const std::string& bytes : {ReadFile(DataPath() / "wide.png").value(), huge}) {
    Offer(VekAdsType::AdFullPortrait, {.name = "huge.png"}, bytes);
    Tap("btnInterstitial");
    // The view opens all the same, with its picture switched off, and its countdown still leads to
    // a close button.
    EXPECT_FALSE(FindInScenes<VekInterstitialAds>()->adsImage->GetNode().ActiveSelf());
    EXPECT_THAT(TakeLog(), Contains(testing::HasSubstr("is refused")));
    driver->Wait(5.2);
    Tap("closeBtn");
  }
}

TEST_F(InhouseAdsTest, WhatCannotBeDecodedLeavesAViewThatCloses) {
  Open(kSampleAdsScene);
  Offer(VekAdsType::AdFullPortrait, {.name = "junk.png"});
  Tap("btnInterstitial");
  driver->Wait(5.2);
  Tap("closeBtn");

  // A playlist that names a real video must not get it opened.
  const std::string video = Ads().GetAdsData(VekAdsType::VideoAdPortrait).value().fileName;
  Offer(VekAdsType::VideoAdPortrait, {.name = "list.mp4"}, "ffconcat version 1.0\nfile " + video + "\n");
  Tap("btnVideo");
  // Past the 15 seconds of the countdown, which has to run although no video plays.
  driver->Wait(15.5);
  EXPECT_THAT(TakeLog(), Contains(StartsWith("The video cannot be played")));
  // Four bytes are far too few for a video frame, so nothing of the named file has reached the
  // screen.
  EXPECT_EQ(VideoPixels().size(), 4u);
  Tap("closeBtn");
  EXPECT_FALSE(FindInScenes<FullScreenAd>());
}

}  // namespace
}  // namespace tavora::vek
