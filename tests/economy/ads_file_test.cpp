/*
 * Checks the byte form of a string record and how the game takes up its stored ad counts at
 * launch. The fixture sets up the placements A and B, puts chosen bytes into the data file while
 * no game runs, and then starts the game, so the tests go through the ordinary loading. Damaged
 * contents must be logged, set aside and replaced by zero counts, while sound ones are matched to
 * the placements by name.
 */
#include <fstream>

#include "economy/ads/ads_controller.h"
#include "economy/ads/string_record.h"
#include "support/game_fixture.h"

namespace tavora {
namespace {

using namespace std::string_literals;

// The s suffix keeps the zero bytes; as a plain C string the text would end at the first of them.
const std::string kStart = "\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF\x01\x00\x00\x00\x00\x00\x00\x00\x06\x01\x00\x00\x00"s;

TEST(StringRecord, IsWrittenAndReadByteForByte) {
  // The length is written seven bits at a time, lowest first, with the high bit set while more
  // follow: 128 gives 80 01.
  const std::pair<size_t, std::string> cases[] = {
      {0, "\x00"s}, {127, "\x7F"}, {128, "\x80\x01"}, {16383, "\xFF\x7F"}, {16384, "\x80\x80\x01"}};
  for (const auto& [length, prefix] : cases) {
    const std::string text(length, 'a');
    const std::string bytes = kStart + prefix + text + "\x0B";
    EXPECT_EQ(WriteStringRecord(text), bytes) << length;
    EXPECT_EQ(ReadStringRecord(bytes + "left from a longer file"), text) << length;
  }
}

class AdsFile : public GameTest {
 protected:
  AdsFile() {
    SetTable("Player_Classify_Data",
             R"({"adsSettingsCollection":[{"adsSettings":[{"adsName":"A"},{"adsName":"B"}]}]})");
  }
  Path File() const { return DataPath() / AdsController::kDataFile; }
  void StartWith(const std::string& bytes) {
    Kill();
    std::filesystem::create_directories(DataPath());
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the game starts.
    std::ofstream(File(), std::ios::binary) << bytes;
    StartGame();
  }
  static std::string Counts() {
    std::string counts;
    for (const AdsData& data : Ads().adsDataCollection.adsCollection)
      counts += data.adsName + std::to_string(data.adsCount);
    return counts;
  }
};

TEST_F(AdsFile, ADamagedFileIsLoggedAndReplaced) {
  const std::string good = WriteStringRecord(R"({"adsCollection":[{"adsName":"A","adsCount":3}]})");
  std::string otherRecord = good;
  // Byte 17 still lies within kStart, so the stored text is intact and just the start is wrong.
  otherRecord[17] = '\x05';
  const std::string fresh =
      WriteStringRecord(R"({"adsCollection":[{"adsName":"A","adsCount":0,"adsTimeStamp":0.0,"adsTimeStampUtc":0.0},)"
                        R"({"adsName":"B","adsCount":0,"adsTimeStamp":0.0,"adsTimeStampUtc":0.0}]})");
  const std::string damages[] = {good.substr(0, good.size() - 5), otherRecord, kStart + "\xFF\xFF\xFF\xFF\x7F{}\x0B",
                                 WriteStringRecord("not JSON")};
  for (size_t i = 0; i < std::size(damages); ++i) {
    StartWith(damages[i]);
    ExpectError("ads_data.dat");
    EXPECT_EQ(ReadFile(File()), fresh);
    // The copies pile up over the loop, so later ones get a number: .damaged, then .2.damaged,
    // .3.damaged and .4.damaged.
    EXPECT_EQ(ReadFile(Path(File()) += i == 0 ? ".damaged" : fmt::format(".{}.damaged", i + 1)), damages[i]);
  }
}

TEST_F(AdsFile, IsMatchedToThePlacementsByName) {
  const std::pair<std::string, std::string> cases[] = {
      {"{}", "A0B0"},
      {R"({"adsCollection":[{"adsName":"B","adsCount":3}]})", "A0B3"},
      {R"({"adsCollection":[{"adsName":"Old","adsCount":1},{"adsName":"B","adsCount":3}]})", "A0B3"},
      {R"({"adsCollection":[{"adsName":"X","adsCount":1},{"adsName":"Y","adsCount":1},{"adsName":"Z"}]})", "A0B0"}};
  for (const auto& [stored, counts] : cases) {
    StartWith(WriteStringRecord(stored));
    // Other placements that the game asked about at the launch follow.
    EXPECT_THAT(Counts(), testing::StartsWith(counts)) << stored;
  }
  // A placement that the class took up since the load counts its views, and keeps them.
  Ads().OnWatchAdsCompleted("C");
  EXPECT_FALSE(Ads().CanShowAdsWithQuota("C"));
  EXPECT_THAT(Counts(), testing::EndsWith("C1"));
}

}  // namespace
}  // namespace tavora
